/*
 * Implements the fake platform for the framework tests: each native object keeps a reference to
 * its WidgetSet's one Journal and appends a text entry for the calls whose order the tests check,
 * while all other state is stored on the object for tests to read directly. The WidgetSet factory
 * methods give every new native object that journal and the control's name. Form, ListBox, the
 * modal Loop and the accessibility report write the entries. recordOf casts a framework native
 * window back to its Record, so an owner's name can be read. vcl::CreateWidgetSet returns this
 * fake in place of a platform widget set.
 */
#include "FakeWidgetSet.h"

namespace fake {

// A linear scan that keeps journal order; an empty prefix matches every entry, and no match gives
// an empty vector.
std::vector<std::string> Journal::starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : entries)
        if (entry.starts_with(prefix)) found.push_back(entry);
    return found;
}

Record& recordOf(vcl::TNativeWindow& native) { return dynamic_cast<Record&>(native); }

// Both flags give an entry like "show Main first as started"; tests compare these strings exactly,
// so wording and flag order matter.
void Form::Show(const vcl::TShowRequest& request) {
    visible = true;
    journal.add("show " + name + (request.First ? " first" : "") + (request.StartRequest ? " as started" : ""));
}

// Only hiding is journaled ("hide Other"); showing through SetVisible(true) is silent, since shows
// are journaled by Show.
void Form::SetVisible(bool value) {
    visible = value;
    if (!value) journal.add("hide " + name);
}

// A null owner gives just "begin modal Other"; the owner's name comes through recordOf, so the
// owner has to be one of these fakes.
void Form::BeginModal(vcl::TNativeForm* owner) {
    journal.add("begin modal " + name + (owner ? " over " + recordOf(*owner).name : ""));
}

// A null owner is journaled as "application", e.g. "owner of Other: application".
void Form::SetOwner(vcl::TNativeForm* owner) {
    journal.add("owner of " + name + ": " + (owner ? recordOf(*owner).name : "application"));
}

// The entry records only the count, so adding an empty span still journals "+0".
void ListBox::AddItems(std::span<const vcl::AnsiString> added) {
    rows.insert(rows.end(), added.begin(), added.end());
    journal.add("rows " + name + ": +" + std::to_string(added.size()));
}

// Resets itemIndex to -1, the same value a new ListBox starts with.
void ListBox::ClearItems() {
    rows.clear();
    itemIndex = -1;
    journal.add("clear " + name);
}

// The index is stored and journaled as given, for example "select List 2".
void ListBox::SetItemIndex(int index) {
    itemIndex = index;
    journal.add("select " + name + " " + std::to_string(index));
}

namespace {

// Does not block: Run journals, calls the body once and returns, and that return is what ends the
// modal loop. Exit only journals.
class Loop final : public vcl::TEventLoop {
public:
    Loop(Journal& journal, const std::function<void()>& body) : journal_(journal), body_(body) {}
    void Run() override {
        journal_.add("modal loop");
        if (body_) body_();
    }
    void Exit() override { journal_.add("exit modal loop"); }

private:
    Journal& journal_;
    // A reference to WidgetSet::duringModalLoop, so it sees a body assigned after the loop was
    // made; the loop must not outlive its WidgetSet.
    const std::function<void()>& body_;
};

}  // namespace

// One entry a change: "report Name of Label1: Old > New".
void WidgetSet::ReportAccessibilityChanges(std::span<const vcl::TAccessibleChange> changes) {
    // Indexed by the Kind's integer value, so this table's order has to follow TKind's
    // enumerators.
    static const char* const kinds[] = {"Name", "Text", "Shown", "Hidden"};
    for (const vcl::TAccessibleChange& change : changes) {
        std::string entry = "report " + std::string(kinds[static_cast<int>(change.Kind)]) + " of " + change.Control->Name();
        // Only Name and Text changes carry before and after values; a Shown change ends at the
        // control name, as in "report Shown of Label1".
        if (change.Kind == vcl::TAccessibleChange::TKind::Name || change.Kind == vcl::TAccessibleChange::TKind::Text)
            entry += ": " + change.Before + " > " + change.After;
        journal.add(entry);
    }
}

// The TForm is unused; the fake keeps only the name and the journal.
std::unique_ptr<vcl::TNativeForm> WidgetSet::CreateForm(vcl::TForm&, std::string_view name) {
    return std::make_unique<Form>(journal, name);
}

// Panels, buttons and edits all get the plain Native window, which stores its state and journals
// only focus.
std::unique_ptr<vcl::TNativeWindow> WidgetSet::CreatePanel(vcl::TWinControl&, std::string_view name,
                                                           vcl::TNativeWindow&) {
    return std::make_unique<Native<vcl::TNativeWindow>>(journal, name);
}

std::unique_ptr<vcl::TNativeWindow> WidgetSet::CreateButton(vcl::TWinControl&, std::string_view name,
                                                            vcl::TNativeWindow&) {
    return std::make_unique<Native<vcl::TNativeWindow>>(journal, name);
}

std::unique_ptr<vcl::TNativePictureButton> WidgetSet::CreatePictureButton(vcl::TWinControl&, std::string_view name,
                                                                          vcl::TNativeWindow&) {
    return std::make_unique<PictureButton>(journal, name);
}

// The font is ignored; a TextBox keeps only the selection and the top line.
std::unique_ptr<vcl::TNativeTextBox> WidgetSet::CreateTextBox(vcl::TWinControl&, std::string_view name,
                                                              vcl::TNativeWindow&, const vcl::TFont&) {
    return std::make_unique<TextBox>(journal, name);
}

std::unique_ptr<vcl::TNativeWindow> WidgetSet::CreateEdit(vcl::TEdit&, std::string_view name, vcl::TNativeWindow&) {
    return std::make_unique<Native<vcl::TNativeWindow>>(journal, name);
}

std::unique_ptr<vcl::TNativeListBox> WidgetSet::CreateListBox(vcl::TListBox&, std::string_view name,
                                                              vcl::TNativeWindow&) {
    return std::make_unique<ListBox>(journal, name);
}

// Each modal loop shares the same duringModalLoop callback by reference.
std::unique_ptr<vcl::TEventLoop> WidgetSet::CreateModalLoop() { return std::make_unique<Loop>(journal, duringModalLoop); }

}  // namespace fake

namespace vcl {

// The framework tests make their application with a fake widget set instead.
std::unique_ptr<TWidgetSet> CreateWidgetSet(int&, char**) { return std::make_unique<fake::WidgetSet>(); }

}  // namespace vcl
