// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader in another process is told as the game is played: the
// events the real window sends while an assistive technology listens, caught
// where Qt's accessibility bridge would put them on the bus. Runs on X with
// the accessibility bus, and QT_LINUX_ACCESSIBILITY_ALWAYS_ON set as the game sets it.

#include "support/heard_notices.h"
#include "support/real_window.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kolvaro {
namespace {

// What a reader in another process is told as the game is played: every
// event the window sends, as the accessibility bridge would pass it on.
struct Told
{
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QObject *object;
    QAccessible::Id id;
};

std::vector<Told> told;
testing::HeardNotices heard;

void record(QAccessibleEvent *event)
{
    heard.take(event);
    QAccessibleInterface *interface = event->accessibleInterface();
    told.push_back({event->type(), interface ? interface->role() : QAccessible::NoRole,
                    interface ? interface->text(QAccessible::Name) : QString(), event->object(),
                    interface ? QAccessible::uniqueId(interface) : 0});
}

class ReaderListening : public testing::RealWindow<>
{
protected:
    ReaderListening()
    {
        window.show();
        // Qt joins the accessibility bus a moment after start.
        EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000));
        QAccessible::installUpdateHandler(record);
        told.clear();
        heard = {};
    }
    ~ReaderListening() override { QAccessible::installUpdateHandler(nullptr); }

    QAccessibleInterface *reader(Element element) const
    {
        return QAccessible::queryAccessibleInterface(window.element(element));
    }
    QStringList notices() const { return heard.spoken; }

    bool toldThat(QAccessible::Event type, Element element) const
    {
        return std::any_of(told.begin(), told.end(), [&](const Told &event) {
            return event.type == type && event.object == window.element(element);
        });
    }
};

TEST_F(ReaderListening, HearsEachDrawAsANoticeWhileTheFocusStaysOnHra)
{
    window.element(Element::PlayButton)->setFocus();
    random.scriptNumbers({21, 48, 7});
    QTest::keyClick(window.element(Element::PlayButton), Qt::Key_Space);
    random.scriptNumbers({3, 30, 45});
    QTest::keyClick(window.element(Element::PlayButton), Qt::Key_Return);

    EXPECT_EQ(notices(), QStringList({"21, 48, 7. Masáž ramen", "3, 30, 45."}));
    EXPECT_EQ(window.focusWidget(), window.element(Element::PlayButton));
}

TEST_F(ReaderListening, HearsTheAboutTextAsANotice)
{
    click(Element::AboutButton);
    EXPECT_EQ(notices(), QStringList({"Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde. "
                                      "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví! "
                                      "Kolvaro 1.00 · © 2026"}));
}

// A reader that once saw a picture out of view keeps it invisible, whatever
// Qt says later: a picture coming into view must be a new object to it, and
// one shown behind another must be reported as not showing.
TEST_F(ReaderListening, SeesAPictureComingIntoViewAfreshAndOneBehindAnotherAsHidden)
{
    const QAccessible::Id before = QAccessible::uniqueId(reader(Element::TaskPicture21));
    random.scriptNumbers({21, 48, 7});
    click(Element::PlayButton);

    EXPECT_NE(QAccessible::uniqueId(reader(Element::TaskPicture21)), before);
    EXPECT_TRUE(toldThat(QAccessible::ObjectCreated, Element::TaskPicture21));
    EXPECT_TRUE(toldThat(QAccessible::ObjectHide, Element::TaskPicture7)); // behind Image3
    EXPECT_TRUE(toldThat(QAccessible::ObjectHide, Element::RulesTextTop)); // the rules under the task
    EXPECT_FALSE(toldThat(QAccessible::ObjectCreated, Element::TaskPicture7));
    EXPECT_EQ(reader(Element::TaskPicture21)->role(), QAccessible::Graphic);
    EXPECT_EQ(reader(Element::TaskPicture21)->text(QAccessible::Description), "Masáž ramen");
}

} // namespace
} // namespace kolvaro
