#include "SurfaceAccessible.h"

#include "../Accessibility.h"
#include "../Controls.h"
#include "AccessibleProperties.h"
#include "NativeWindow.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vcl::win32 {

namespace {

// One child of a surface's object: a listed drawn control, or a child window.
struct Child {
    const TGraphicControl* drawn = nullptr;
    HWND window = nullptr;
};

std::vector<Child> childrenOf(const TWinControl& surface) {
    std::vector<Child> children;
    for (const TGraphicControl* drawn : listedDrawnControls(surface)) children.push_back({drawn, nullptr});
    for (const auto& control : surface.Controls())
        if (const auto* windowed = dynamic_cast<const TWinControl*>(control.get()))
            if (const auto* child = dynamic_cast<const WindowRecord*>(&windowed->Handle()))
                children.push_back({nullptr, child->window()});
    return children;
}

// The child that a child ID names, by its place; none for the surface itself
// or an ID out of range.
std::optional<std::size_t> placeOf(const VARIANT& child, const std::vector<Child>& children) {
    if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > children.size()) return std::nullopt;
    return static_cast<std::size_t>(child.lVal - 1);
}

// The drawn control a child ID names on the surface of `record`; null for
// the surface itself, a child window or an unknown ID.
const TGraphicControl* drawnNamed(const WindowRecord& record, const VARIANT& child) {
    const std::vector<const TGraphicControl*> listed = listedDrawnControls(record.owner());
    if (child.vt != VT_I4 || child.lVal < 1 || static_cast<std::size_t>(child.lVal) > listed.size()) return nullptr;
    return listed[static_cast<std::size_t>(child.lVal - 1)];
}

// A child as a client is handed it: an element by its ID, a window as its
// own object.
HRESULT handOver(const std::vector<Child>& children, std::size_t place, VARIANT* out) {
    const Child& child = children[place];
    if (child.drawn) {
        out->vt = VT_I4;
        out->lVal = static_cast<LONG>(place + 1);
        return S_OK;
    }
    ComRef<IAccessible> object = windowObject(child.window);
    if (!object) return E_FAIL;
    out->vt = VT_DISPATCH;
    out->pdispVal = object.release();
    return S_OK;
}

HRESULT nothingThere(VARIANT* out) {
    out->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT answerText(const AnsiString& text, BSTR* out) {
    *out = clientString(toWide(text).c_str());
    return *out ? S_OK : S_FALSE;
}

// `logical` is the point in the surface's logical pixels, `screen` in the
// screen's device pixels.
bool showsAt(const Child& child, POINT screen, POINT logical) {
    if (child.drawn)
        return !accessibleState(*child.drawn).Invisible && child.drawn->Bounds().Contains(logical.x, logical.y);
    RECT frame{};
    return IsWindowVisible(child.window) && GetWindowRect(child.window, &frame) && PtInRect(&frame, screen);
}

}  // namespace

SurfaceAccessible::SurfaceAccessible(HWND window, ComRef<IAccessible> standard)
    : ClientAccessible(window, std::move(standard)) {}

HRESULT SurfaceAccessible::delegateFor(const VARIANT& child, ComRef<IAccessible>& answerer, VARIANT& asked) {
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        if (isSelf(child)) return ClientAccessible::delegateFor(child, answerer, asked);
        const std::vector<Child> children = childrenOf(surface.owner());
        const std::optional<std::size_t> place = placeOf(child, children);
        if (!place) return E_INVALIDARG;
        // An element has only what the surface answers for it.
        if (children[*place].drawn) return DISP_E_MEMBERNOTFOUND;
        answerer = windowObject(children[*place].window);
        if (!answerer) return E_FAIL;
        asked.vt = VT_I4;
        asked.lVal = CHILDID_SELF;
        return S_OK;
    });
}

HRESULT SurfaceAccessible::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        *count = static_cast<long>(childrenOf(surface.owner()).size());
        return S_OK;
    });
}

HRESULT SurfaceAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const std::vector<Child> children = childrenOf(surface.owner());
        const std::optional<std::size_t> place = placeOf(child, children);
        if (!place) return E_INVALIDARG;
        // An element is read through its parent, by its ID.
        if (children[*place].drawn) return S_FALSE;
        ComRef<IAccessible> found = windowObject(children[*place].window);
        if (!found) return E_FAIL;
        *object = found.release();
        return S_OK;
    });
}

HRESULT SurfaceAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!name) return E_POINTER;
    *name = nullptr;
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        if (isSelf(child)) return answerText(accessibleName(surface.owner()), name);
        if (const TGraphicControl* drawn = drawnNamed(surface, child)) return answerText(accessibleName(*drawn), name);
        return ClientAccessible::get_accName(child, name);
    });
}

// A drawn control's value is its text exactly as shown, where its name is
// the text as spoken.
HRESULT SurfaceAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (!value) return E_POINTER;
    *value = nullptr;
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        if (const TGraphicControl* drawn = drawnNamed(surface, child)) return answerText(drawn->Caption(), value);
        return ClientAccessible::get_accValue(child, value);
    });
}

HRESULT SurfaceAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    VariantInit(role);
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const TControl* control = isSelf(child) ? static_cast<const TControl*>(&surface.owner())
                                                : drawnNamed(surface, child);
        if (!control) return ClientAccessible::get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = msaaRole(accessibleRole(*control));
        return S_OK;
    });
}

HRESULT SurfaceAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    VariantInit(state);
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const TGraphicControl* drawn = drawnNamed(surface, child);
        if (!drawn) return ClientAccessible::get_accState(child, state);
        state->vt = VT_I4;
        state->lVal = msaaState(accessibleState(*drawn));
        return S_OK;
    });
}

// The surface itself, or the child window that holds the focus.
HRESULT SurfaceAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const HWND focused = GetFocus();
        if (focused == window()) {
            focus->vt = VT_I4;
            focus->lVal = CHILDID_SELF;
            return S_OK;
        }
        const std::vector<Child> children = childrenOf(surface.owner());
        for (std::size_t place = 0; place < children.size(); ++place)
            if (const HWND child = children[place].window; child && (child == focused || IsChild(child, focused)))
                return handOver(children, place, focus);
        return nothingThere(focus);
    });
}

HRESULT SurfaceAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const TGraphicControl* drawn = drawnNamed(surface, child);
        if (!drawn) return ClientAccessible::accLocation(left, top, width, height, child);
        const RECT device = toDevice(drawn->Bounds(), scaleOf(window()));
        POINT origin{device.left, device.top};
        ClientToScreen(window(), &origin);
        *left = origin.x;
        *top = origin.y;
        *width = device.right - device.left;
        *height = device.bottom - device.top;
        return S_OK;
    });
}

// From the surface to its first or last child, and from a child to the one
// before or after it; the rest is the window's standard navigation.
HRESULT SurfaceAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const std::vector<Child> children = childrenOf(surface.owner());
        if (isSelf(start)) {
            if (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD)
                return ClientAccessible::accNavigate(direction, start, end);
            if (children.empty()) return nothingThere(end);
            return handOver(children, direction == NAVDIR_FIRSTCHILD ? 0 : children.size() - 1, end);
        }
        const std::optional<std::size_t> place = placeOf(start, children);
        if (!place) return E_INVALIDARG;
        if (direction == NAVDIR_NEXT)
            return *place + 1 < children.size() ? handOver(children, *place + 1, end) : nothingThere(end);
        if (direction == NAVDIR_PREVIOUS) return *place > 0 ? handOver(children, *place - 1, end) : nothingThere(end);
        return DISP_E_MEMBERNOTFOUND;
    });
}

// The topmost shown child at a point on the screen: child windows lie above
// drawn controls, and the later-made above the earlier.
HRESULT SurfaceAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    return withRecord([&](const WindowRecord& surface) -> HRESULT {
        const POINT screen{x, y};
        POINT client = screen;
        RECT area{};
        ScreenToClient(window(), &client);
        GetClientRect(window(), &area);
        if (!PtInRect(&area, client)) return nothingThere(child);
        const double scale = scaleOf(window());
        const POINT logical{toLogical(client.x, scale), toLogical(client.y, scale)};
        const std::vector<Child> children = childrenOf(surface.owner());
        for (std::size_t place = children.size(); place-- > 0;)
            if (showsAt(children[place], screen, logical)) return handOver(children, place, child);
        child->vt = VT_I4;
        child->lVal = CHILDID_SELF;
        return S_OK;
    });
}

long drawnChildId(const TGraphicControl& control) {
    if (!control.Parent()) return 0;
    const std::vector<const TGraphicControl*> listed = listedDrawnControls(*control.Parent());
    const auto found = std::find(listed.begin(), listed.end(), &control);
    return found == listed.end() ? 0 : static_cast<long>(found - listed.begin() + 1);
}

}  // namespace vcl::win32
