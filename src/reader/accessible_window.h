// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "click_notice.h"
#include "in_view.h"

#include <QAccessibleWidget>

namespace kolvaro {

class MainWindow;

// The window to a screen reader: its elements in reading order, and what a
// reader was last told of them.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(MainWindow *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Tells readers which pictures came into view or went out of it since
    // they were last told; `inView` is what the player sees now.
    void reportView(const ElementFlags &inView);

    // Has readers speak `text` at once, while the focus stays where it is.
    void announce(const QString &text);

private:
    const MainWindow &game() const;

    ElementFlags m_reportedInView;
    ClickNotice m_notice{this};
};

} // namespace kolvaro
