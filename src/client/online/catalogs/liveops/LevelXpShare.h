#pragma once

#include <algorithm>

#include "base/Numbers.h"

namespace tl {

/// How far experience `xp` has come from one level's row to the next's, from 0 to at most 1: 1 without a next row, and
/// counted from no experience without a previous one. The rows are level rows of a catalogue, with their `Xp`.
template <class Row>
double XpShareBetween(double xp, const Row& previous, const Row& next) {
    if (!next) {
        return 1;
    }
    const double previousXp = previous ? previous->Xp : 0;
    const int32_t span = ToInt32(next->Xp - previousXp);
    const int32_t into = ToInt32(xp - previousXp);
    return std::min(1.0, static_cast<double>(into) / span);
}

}  // namespace tl
