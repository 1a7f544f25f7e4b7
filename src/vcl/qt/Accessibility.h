// What screen readers see of the framework's windows. A surface lists its
// drawn controls, which have no widget of their own, before its child
// windows; the framework decides when changes are reported.
#pragma once

namespace vcl::qt {

// Called once the toolkit exists and before any window is built: Qt keeps the
// first interface it makes for a widget.
void installAccessibility();

// Reports what changed since the last report: names, texts, and whether
// drawn controls are showing.
void reportAccessibilityChanges();

}  // namespace vcl::qt
