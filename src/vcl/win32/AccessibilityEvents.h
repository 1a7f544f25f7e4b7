// What changed for screen readers, told to them as WinEvents: on the
// surface's client object for a drawn control, by its child ID; on the
// window's own object for a form.
#pragma once

#include "../Accessibility.h"

#include <span>

namespace vcl::win32 {

void announceAccessibilityChanges(std::span<const TAccessibleChange> changes);

}  // namespace vcl::win32
