// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_probe TITLE [click=ID] [text=ID]
// What Windows shows in the top-level window whose title starts with TITLE
// (an installer, whose title names its page after it): its title, then one
// line per control, "id class text" with the text on one line; text=ID
// prints only that control's whole text, as it reads. click=ID first presses
// the button with that id, as a click on it does. Exits 1 when no such
// window or control is there.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// The control's text, asked with a bound: a window that does not answer
// within five seconds has none.
std::wstring textOf(HWND control)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return {};
    std::vector<wchar_t> text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), LPARAM(text.data()), SMTO_ABORTIFHUNG, 5000, &copied))
        return {};
    return std::wstring(text.data(), copied);
}

std::vector<HWND> visibleControls(HWND window)
{
    std::vector<HWND> controls;
    EnumChildWindows(window, [](HWND control, LPARAM found) {
        if (IsWindowVisible(control))
            reinterpret_cast<std::vector<HWND> *>(found)->push_back(control);
        return TRUE;
    }, LPARAM(&controls));
    return controls;
}

std::wstring titleOf(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

HWND windowTitled(const std::wstring &start)
{
    struct Search {
        std::wstring start;
        HWND found = nullptr;
    } search{start};
    EnumWindows([](HWND window, LPARAM data) {
        auto *wanted = reinterpret_cast<Search *>(data);
        if (IsWindowVisible(window) && titleOf(window).rfind(wanted->start, 0) == 0) {
            wanted->found = window;
            return FALSE;
        }
        return TRUE;
    }, LPARAM(&search));
    return search.found;
}

HWND controlWithId(HWND window, int id)
{
    for (HWND control : visibleControls(window))
        if (GetDlgCtrlID(control) == id)
            return control;
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2)
        return 2;
    HWND window = windowTitled(argv[1]);
    if (!window) {
        std::printf("window none\n");
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::wstring option = argv[i];
        const int id = _wtoi(option.substr(option.find(L'=') + 1).c_str());
        HWND control = controlWithId(window, id);
        if (!control) {
            std::printf("control %d none\n", id);
            return 1;
        }
        if (option.rfind(L"click=", 0) == 0) {
            DWORD_PTR result = 0;
            SendMessageTimeoutW(control, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
        } else if (option.rfind(L"text=", 0) == 0) {
            std::fputs(utf8(textOf(control)).c_str(), stdout);
            return 0;
        }
    }
    std::printf("title %s\n", utf8(titleOf(window)).c_str());
    for (HWND control : visibleControls(window)) {
        wchar_t className[64] = {};
        GetClassNameW(control, className, 64);
        std::wstring text = textOf(control);
        for (wchar_t &c : text)
            if (c == L'\r' || c == L'\n')
                c = L' ';
        std::printf("%d %s %s\n", GetDlgCtrlID(control), utf8(className).c_str(), utf8(text.substr(0, 120)).c_str());
    }
    return 0;
}
