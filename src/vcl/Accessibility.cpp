/*
 * Gives controls their accessible role, name and state, and keeps in each followed control's
 * ReportedToScreenReaders() a snapshot of what screen readers were last told. A form's followed
 * controls are the form itself, then each surface's listed drawn controls, depth first.
 * markAccessibilityReported stores fresh snapshots for a whole form; accessibilityChanges compares
 * each form's fresh snapshots with the stored ones, yields Name, Text and Shown or Hidden changes,
 * and stores the fresh ones. A control whose snapshot was never taken raises no change.
 */
#include "Accessibility.h"

#include "Forms.h"
#include "Region.h"
#include "SpokenText.h"

namespace vcl {

namespace {

bool hiddenWithin(const TControl& control, const TControl* upTo) {
    for (const TControl* c = &control; c && c != upTo; c = c->Parent())
        if (!c->Visible()) return true;
    return false;
}

// Whether the visible windowed controls on the same surface together hide
// all of a drawn control.
bool covered(const TGraphicControl& control) {
    // Starts from the control's whole bounds and cuts out each visible windowed sibling; a label
    // half under one panel keeps its other half and is not covered.
    std::vector<TBounds> uncovered{control.Bounds()};
    for (const auto& sibling : control.Parent()->Controls())
        if (dynamic_cast<const TWinControl*>(sibling.get()) && sibling->Visible())
            uncovered = subtract(uncovered, sibling->Bounds());
    return uncovered.empty();
}

TAccessibleSnapshot snapshotOf(const TControl& control, const TForm& form) {
    const auto* drawn = dynamic_cast<const TGraphicControl*>(&control);
    // Only drawn controls carry text and can be showing, which needs every control up to the form
    // visible and some part of the control uncovered.
    return {.Taken = true,
            .Name = accessibleName(control),
            .Text = drawn ? control.Caption() : AnsiString(),
            .Showing = drawn && !hiddenWithin(control, &form) && !covered(*drawn)};
}

// The form, then the listed drawn controls of each of its surfaces, depth first.
void collectFollowed(const TWinControl& surface, std::vector<const TControl*>& followed) {
    for (const TGraphicControl* drawn : listedDrawnControls(surface)) followed.push_back(drawn);
    for (const auto& child : surface.Controls())
        if (const auto* windowed = dynamic_cast<const TWinControl*>(child.get())) collectFollowed(*windowed, followed);
}

std::vector<const TControl*> followedOn(const TForm& form) {
    std::vector<const TControl*> followed{&form};
    collectFollowed(form, followed);
    return followed;
}

void addChanges(const TControl& control, const TAccessibleSnapshot& before, const TAccessibleSnapshot& now,
                std::vector<TAccessibleChange>& changes) {
    using TKind = TAccessibleChange::TKind;
    // The name before the text: a client that reads the name on the text
    // event then has the new one.
    if (now.Name != before.Name) changes.push_back({&control, TKind::Name, before.Name, now.Name});
    if (now.Text != before.Text) changes.push_back({&control, TKind::Text, before.Text, now.Text});
    if (now.Showing != before.Showing) changes.push_back({&control, now.Showing ? TKind::Shown : TKind::Hidden, {}, {}});
}

}  // namespace

TAccessibleRole accessibleRole(const TControl& control) {
    const TAccessibleRole designed = control.AccessibleRole();
    return designed == TAccessibleRole::Default ? control.KindAccessibleRole() : designed;
}

AnsiString accessibleName(const TControl& control) {
    return control.AccessibleName().empty() ? spokenText(control.Caption()) : control.AccessibleName();
}

TAccessibleState accessibleState(const TControl& control) {
    TAccessibleState state;
    // Unlike a snapshot, which stops at the form, every ancestor up to the root counts here.
    state.Invisible = hiddenWithin(control, nullptr);
    const auto* drawn = dynamic_cast<const TGraphicControl*>(&control);
    state.Covered = !state.Invisible && drawn && drawn->Parent() && covered(*drawn);
    state.Disabled = !control.Enabled();
    return state;
}

std::vector<const TGraphicControl*> listedDrawnControls(const TWinControl& surface) {
    std::vector<const TGraphicControl*> listed;
    for (const TGraphicControl* drawn : surface.DrawnControls())
        if (accessibleRole(*drawn) != TAccessibleRole::None) listed.push_back(drawn);
    return listed;
}

void markAccessibilityReported(TForm& form) {
    for (const TControl* control : followedOn(form)) control->ReportedToScreenReaders() = snapshotOf(*control, form);
}

std::vector<TAccessibleChange> accessibilityChanges() {
    std::vector<TAccessibleChange> changes;
    for (const TForm* form : allForms())
        for (const TControl* control : followedOn(*form)) {
            TAccessibleSnapshot& reported = control->ReportedToScreenReaders();
            const TAccessibleSnapshot now = snapshotOf(*control, *form);
            if (reported.Taken) addChanges(*control, reported, now, changes);
            // A control made after the form was first shown is followed from now on.
            if (reported.Taken || form->ReportedToScreenReaders().Taken) reported = now;
        }
    return changes;
}

}  // namespace vcl
