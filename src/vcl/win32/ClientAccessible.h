// The accessible object of a window's client area as the back end offers it
// to screen readers through WM_GETOBJECT: it answers as Windows' standard
// object for that area does, except where a kind of window knows better. It
// keeps only the window's handle and the standard object, and asks for its
// window's record on every call, so a call after the window has gone is
// answered with an error, never with what is no longer there.
#pragma once

#include "WindowsApi.h"

#include <oleacc.h>

#include <atomic>
#include <memory>
#include <new>

namespace vcl::win32 {

class WindowRecord;

struct ComReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

// Holds one reference to a COM object.
template <class Interface>
using ComRef = std::unique_ptr<Interface, ComReleaser>;

// The object that Windows itself would give for the window's client area;
// null when it cannot be made.
ComRef<IAccessible> standardClientObject(HWND window);
// The object of a window as a whole (frame and client area), as a child or a
// parent is offered; null when it cannot be made.
ComRef<IAccessible> windowObject(HWND window);

// Whether a child ID names the object itself.
inline bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The COM error for a call that found its window gone.
inline constexpr HRESULT kWindowGone = RPC_E_DISCONNECTED;

// What a call that may run out of memory answers: the body's result, or
// E_OUTOFMEMORY; nothing is thrown across COM.
template <class Body>
HRESULT guarded(Body body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

class ClientAccessible : public IAccessible {
public:
    ClientAccessible(const ClientAccessible&) = delete;
    ClientAccessible& operator=(const ClientAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // Screen readers call the methods directly; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    // Names and values are the program's to give, not a client's to set.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

protected:
    ClientAccessible(HWND window, ComRef<IAccessible> standard);
    virtual ~ClientAccessible() = default;

    HWND window() const { return window_; }
    // The record of the window, or null once it has gone.
    WindowRecord* record() const;
    // Runs `body` with the window's record, guarded; once the window has
    // gone, the answer says so.
    template <class Body>
    HRESULT withRecord(Body body) const {
        return guarded([&]() -> HRESULT {
            const WindowRecord* found = record();
            return found ? body(*found) : kWindowGone;
        });
    }

    // Which object answers what this one does not answer itself about
    // `child`, and by which child ID it is asked: the standard object, by
    // the same ID, unless a kind of window says otherwise. An error says
    // that there is no answer.
    virtual HRESULT delegateFor(const VARIANT& child, ComRef<IAccessible>& answerer, VARIANT& asked);

private:
    template <class Question>
    HRESULT forward(const VARIANT& child, Question question);

    std::atomic<ULONG> references_ = 1;
    HWND window_;
    ComRef<IAccessible> standard_;
};

// A copy of `text` for a client; null when it is empty or there is no memory.
BSTR clientString(const wchar_t* text);

// What WM_GETOBJECT answers with a new object, whose reference it takes; 0,
// which leaves the answer to Windows, for none or one Windows cannot hand on.
LRESULT answerObjectRequest(ClientAccessible* object, WPARAM wParam);

// Answers WM_GETOBJECT for the client area of `window` with a new object of
// kind Object, made from the window and its standard object.
template <class Object>
LRESULT answerClientObjectRequest(HWND window, WPARAM wParam) {
    ComRef<IAccessible> standard = standardClientObject(window);
    if (!standard) return 0;
    return answerObjectRequest(new (std::nothrow) Object(window, std::move(standard)), wParam);
}

}  // namespace vcl::win32
