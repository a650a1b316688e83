// window_probe: how Windows itself sees the game's window "Kolvaro", one
// fact a line, for real_window_test.sh to check.
#include <windows.h>

#include <cstdio>

namespace {

void printIcon(const char *name, HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) {
        std::printf("%s none\n", name);
        return;
    }
    BITMAP bitmap{};
    GetObject(info.hbmColor, sizeof bitmap, &bitmap);
    // Its average colour, to tell the game's icon from another.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.bmWidth;
    format.bmiHeader.biHeight = -bitmap.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const int pixels = bitmap.bmWidth * bitmap.bmHeight;
    auto *bgra = new unsigned char[4 * static_cast<size_t>(pixels)];
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), bgra, &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    long sum[3] = {0, 0, 0};
    long opaque = 0;
    for (int i = 0; i < pixels; ++i) {
        if (bgra[4 * i + 3] < 128)
            continue;
        ++opaque;
        for (int c = 0; c < 3; ++c)
            sum[c] += bgra[4 * i + 2 - c];
    }
    delete[] bgra;
    if (opaque == 0)
        opaque = 1;
    std::printf("%s %ldx%ld %ld,%ld,%ld\n", name, static_cast<long>(bitmap.bmWidth), static_cast<long>(bitmap.bmHeight),
                sum[0] / opaque, sum[1] / opaque, sum[2] / opaque);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

} // namespace

int main()
{
    HWND window = FindWindowW(nullptr, L"Kolvaro");
    if (!window) {
        std::printf("window none\n");
        return 1;
    }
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
    std::printf("maximize-menu %s\n", maximizeItem == UINT(-1) ? "absent"
                                      : (maximizeItem & (MF_GRAYED | MF_DISABLED)) ? "disabled" : "enabled");

    printIcon("icon-big", reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0)));
    printIcon("icon-small", reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)));
    return 0;
}
