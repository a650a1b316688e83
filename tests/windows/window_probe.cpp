// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// window_probe: how Windows itself sees the game's window "Kolvaro", one
// fact a line, for real_window_test.sh to check.
#include <windows.h>

#include <cstdio>

int main()
{
    // With no class given, the whole title decides, so a longer title that merely starts with this
    // name does not match.
    HWND window = FindWindowW(nullptr, L"Kolvaro");
    if (!window) {
        std::printf("window none\n");
        return 1;
    }
    // The client rectangle has its origin at 0,0 and so gives a size, while the frame and the work
    // area are in screen coordinates and can be compared with each other.
    RECT client{}, frame{}, workArea{};
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    std::printf("client %ldx%ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("frame %ld %ld %ld %ld\n", frame.left, frame.top, frame.right, frame.bottom);
    std::printf("workarea %ld %ld %ld %ld\n", workArea.left, workArea.top, workArea.right, workArea.bottom);

    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::printf("maximize-box %d\n", (style & WS_MAXIMIZEBOX) ? 1 : 0);
    std::printf("minimize-box %d\n", (style & WS_MINIMIZEBOX) ? 1 : 0);
    std::printf("sizable %d\n", (style & WS_THICKFRAME) ? 1 : 0);
    std::printf("maximized %d\n", IsZoomed(window) ? 1 : 0);
    const UINT maximizeItem = GetMenuState(GetSystemMenu(window, FALSE), SC_MAXIMIZE, MF_BYCOMMAND);
    // -1 must be tested first: it has every bit set, so the mask for grayed or disabled would
    // match it and report a missing item as "disabled".
    std::printf("maximize-menu %s\n", maximizeItem == UINT(-1) ? "absent"
                                      : (maximizeItem & (MF_GRAYED | MF_DISABLED)) ? "disabled" : "enabled");
    return 0;
}
