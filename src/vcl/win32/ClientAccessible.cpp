/*
 * Puts into effect the client-area accessible object and the helpers that make and hand it out.
 * standardClientObject and windowObject fetch Windows' own objects, and answerObjectRequest passes
 * a new object to WM_GETOBJECT. Most IAccessible calls first check that record() still finds the
 * window, and fail with kWindowGone once it does not. Calls that take a child ID go through
 * forward, which asks the virtual delegateFor which object answers and by which ID, so a subclass
 * can send them elsewhere. The other calls go straight to the standard object. The reference count
 * is atomic, and the object deletes itself when the count reaches zero.
 */
#include "ClientAccessible.h"

#include "NativeWindow.h"

namespace vcl::win32 {

// The out pointer arrives holding one reference, which the ComRef takes over, so no AddRef is
// needed here. A failure gives an empty ComRef.
ComRef<IAccessible> standardClientObject(HWND window) {
    void* made = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), &made))) return nullptr;
    return ComRef<IAccessible>(static_cast<IAccessible*>(made));
}

ComRef<IAccessible> windowObject(HWND window) {
    void* made = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IAccessible), &made)))
        return nullptr;
    return ComRef<IAccessible>(static_cast<IAccessible*>(made));
}

// An empty string gives null rather than an empty BSTR. A failed SysAllocString also gives null,
// which callers report as out of memory.
BSTR clientString(const wchar_t* text) { return *text ? SysAllocString(text) : nullptr; }

// Takes over the reference the object was created with. A null object, as a failed nothrow new
// leaves, gives 0 so that Windows answers instead.
LRESULT answerObjectRequest(ClientAccessible* object, WPARAM wParam) {
    if (!object) return 0;
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, object);
    // The answer holds a reference of its own until the client takes it.
    object->Release();
    // The creating reference is dropped whether or not LresultFromObject succeeded, so after a
    // failure the object is freed unless something else holds it.
    return FAILED(answer) ? 0 : answer;
}

ClientAccessible::ClientAccessible(HWND window, ComRef<IAccessible> standard)
    : window_(window), standard_(std::move(standard)) {}

WindowRecord* ClientAccessible::record() const { return WindowRecord::of(window_); }

// The AddRef is needed because answerer releases its reference when forward ends; without it, that
// release would take away standard_'s own reference. `asked` gets the same child ID unchanged.
HRESULT ClientAccessible::delegateFor(const VARIANT& child, ComRef<IAccessible>& answerer, VARIANT& asked) {
    if (!record()) return kWindowGone;
    standard_->AddRef();
    answerer.reset(standard_.get());
    asked = child;
    return S_OK;
}

template <class Question>
HRESULT ClientAccessible::forward(const VARIANT& child, Question question) {
    ComRef<IAccessible> answerer;
    // Initialised before delegateFor, so asked is a valid VARIANT even when delegateFor fails
    // before setting it.
    VARIANT asked;
    VariantInit(&asked);
    const HRESULT found = delegateFor(child, answerer, asked);
    // The question runs only when delegateFor succeeded, so answerer is never null here.
    // answerer's reference is released as forward returns.
    return FAILED(found) ? found : question(*answerer, asked);
}

// All three interfaces get the same pointer, since IAccessible derives from IDispatch and
// IDispatch from IUnknown. COM identity needs every IUnknown query to return the same pointer.
HRESULT ClientAccessible::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ClientAccessible::AddRef() { return ++references_; }

// The count left is taken from the decrement itself, not read again from references_, because
// after delete this the member no longer exists.
ULONG ClientAccessible::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT ClientAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ClientAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT ClientAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT ClientAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// Calls without a child ID bypass delegateFor, so a subclass cannot redirect them. They still fail
// with kWindowGone once the window's record has gone.
HRESULT ClientAccessible::get_accParent(IDispatch** parent) {
    return record() ? standard_->get_accParent(parent) : kWindowGone;
}

HRESULT ClientAccessible::get_accChildCount(long* count) {
    return record() ? standard_->get_accChildCount(count) : kWindowGone;
}

HRESULT ClientAccessible::get_accChild(VARIANT child, IDispatch** object) {
    return record() ? standard_->get_accChild(child, object) : kWindowGone;
}

HRESULT ClientAccessible::get_accName(VARIANT child, BSTR* name) {
    return forward(child, [name](IAccessible& to, VARIANT asked) { return to.get_accName(asked, name); });
}

HRESULT ClientAccessible::get_accValue(VARIANT child, BSTR* value) {
    return forward(child, [value](IAccessible& to, VARIANT asked) { return to.get_accValue(asked, value); });
}

HRESULT ClientAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return forward(child,
                   [description](IAccessible& to, VARIANT asked) { return to.get_accDescription(asked, description); });
}

HRESULT ClientAccessible::get_accRole(VARIANT child, VARIANT* role) {
    return forward(child, [role](IAccessible& to, VARIANT asked) { return to.get_accRole(asked, role); });
}

HRESULT ClientAccessible::get_accState(VARIANT child, VARIANT* state) {
    return forward(child, [state](IAccessible& to, VARIANT asked) { return to.get_accState(asked, state); });
}

HRESULT ClientAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return forward(child, [help](IAccessible& to, VARIANT asked) { return to.get_accHelp(asked, help); });
}

HRESULT ClientAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return forward(child,
                   [file, topic](IAccessible& to, VARIANT asked) { return to.get_accHelpTopic(file, asked, topic); });
}

HRESULT ClientAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return forward(child,
                   [shortcut](IAccessible& to, VARIANT asked) { return to.get_accKeyboardShortcut(asked, shortcut); });
}

HRESULT ClientAccessible::get_accFocus(VARIANT* focus) { return record() ? standard_->get_accFocus(focus) : kWindowGone; }

HRESULT ClientAccessible::get_accSelection(VARIANT* selection) {
    return record() ? standard_->get_accSelection(selection) : kWindowGone;
}

HRESULT ClientAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return forward(child, [action](IAccessible& to, VARIANT asked) { return to.get_accDefaultAction(asked, action); });
}

HRESULT ClientAccessible::accSelect(long flags, VARIANT child) {
    return forward(child, [flags](IAccessible& to, VARIANT asked) { return to.accSelect(flags, asked); });
}

HRESULT ClientAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    return forward(child, [=](IAccessible& to, VARIANT asked) { return to.accLocation(left, top, width, height, asked); });
}

HRESULT ClientAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return record() ? standard_->accNavigate(direction, start, end) : kWindowGone;
}

HRESULT ClientAccessible::accHitTest(long x, long y, VARIANT* child) {
    return record() ? standard_->accHitTest(x, y, child) : kWindowGone;
}

HRESULT ClientAccessible::accDoDefaultAction(VARIANT child) {
    return forward(child, [](IAccessible& to, VARIANT asked) { return to.accDoDefaultAction(asked); });
}

HRESULT ClientAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

HRESULT ClientAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace vcl::win32
