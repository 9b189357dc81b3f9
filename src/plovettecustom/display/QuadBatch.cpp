#include "plovettecustom/display/QuadBatch.h"

#include "base/NotBuiltYet.h"

namespace tl {

void QuadBatch::setQuadAlpha(int32_t /*quadIndex*/, double /*alpha*/) {
    NotBuiltYet("2D quad batches");
}

}  // namespace tl
