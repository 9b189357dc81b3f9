/*
 * Compares two finger vectors by angle and length; from (100, 0) to (0, 200) is a quarter turn and
 * a scale of 2.
 */
#include "fingrelcustom/gestures/TransformPair.h"

#include <cmath>

#include "base/math/FastMath.h"

namespace tl {

TransformPair TransformPair::Between(double referenceX, double referenceY, double currentX, double currentY) {
    const double referenceLength = std::hypot(referenceX, referenceY);
    const double currentLength = std::hypot(currentX, currentY);
    TransformPair pair;
    // The default pair, rotation 0 and scale 1, means no change.
    if (referenceLength == 0 || currentLength == 0) {
        return pair;
    }
    pair.rotation = FastMath::Atan2(currentY, currentX) - FastMath::Atan2(referenceY, referenceX);
    pair.scale = currentLength / referenceLength;
    return pair;
}

}  // namespace tl
