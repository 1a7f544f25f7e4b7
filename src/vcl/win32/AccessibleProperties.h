// The framework's roles and states in Microsoft Active Accessibility's terms.
#pragma once

#include "../Accessibility.h"

#include "WindowsApi.h"

namespace vcl::win32 {

// A ROLE_SYSTEM_ value. A form's or panel's is the role of its client area:
// the frame around it is the window's own object.
long msaaRole(TAccessibleRole role);

// STATE_SYSTEM_ bits: hidden is invisible, covered is off screen, disabled
// is unavailable.
long msaaState(const TAccessibleState& state);

}  // namespace vcl::win32
