#pragma once

#include "main_window.h"

#include <QApplication>
#include <QImage>

namespace kolvaro {

// The window's picture without the focus line, which only one window at a
// time can show: grabs of two windows then compare.
inline QImage grabWithoutFocus(MainWindow &window)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    return window.grab().toImage();
}

} // namespace kolvaro
