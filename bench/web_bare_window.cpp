// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the page's start: the simplest Qt Widgets window of the
// game's size with one button, built for the browser as the game is.
#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton window(QStringLiteral("Hra"));
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(550, 376);
    window.show();
    return QApplication::exec();
}
