#include "Region.h"

namespace vcl {

std::vector<TBounds> subtract(const std::vector<TBounds>& area, const TBounds& cut) {
    std::vector<TBounds> rest;
    for (const TBounds& part : area) {
        const TBounds shared = intersection(part, cut);
        if (shared.Empty()) {
            rest.push_back(part);
            continue;
        }
        // What lies above and below the shared part across the whole width,
        // then left and right of it beside it.
        const TBounds pieces[] = {
            {part.Left, part.Top, part.Width, shared.Top - part.Top},
            {part.Left, shared.Bottom(), part.Width, part.Bottom() - shared.Bottom()},
            {part.Left, shared.Top, shared.Left - part.Left, shared.Height},
            {shared.Right(), shared.Top, part.Right() - shared.Right(), shared.Height},
        };
        for (const TBounds& piece : pieces)
            if (!piece.Empty()) rest.push_back(piece);
    }
    return rest;
}

}  // namespace vcl
