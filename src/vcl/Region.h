// Areas made of rectangles, for working out what a paint must cover.
#pragma once

#include "Types.h"

#include <vector>

namespace vcl {

// The parts of `area` outside `cut`, as rectangles that do not overlap.
std::vector<TBounds> subtract(const std::vector<TBounds>& area, const TBounds& cut);

}  // namespace vcl
