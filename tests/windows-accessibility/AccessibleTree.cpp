// A screen reader's view of a running program, through Active Accessibility:
// finds a top-level window by its exact title and prints, one line per
// object, the tree of its client area (role, name, value, state, location in
// the window's client coordinates), or what lies at a point, or the next
// name change or show that the window's process announces. Output is UTF-8.
//
//   AccessibleTree TITLE                      the tree
//   AccessibleTree TITLE --hit X,Y            the object at a client point
//   AccessibleTree TITLE --wait-event SECONDS the next event, within SECONDS

#include <windows.h>

#include <oleacc.h>

#include "ChildId.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// How long a window is looked for: the program may still be starting.
constexpr DWORD kFindWindowMilliseconds = 10000;
// Deep enough for a form, its panels and their windows' parts.
constexpr int kMaxDepth = 8;

void printUtf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void printLine(const std::wstring& line) { printUtf8(line + L"\n"); }

std::wstring hex(unsigned long value) {
    wchar_t digits[16];
    std::swprintf(digits, 16, L"0x%lx", value);
    return digits;
}

struct Found {
    const wchar_t* title;
    HWND window = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM context) {
    auto& found = *reinterpret_cast<Found*>(context);
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), length + 1)));
    // A program's own hidden window may carry the same title, shown at no size.
    RECT area{};
    if (title != found.title || !IsWindowVisible(window) || !GetClientRect(window, &area) || IsRectEmpty(&area))
        return TRUE;
    found.window = window;
    return FALSE;
}

HWND findWindow(const wchar_t* title) {
    Found found{title};
    for (DWORD waited = 0; waited < kFindWindowMilliseconds; waited += 100) {
        EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&found));
        if (found.window) return found.window;
        Sleep(100);
    }
    return nullptr;
}

std::wstring taken(BSTR text) {
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

std::wstring roleText(IAccessible& object, VARIANT child) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object.get_accRole(child, &role))) return L"?";
    if (role.vt != VT_I4) {
        VariantClear(&role);
        return L"?";
    }
    wchar_t text[64] = L"";
    GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
    return std::wstring(text) + L"(" + hex(static_cast<unsigned long>(role.lVal)) + L")";
}

std::wstring stateText(IAccessible& object, VARIANT child) {
    VARIANT state;
    VariantInit(&state);
    if (FAILED(object.get_accState(child, &state)) || state.vt != VT_I4) {
        VariantClear(&state);
        return L"?";
    }
    const auto bits = static_cast<unsigned long>(state.lVal);
    std::wstring text = hex(bits);
    for (unsigned long bit = 1; bit && bit <= bits; bit <<= 1) {
        if (!(bits & bit)) continue;
        wchar_t name[64] = L"";
        GetStateTextW(bit, name, 64);
        text += std::wstring(text.find(L'[') == std::wstring::npos ? L" [" : L"|") + name;
    }
    return bits ? text + L"]" : text;
}

// One object: role, name, value, state and place, as a screen reader would
// read them.
std::wstring describe(IAccessible& object, VARIANT child, HWND window) {
    std::wstring line = roleText(object, child);
    BSTR name = nullptr;
    if (object.get_accName(child, &name) == S_OK) line += L" name=\"" + taken(name) + L"\"";
    BSTR value = nullptr;
    if (object.get_accValue(child, &value) == S_OK) line += L" value=\"" + taken(value) + L"\"";
    line += L" state=" + stateText(object, child);
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object.accLocation(&left, &top, &width, &height, child))) {
        POINT origin{left, top};
        ScreenToClient(window, &origin);
        line += L" at " + std::to_wstring(origin.x) + L"," + std::to_wstring(origin.y) + L" " + std::to_wstring(width) +
                L"x" + std::to_wstring(height);
    }
    if (child.lVal != CHILDID_SELF) line = L"#" + std::to_wstring(child.lVal) + L" " + line;
    return line;
}

IAccessible* clientObject(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

// What a screen reader reads of a full object: for a child window's own
// object (its frame's parts and its client area), the client area. Wine 8's
// window objects answer no role at all. Takes the reference it is given.
IAccessible* readable(IAccessible* object) {
    VARIANT role;
    VariantInit(&role);
    const HRESULT read = object->get_accRole(childId(CHILDID_SELF), &role);
    const bool windowObject = FAILED(read) || (role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_WINDOW);
    VariantClear(&role);
    HWND window = nullptr;
    if (!windowObject || FAILED(WindowFromAccessibleObject(object, &window)) || !window) return object;
    IAccessible* client = clientObject(window);
    if (!client) return object;
    object->Release();
    return client;
}

// A child that AccessibleChildren gave as an object; null for an element.
IAccessible* fullObject(const VARIANT& child) {
    IAccessible* object = nullptr;
    if (child.vt != VT_DISPATCH || !child.pdispVal ||
        FAILED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    return readable(object);
}

void walk(IAccessible& object, HWND window, int depth) {
    const std::wstring indent(static_cast<std::size_t>(depth) * 2, L' ');
    printLine(indent + describe(object, childId(CHILDID_SELF), window));
    long count = 0;
    if (depth >= kMaxDepth || FAILED(object.get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(&object, 0, count, children.data(), &obtained))) {
        printLine(indent + L"  (children unreadable)");
        return;
    }
    for (long i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (IAccessible* full = fullObject(child)) {
            walk(*full, window, depth + 1);
            full->Release();
        } else if (child.vt == VT_I4) {
            printLine(indent + L"  " + describe(object, child, window));
        }
        VariantClear(&child);
    }
}

int printTree(HWND window) {
    IAccessible* client = clientObject(window);
    if (!client) {
        printLine(L"no accessible object for the window's client area");
        return 1;
    }
    walk(*client, window, 0);
    client->Release();
    return 0;
}

int printHit(HWND window, POINT at) {
    IAccessible* client = clientObject(window);
    if (!client) return 1;
    ClientToScreen(window, &at);
    VARIANT hit;
    VariantInit(&hit);
    const HRESULT result = client->accHitTest(at.x, at.y, &hit);
    int status = 0;
    if (hit.vt == VT_I4) {
        printLine(L"hit " + describe(*client, hit, window));
    } else if (IAccessible* full = fullObject(hit)) {
        printLine(L"hit object " + describe(*full, childId(CHILDID_SELF), window));
        full->Release();
    } else {
        printLine(L"hit nothing (" + hex(static_cast<unsigned long>(result)) + L")");
        status = 1;
    }
    VariantClear(&hit);
    client->Release();
    return status;
}

struct Awaited {
    HWND window = nullptr;
    bool seen = false;
};
Awaited awaited;

void CALLBACK eventArrived(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (awaited.seen || (event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_SHOW)) return;
    // The pointer and the caret come and go on their own.
    if (object == OBJID_CURSOR || object == OBJID_CARET) return;
    awaited.seen = true;
    std::wstring line = event == EVENT_OBJECT_NAMECHANGE ? L"event namechange" : L"event show";
    line += L" object=" + std::to_wstring(object) + L" child=" + std::to_wstring(child);
    line += window == awaited.window ? L" window=target" : L" window=" + hex(reinterpret_cast<ULONG_PTR>(window));
    IAccessible* source = nullptr;
    VARIANT asked;
    VariantInit(&asked);
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &source, &asked)) &&
        source) {
        line += L": " + describe(*source, asked, awaited.window);
        source->Release();
        VariantClear(&asked);
    } else {
        line += L": no object";
    }
    printLine(line);
    PostQuitMessage(0);
}

int awaitEvent(HWND window, UINT seconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    awaited.window = window;
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_NAMECHANGE, nullptr, eventArrived,
                                               process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        printLine(L"no event hook");
        return 1;
    }
    printLine(L"waiting");
    const UINT_PTR timer = SetTimer(nullptr, 0, seconds * 1000, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.wParam == timer) break;
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
    UnhookWinEvent(hook);
    if (!awaited.seen) printLine(L"no event within " + std::to_wstring(seconds) + L" s");
    return awaited.seen ? 0 : 1;
}

int usage() {
    printLine(L"usage: AccessibleTree TITLE [--hit X,Y | --wait-event SECONDS]");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 4) return usage();
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    const HWND window = findWindow(argv[1]);
    int status = 1;
    if (!window) {
        printLine(L"no window titled \"" + std::wstring(argv[1]) + L"\"");
    } else if (argc == 2) {
        status = printTree(window);
    } else if (std::wstring(argv[2]) == L"--hit") {
        POINT at{};
        status = std::swscanf(argv[3], L"%ld,%ld", &at.x, &at.y) == 2 ? printHit(window, at) : usage();
    } else if (std::wstring(argv[2]) == L"--wait-event") {
        status = awaitEvent(window, static_cast<UINT>(std::wcstoul(argv[3], nullptr, 10)));
    } else {
        status = usage();
    }
    CoUninitialize();
    return status;
}
