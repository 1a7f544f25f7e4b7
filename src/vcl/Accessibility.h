// What screen readers are told of the framework's windows, the same on every
// platform: which drawn controls are listed and how, their names and states,
// and what changed since the last report. A back end's bridge translates this
// into its platform's interfaces; the platform's own controls (buttons, text
// boxes) are read by the platform itself.
#pragma once

#include "AccessibleRole.h"
#include "Cp1251.h"

#include <vector>

namespace vcl {

class TControl;
class TForm;
class TGraphicControl;
class TWinControl;

// The role a control is presented with: its design's, else its kind's. None
// for a drawn control that is not listed: decoration, and a picture that its
// design does not name.
TAccessibleRole accessibleRole(const TControl& control);

// The design's name, else the words of the caption as spoken.
AnsiString accessibleName(const TControl& control);

struct TAccessibleState {
    // Hidden, itself or a parent, up to its window.
    bool Invisible = false;
    // Shown, but the windowed controls beside it hide all of it.
    bool Covered = false;
    bool Disabled = false;

    bool Showing() const { return !Invisible && !Covered; }
};

TAccessibleState accessibleState(const TControl& control);

// A surface's drawn controls that screen readers see, in creation order; its
// child windows come after them.
std::vector<const TGraphicControl*> listedDrawnControls(const TWinControl& surface);

struct TAccessibleChange {
    enum class TKind { Name, Text, Shown, Hidden };

    const TControl* Control = nullptr;
    TKind Kind = TKind::Name;
    // The text before and after, for a change of text.
    AnsiString Before;
    AnsiString After;
};

// What changed since the last call: a form's name; a listed drawn control's
// name, text, and whether it shows within its window, each in that order. A
// form's controls are followed from its first show on; a window that appears
// or goes is the platform's to announce, not each of its controls.
std::vector<TAccessibleChange> accessibilityChanges();

// Takes what a form shows now as already told: called at its first show.
void markAccessibilityReported(TForm& form);

}  // namespace vcl
