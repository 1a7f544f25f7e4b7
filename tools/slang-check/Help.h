// The checker's --help text: what it checks, what each verdict and cause
// means and how a keeper fixes it.
#pragma once

#include <ostream>

namespace slangcheck {

void writeHelp(std::ostream& out);

}  // namespace slangcheck
