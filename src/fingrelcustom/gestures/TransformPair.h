#pragma once

namespace tl {

/// The turn and stretch of a pair of fingers between two moves, from the vector first-to-second finger before and
/// after the move.
struct TransformPair {
    double rotation = 0;
    double scale = 1;

    /// A pair whose fingers meet (a vector of no length) turns and stretches by nothing, instead of by NaN.
    static TransformPair Between(double referenceX, double referenceY, double currentX, double currentY);
};

}  // namespace tl
