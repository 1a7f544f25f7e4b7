// Reads and drives another program's windows from outside, for the
// end-to-end tests: what a screenshot cannot read exactly (a text box's text,
// place and visibility, a message box's texts) and the close requests that
// only another program sends. Titles are matched exactly; output is UTF-8.
//
//   window-probe TITLE text-box      "shown|hidden LEFT TOP WIDTH HEIGHT TOPLINE
//                                    SELSTART SELEND", a line end, then the
//                                    text of the window's EDIT: its place in
//                                    the window's client coordinates, in
//                                    device pixels, its first visible line
//                                    and its selection, in characters
//   window-probe TITLE list-box      the rows of the window's LISTBOX, one a line
//   window-probe TITLE message-box   one line per control of the dialog box
//                                    titled TITLE: "text …" or "button …"
//   window-probe TITLE post close     posts WM_CLOSE to the window
//
// Exits with 0 when done, 1 when no shown window has the title (the caller
// polls), 2 on wrong usage and 3 when the window does not answer.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kNoWindow = 1;
constexpr int kUsage = 2;
constexpr int kNoAnswer = 3;
// Long enough for a program that is busy painting, short of a test's deadline.
constexpr UINT kAnswerMilliseconds = 5000;

std::wstring className(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The text a window holds, asked of its own thread as another program must.
bool windowText(HWND window, std::wstring& text) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &length))
        return false;
    text.assign(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kAnswerMilliseconds, &copied))
        return false;
    text.resize(copied);
    return true;
}

struct Search {
    std::wstring_view title;
    bool dialog;
    HWND found = nullptr;
};

BOOL CALLBACK matchTopLevel(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    if (!IsWindowVisible(window) || (search.dialog && className(window) != L"#32770")) return TRUE;
    std::wstring title;
    if (!windowText(window, title) || title != search.title) return TRUE;
    search.found = window;
    return FALSE;
}

// The shown top-level window titled TITLE; with dialog, only a dialog box
// (a message box's class), since the program's own hidden window carries the
// application title too.
HWND findWindow(std::wstring_view title, bool dialog) {
    Search search{title, dialog};
    EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void print(std::wstring_view text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

BOOL CALLBACK collectChild(HWND window, LPARAM context) {
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

std::vector<HWND> children(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&found));
    return found;
}

int printTextBox(HWND window) {
    for (HWND child : children(window)) {
        if (className(child) != L"Edit") continue;
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        std::wstring text;
        DWORD_PTR topLine = 0;
        DWORD selectionStart = 0, selectionEnd = 0;
        if (!windowText(child, text) ||
            !SendMessageTimeoutW(child, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds,
                                 &topLine) ||
            !SendMessageTimeoutW(child, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                                 reinterpret_cast<LPARAM>(&selectionEnd), SMTO_ABORTIFHUNG, kAnswerMilliseconds,
                                 nullptr))
            return kNoAnswer;
        print(IsWindowVisible(child) ? L"shown " : L"hidden ");
        print(std::to_wstring(place.left) + L' ' + std::to_wstring(place.top) + L' ' +
              std::to_wstring(place.right - place.left) + L' ' + std::to_wstring(place.bottom - place.top) + L' ' +
              std::to_wstring(topLine) + L' ' + std::to_wstring(selectionStart) + L' ' +
              std::to_wstring(selectionEnd) + L'\n');
        print(text);
        return 0;
    }
    std::fputs("no text box\n", stderr);
    return kNoWindow;
}

int printListBox(HWND window) {
    for (HWND child : children(window)) {
        if (className(child) != L"ListBox") continue;
        DWORD_PTR count = 0;
        if (!SendMessageTimeoutW(child, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &count))
            return kNoAnswer;
        for (WPARAM row = 0; row < count; ++row) {
            DWORD_PTR length = 0;
            if (!SendMessageTimeoutW(child, LB_GETTEXTLEN, row, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &length))
                return kNoAnswer;
            std::wstring text(length + 1, L'\0');
            if (!SendMessageTimeoutW(child, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                                     kAnswerMilliseconds, &length))
                return kNoAnswer;
            text.resize(length);
            print(text + L'\n');
        }
        return 0;
    }
    std::fputs("no list box\n", stderr);
    return kNoWindow;
}

int printMessageBox(HWND box) {
    for (HWND child : children(box)) {
        std::wstring text;
        if (!windowText(child, text)) return kNoAnswer;
        const std::wstring kind = className(child);
        // The icon is a static control too, without a text.
        if (kind == L"Static" && !text.empty())
            print(L"text " + text + L'\n');
        else if (kind == L"Button")
            print(L"button " + text + L'\n');
    }
    return 0;
}

int usage() {
    std::fputs("usage: window-probe TITLE text-box | list-box | message-box | post close\n", stderr);
    return kUsage;
}

// Runs ACTION on the shown window titled TITLE.
template <typename Action>
int withWindow(std::wstring_view title, bool dialog, Action action) {
    HWND window = findWindow(title, dialog);
    if (!window) {
        std::fputs("no shown window has that title\n", stderr);
        return kNoWindow;
    }
    return action(window);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Places in device pixels, as the program under test sees them at any DPI.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Texts hold CR LF: no line-end translation on the way out.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::wstring_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[1] == L"text-box") return withWindow(arguments[0], false, printTextBox);
    if (arguments.size() == 2 && arguments[1] == L"list-box") return withWindow(arguments[0], false, printListBox);
    if (arguments.size() == 2 && arguments[1] == L"message-box")
        return withWindow(arguments[0], true, printMessageBox);
    if (arguments.size() == 3 && arguments[1] == L"post" && arguments[2] == L"close")
        return withWindow(arguments[0], false,
                          [](HWND window) { return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : kNoAnswer; });
    return usage();
}
