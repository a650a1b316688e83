// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// uia_client < COMMANDS
// The game's window "Kolvaro" as a screen reader on Windows reads it, through
// UI Automation, driven by commands on standard input, one a line (UTF-8):
//   tree LABEL           the window and its children, as a reader walks them
//   click NAME           a left click in the middle of the child named NAME
//   tab                  the Tab key
//   focus NAME           waits for the focus to come to an element named NAME
//   notices FILE COUNT   waits for FILE (the game's Wine log) to hold COUNT
//                        notifications, so that what the tree shows next is
//                        what the click that raised the last one brought up
// It prints one fact a line, fields split by tabs, for uia_test.sh to check:
//   window LABEL TYPE LEFT TOP WIDTH HEIGHT NAME
//   child LABEL INDEX TYPE LEFT TOP WIDTH HEIGHT NAME DESCRIPTION
//   clicked NAME X Y / tabbed / focus NAME TYPE / notices COUNT
//   fail MESSAGE         then exits 1
// Every wait is bounded: a minute, then a failure saying what it waited for.
// Only calls that Wine 10's UI Automation answers are used: it has no
// control patterns, so a button is pressed by a click where it is.
#include <windows.h>
#include <uiautomation.h>
#include <wrl/client.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

constexpr ULONGLONG waitBound = 60'000;

std::string utf8(const wchar_t *text, int length)
{
    if (!text || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string utf8(BSTR text)
{
    return utf8(text, text ? int(SysStringLen(text)) : 0);
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

[[noreturn]] void fail(const std::string &message)
{
    say("fail\t" + message);
    std::exit(1);
}

std::string hresult(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

struct Element
{
    ComPtr<IUIAutomationElement> element;
    std::string name;
    CONTROLTYPEID type = 0;
    RECT rect{};
};

Element read(const ComPtr<IUIAutomationElement> &element)
{
    Element read;
    read.element = element;
    BSTR name = nullptr;
    if (SUCCEEDED(element->get_CurrentName(&name))) {
        read.name = utf8(name);
        SysFreeString(name);
    }
    element->get_CurrentControlType(&read.type);
    element->get_CurrentBoundingRectangle(&read.rect);
    return read;
}

std::string descriptionOf(const ComPtr<IUIAutomationElement> &element)
{
    VARIANT value;
    VariantInit(&value);
    std::string description;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(UIA_FullDescriptionPropertyId, TRUE, &value))
        && value.vt == VT_BSTR)
        description = utf8(value.bstrVal);
    VariantClear(&value);
    return description;
}

// Where the focus went, as UI Automation tells it, on a thread of its own.
class FocusWatch : public IUIAutomationFocusChangedEventHandler
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // A member of the reader, which outlives its registration.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        if (!sender)
            return S_OK;
        const Element focused = read(ComPtr<IUIAutomationElement>(sender));
        std::lock_guard lock(m_mutex);
        m_events.push_back(focused.name + '\t' + std::to_string(focused.type));
        return S_OK;
    }

    // The events since the last call, each "NAME\tTYPE".
    std::vector<std::string> take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_events, {});
    }

private:
    std::atomic<ULONG> m_references{1};
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

class Reader
{
public:
    Reader()
    {
        HRESULT result = CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                          IID_PPV_ARGS(&m_automation));
        if (FAILED(result))
            fail("CoCreateInstance(CUIAutomation): " + hresult(result));
        ComPtr<IUIAutomationCondition> all;
        result = m_automation->CreateTrueCondition(&all);
        if (SUCCEEDED(result))
            result = m_automation->CreateTreeWalker(all.Get(), &m_walker);
        if (FAILED(result))
            fail("a tree walker: " + hresult(result));
        // Wine 10's desktop element has no children for a walker to find it among.
        const HWND handle = FindWindowW(nullptr, L"Kolvaro");
        if (!handle)
            fail("no window Kolvaro");
        result = m_automation->ElementFromHandle(handle, &m_window);
        if (FAILED(result) || !m_window)
            fail("ElementFromHandle: " + hresult(result));
        result = m_automation->AddFocusChangedEventHandler(nullptr, &m_focus);
        if (FAILED(result))
            fail("AddFocusChangedEventHandler: " + hresult(result));
    }
    ~Reader() { m_automation->RemoveFocusChangedEventHandler(&m_focus); }

    void tree(const std::string &label)
    {
        const Element window = read(m_window);
        say("window\t" + label + '\t' + placed(window) + window.name);
        int index = 0;
        for (const Element &child : children())
            say("child\t" + label + '\t' + std::to_string(index++) + '\t' + placed(child) + child.name + '\t'
                + descriptionOf(child.element));
    }

    void click(const std::string &name)
    {
        for (const Element &child : children()) {
            if (child.name != name)
                continue;
            const int x = int((child.rect.left + child.rect.right) / 2);
            const int y = int((child.rect.top + child.rect.bottom) / 2);
            if (!SetCursorPos(x, y))
                fail("SetCursorPos(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            INPUT press[2]{};
            press[0].type = press[1].type = INPUT_MOUSE;
            press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            if (SendInput(2, press, sizeof(INPUT)) != 2)
                fail("SendInput: a click on " + name);
            say("clicked\t" + name + '\t' + std::to_string(x) + '\t' + std::to_string(y));
            return;
        }
        fail("no child named " + name + " to click");
    }

    void tab()
    {
        INPUT key[2]{};
        key[0].type = key[1].type = INPUT_KEYBOARD;
        key[0].ki.wVk = key[1].ki.wVk = VK_TAB;
        key[1].ki.dwFlags = KEYEVENTF_KEYUP;
        if (SendInput(2, key, sizeof(INPUT)) != 2)
            fail("SendInput: Tab");
        say("tabbed");
    }

    void awaitFocus(const std::string &name)
    {
        const ULONGLONG deadline = GetTickCount64() + waitBound;
        for (;;) {
            for (const std::string &event : m_focus.take()) {
                say("focus\t" + event);
                if (event.substr(0, event.find('\t')) == name)
                    return;
            }
            if (GetTickCount64() > deadline)
                fail("no focus event for " + name + " within a minute");
            Sleep(50);
        }
    }

private:
    static std::string placed(const Element &element)
    {
        const RECT &r = element.rect;
        return std::to_string(element.type) + '\t' + std::to_string(r.left) + '\t' + std::to_string(r.top) + '\t'
            + std::to_string(r.right - r.left) + '\t' + std::to_string(r.bottom - r.top) + '\t';
    }

    std::vector<Element> children()
    {
        std::vector<Element> found;
        ComPtr<IUIAutomationElement> child;
        HRESULT result = m_walker->GetFirstChildElement(m_window.Get(), &child);
        while (SUCCEEDED(result) && child) {
            found.push_back(read(child));
            ComPtr<IUIAutomationElement> next;
            result = m_walker->GetNextSiblingElement(child.Get(), &next);
            child = next;
        }
        if (FAILED(result))
            fail("walking the window's children: " + hresult(result));
        return found;
    }

    ComPtr<IUIAutomation> m_automation;
    ComPtr<IUIAutomationTreeWalker> m_walker;
    ComPtr<IUIAutomationElement> m_window;
    FocusWatch m_focus;
};

int noticesIn(const std::string &file)
{
    std::ifstream log(file);
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find("UiaRaiseNotificationEvent") != std::string::npos;
    return count;
}

void awaitNotices(const std::string &file, int count)
{
    const ULONGLONG deadline = GetTickCount64() + waitBound;
    while (noticesIn(file) < count) {
        if (GetTickCount64() > deadline)
            fail("the game's log " + file + " held " + std::to_string(noticesIn(file)) + " notifications, not "
                 + std::to_string(count) + ", after a minute");
        Sleep(50);
    }
    say("notices\t" + std::to_string(count));
}

} // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        fail("CoInitializeEx");
    {
        Reader reader;
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::string command = line.substr(0, line.find(' '));
            const std::string argument = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
            if (command == "tree")
                reader.tree(argument);
            else if (command == "click")
                reader.click(argument);
            else if (command == "tab")
                reader.tab();
            else if (command == "focus")
                reader.awaitFocus(argument);
            else if (command == "notices") {
                const std::size_t count = argument.rfind(' ');
                awaitNotices(argument.substr(0, count), std::atoi(argument.c_str() + count + 1));
            }
            else if (!command.empty())
                fail("no command " + command);
        }
    }
    CoUninitialize();
    return 0;
}
