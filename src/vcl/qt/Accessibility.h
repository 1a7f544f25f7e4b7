// What screen readers see of the framework's windows. A surface lists its
// drawn controls, which have no widget of their own, before its child
// windows; changes reach the screen reader once the handler that made them
// has returned, so no intermediate state is ever announced.
#pragma once

namespace vcl::qt {

// Called once the toolkit exists and before any window is built: Qt keeps the
// first interface it makes for a widget.
void installAccessibility();

// Held while an event handler runs. When the outermost one ends, and whenever
// the event loop waits (a handler's modal window or failure report included),
// what changed since the last report is reported: names, texts, and whether
// drawn controls are showing.
class AccessibilityBatch {
public:
    AccessibilityBatch();
    ~AccessibilityBatch();
    AccessibilityBatch(const AccessibilityBatch&) = delete;
    AccessibilityBatch& operator=(const AccessibilityBatch&) = delete;
};

}  // namespace vcl::qt
