// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The game with a picture it cannot decode, or without the toolkit's plugins
// that decode its pictures: one line naming the picture, exit status 1, and
// never a window with a blank where the picture belongs.

#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kolvaro::testing::ProgramRun;

constexpr int patience = 30'000; // ms

QProcessEnvironment gameEnvironment(const QString &runtimeDir)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // As a desktop session gives; without it the toolkit adds a line of its
    // own about where it put its runtime folder.
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return variables;
}

ProgramRun run(const QString &program, const QStringList &arguments,
               const QList<std::pair<QString, QString>> &environment = {})
{
    QTemporaryDir runtimeDir;
    QProcessEnvironment variables = gameEnvironment(runtimeDir.path());
    for (const auto &[name, value] : environment)
        variables.insert(name, value);
    return kolvaro::testing::runToEnd(program, arguments, variables, patience);
}

void expectOneLineNaming(const ProgramRun &outcome, const QString &picture)
{
    ASSERT_TRUE(outcome.finished) << outcome.said.toStdString();
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.said.count('\n'), 0) << outcome.said.toStdString();
    EXPECT_TRUE(outcome.said.startsWith("kolvaro: cannot decode the picture " + picture + ":"))
        << outcome.said.toStdString();
}

enum class Damage { Missing, Empty, Garbage, FirstHalfOnly, WrongFormat };

struct DamagedPicture
{
    const char *name;
    const char *picture;
    Damage damage;
};

void PrintTo(const DamagedPicture &damaged, std::ostream *out)
{
    *out << damaged.name;
}

class DamagedPictureSet : public ::testing::TestWithParam<DamagedPicture>
{
protected:
    // The game's own pictures, copied where a test may damage them.
    DamagedPictureSet()
    {
        const QDir source(QStringLiteral(KOLVARO_PICTURES_DIR));
        for (const QString &file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), folder.filePath(file));
    }

    void damage(const QString &picture, Damage damage)
    {
        const QString path = folder.filePath(picture);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QByteArray bad;
        switch (damage) {
        case Damage::Missing: ASSERT_TRUE(QFile::remove(path)); return;
        case Damage::Empty: break;
        case Damage::Garbage: bad = QByteArray(good.size(), '\x5a'); break;
        case Damage::FirstHalfOnly: bad = good.left(good.size() / 2); break;
        case Damage::WrongFormat: bad = "P1\n2 2\n0 1\n1 0\n"; break; // a tiny bitmap, not what the name says
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bad), bad.size());
    }

    ProgramRun runGame() { return run(QStringLiteral(GAME_WITH_PICTURES_FROM), {folder.path()}); }

    QTemporaryDir folder;
};

// The control: with every picture whole the same program shows its window.
TEST_F(DamagedPictureSet, UndamagedTheGameShowsItsWindow)
{
    QTemporaryDir runtimeDir;
    QProcess game;
    game.setProcessEnvironment(gameEnvironment(runtimeDir.path()));
    game.setReadChannel(QProcess::StandardError);
    game.start(QStringLiteral(GAME_WITH_PICTURES_FROM), {folder.path()});
    QByteArray said;
    while (!said.contains("a window was shown") && game.waitForReadyRead(patience))
        said += game.readAllStandardError();
    game.kill();
    game.waitForFinished();
    EXPECT_TRUE(said.contains("a window was shown")) << said.toStdString();
}

TEST_P(DamagedPictureSet, SaysWhichPictureInOneLineAndExitsWithOneWithoutAWindow)
{
    const DamagedPicture &damaged = GetParam();
    damage(damaged.picture, damaged.damage);
    expectOneLineNaming(runGame(), damaged.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedPictureSet,
    ::testing::Values(DamagedPicture{"MissingIcon", "kolvaro.ico", Damage::Missing},
                      DamagedPicture{"EmptyBackground", "background.jpg", Damage::Empty},
                      DamagedPicture{"GarbageTask", "task-35.jpg", Damage::Garbage},
                      DamagedPicture{"GarbageAboutNote", "about-note-2.gif", Damage::Garbage},
                      DamagedPicture{"TruncatedTask", "task-49.jpg", Damage::FirstHalfOnly},
                      DamagedPicture{"TruncatedRulesText", "rules-text-1.gif", Damage::FirstHalfOnly},
                      DamagedPicture{"TruncatedIcon", "kolvaro.ico", Damage::FirstHalfOnly},
                      DamagedPicture{"WrongFormatCredit", "credit.gif", Damage::WrongFormat}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// The toolkit decodes JPEG, GIF and icons through plugins. Without them the
// platform still starts, and the game must say which picture it cannot read.
TEST(ImageFormatPlugins, MissingTheGameNamesThePictureInOneLineAndExitsWithOne)
{
    QTemporaryDir install;
    ASSERT_TRUE(QDir(install.path()).mkdir("no-plugins"));
    const QString game = install.filePath("kolvaro");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVARO_EXECUTABLE), game));
    QFile::setPermissions(game, QFile::permissions(KOLVARO_EXECUTABLE));
    QFile settings(install.filePath("qt.conf")); // read by the toolkit from the program's folder
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Paths]\nPlugins = " + install.filePath("no-plugins").toLocal8Bit() + "\n");
    settings.close();

    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    const ProgramRun outcome = run(game, {}, {{"QT_QPA_PLATFORM_PLUGIN_PATH", platforms}});
    const QRegularExpression picture(QStringLiteral("picture ([a-z0-9-]+\\.(jpg|gif|ico)):"));
    const QRegularExpressionMatch named = picture.match(outcome.said);
    ASSERT_TRUE(named.hasMatch()) << outcome.said.toStdString();
    expectOneLineNaming(outcome, named.captured(1));
}

} // namespace
