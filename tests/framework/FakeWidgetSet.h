// A widget set of the tests' own: native windows that only remember what the
// framework told them, and a journal of the calls whose order matters.
#pragma once

#include "vcl/Application.h"
#include "vcl/StdCtrls.h"

#include <atomic>

#include <functional>
#include <string>
#include <vector>

namespace fake {

// One journal per WidgetSet, shared by every native object it makes. entries is public, so tests
// can clear it or compare the whole sequence.
struct Journal {
    std::vector<std::string> entries;
    // Takes the entry by value and moves it into the vector.
    void add(std::string entry) { entries.push_back(std::move(entry)); }
    // The entries that start with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const;
};

// What a fake native window remembers.
struct Record {
    // Holds the journal by reference, so the WidgetSet has to outlive every native it created; the
    // name is copied out of the string_view.
    Record(Journal& journal, std::string_view name) : journal(journal), name(name) {}
    // The virtual destructor makes Record polymorphic, which the dynamic_casts in recordOf and
    // nativeOf require.
    virtual ~Record() = default;

    Journal& journal;
    std::string name;
    // Each field holds the last value the framework set; tests read them, such as a button's
    // bounds after its anchors move it.
    vcl::TBounds bounds;
    bool visible = false;
    bool enabled = true;
    std::string text;
    // Every Invalidate area, in call order; nothing here clears the list.
    std::vector<vcl::TBounds> invalidated;
};

Record& recordOf(vcl::TNativeWindow& native);

// Joins a framework native interface to a Record. The common setters store their value, appearance
// and accessible name are dropped, and only SetFocus writes to the journal.
template <class Interface>
class Native : public Interface, public Record {
public:
    Native(Journal& journal, std::string_view name) : Record(journal, name) {}

    void SetBounds(const vcl::TBounds& value) override { bounds = value; }
    void SetVisible(bool value) override { visible = value; }
    void SetEnabled(bool value) override { enabled = value; }
    void SetText(std::string_view value) override { text = value; }
    void SetAppearance(const vcl::TFont&, vcl::TColor) override {}
    void SetAccessibleName(std::string_view) override {}
    void Invalidate(const vcl::TBounds& area) override { invalidated.push_back(area); }
    // Journals "focus <name>" and ignores the reason; the focus tests read the last such entry to
    // see where focus went.
    void SetFocus(vcl::TFocusReason) override { journal.add("focus " + name); }
};

// Overrides SetVisible so hiding is journaled, and journals showing, modality, ownership and
// z-order calls; the other form settings are accepted and discarded.
class Form final : public Native<vcl::TNativeForm> {
public:
    using Native::Native;
    void Show(const vcl::TShowRequest& request) override;
    void SetVisible(bool value) override;
    void SetBorderStyle(vcl::TBorderStyle) override {}
    void SetFixedSize(int, int) override {}
    void SetIcon(const std::vector<vcl::TPixelBuffer>&) override {}
    // Returns whatever the test put into frame, such as the main form's outer rectangle in the
    // centring test.
    vcl::TBounds FrameBounds() const override { return frame; }
    void BeginModal(vcl::TNativeForm* owner) override;
    void EndModal() override { journal.add("end modal " + name); }
    void Minimize() override { journal.add("minimize " + name); }
    void SetOwner(vcl::TNativeForm* owner) override;
    void BringToFront() override { journal.add("bring to front " + name); }

    vcl::TBounds frame;
};

// Remembers the selection and top line it is given and returns them when the framework reads them
// back.
class TextBox final : public Native<vcl::TNativeTextBox> {
public:
    using Native::Native;
    void Select(const vcl::TTextSelection& value) override { selection = value; }
    vcl::TTextSelection Selection() const override { return selection; }
    void SetTopLine(std::size_t line) override { topLine = line; }
    std::size_t TopLine() const override { return topLine; }

    vcl::TTextSelection selection;
    std::size_t topLine = 0;
};

// Journals each step it is asked for: "rows List: +3", "clear List", "select List 2".
class ListBox final : public Native<vcl::TNativeListBox> {
public:
    using Native::Native;
    void AddItems(std::span<const vcl::AnsiString> added) override;
    void ClearItems() override;
    void SetItemIndex(int index) override;

    // Rows in the order they were added; ClearItems empties the list.
    std::vector<vcl::AnsiString> rows;
    // -1 means nothing is selected.
    int itemIndex = -1;
};

class PictureButton final : public Native<vcl::TNativePictureButton> {
public:
    using Native::Native;
    void SetGlyph(vcl::TPixelBuffer, vcl::TPixelBuffer) override {}
};

// The factory and the application-level services. Run and the modal loop call test-supplied
// callbacks, and the error messages, quit and pointer capture release are journaled.
class WidgetSet final : public vcl::TWidgetSet {
public:
    std::unique_ptr<vcl::TNativeForm> CreateForm(vcl::TForm&, std::string_view name) override;
    std::unique_ptr<vcl::TNativeWindow> CreatePanel(vcl::TWinControl&, std::string_view name,
                                                    vcl::TNativeWindow&) override;
    std::unique_ptr<vcl::TNativeWindow> CreateButton(vcl::TWinControl&, std::string_view name,
                                                     vcl::TNativeWindow&) override;
    std::unique_ptr<vcl::TNativePictureButton> CreatePictureButton(vcl::TWinControl&, std::string_view name,
                                                                   vcl::TNativeWindow&) override;
    std::unique_ptr<vcl::TNativeTextBox> CreateTextBox(vcl::TWinControl&, std::string_view name, vcl::TNativeWindow&,
                                                       const vcl::TFont&) override;
    std::unique_ptr<vcl::TNativeWindow> CreateEdit(vcl::TEdit&, std::string_view name, vcl::TNativeWindow&) override;
    std::unique_ptr<vcl::TNativeListBox> CreateListBox(vcl::TListBox&, std::string_view name,
                                                       vcl::TNativeWindow&) override;

    // The title is not stored; error messages get their title from the framework.
    void SetApplicationTitle(std::string_view) override {}
    // The application's loop runs `duringRun`.
    void Run() override {
        journal.add("run");
        if (duringRun) duringRun();
    }
    void Quit() override { journal.add("quit"); }
    // Counted, not journaled: it comes from other threads.
    void WakeMainThread() override { ++wakes; }
    // The loop runs `duringModalLoop`, which should end it.
    std::unique_ptr<vcl::TEventLoop> CreateModalLoop() override;
    // Journals "message <title>: <text>", such as "message Title: Broken.", which the failure
    // tests compare.
    void ShowErrorMessage(std::string_view title, std::string_view text) override {
        journal.add("message " + std::string(title) + ": " + std::string(text));
    }
    void ReleasePointerCapture() override { journal.add("release capture"); }
    // Returns screen, which tests overwrite to change the area a form is centred in.
    vcl::TBounds PrimaryScreen() const override { return screen; }
    // Every name yields an empty span.
    std::span<const unsigned char> EmbeddedBytes(std::string_view) const override { return {}; }
    void ReportAccessibilityChanges(std::span<const vcl::TAccessibleChange> changes) override;

    Journal journal;
    // Default primary screen: origin 0,0, 1024 wide, 768 high.
    vcl::TBounds screen{0, 0, 1024, 768};
    // An empty callback leaves the loop or Run with nothing to do beyond its journal entry.
    std::function<void()> duringModalLoop;
    std::function<void()> duringRun;
    // Atomic so that increments from several threads are not lost.
    std::atomic<int> wakes = 0;
};

// The fake native window behind a control.
inline Record& nativeOf(const vcl::TWinControl& control) { return recordOf(control.Handle()); }
// A TListBox or TMemo argument picks these exact-match overloads over the TWinControl one. They
// return the concrete fake, and the reference cast throws std::bad_cast on any other kind of
// window.
inline ListBox& nativeOf(const vcl::TListBox& list) { return dynamic_cast<ListBox&>(list.Handle()); }
inline TextBox& nativeOf(const vcl::TMemo& memo) { return dynamic_cast<TextBox&>(memo.Handle()); }

}  // namespace fake
