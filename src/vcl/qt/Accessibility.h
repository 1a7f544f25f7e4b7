// The framework's accessible tree on Qt's accessibility: a surface lists its
// drawn controls, which have no widget of their own, before its child
// windows; the framework decides what they are and when changes are told.
#pragma once

#include "../Accessibility.h"

#include <span>

namespace vcl::qt {

// Called once the toolkit exists and before any window is built: Qt keeps the
// first interface it makes for a widget.
void installAccessibility();

// Tells screen readers of the changes, as Qt's events.
void reportAccessibilityChanges(std::span<const TAccessibleChange> changes);

}  // namespace vcl::qt
