/*
 * Sends the tween's value to one quad of a batch, capped at 1 so that an overshooting curve can't
 * exceed full alpha; without a batch it writes nothing.
 */
#include "client/utils/tween/TweenQuadAlpha.h"

#include <algorithm>

#include "plovettecustom/display/QuadBatch.h"

namespace tl {

Ref<TweenQuadAlpha> TweenQuadAlpha::SetQuad(const Ref<QuadBatch>& batch, int32_t index) {
    mBatch = batch;
    mIndex = index;
    return Ref<TweenQuadAlpha>(this);
}

void TweenQuadAlpha::Transform(Object& /*target*/, double value) {
    if (mBatch) {
        mBatch->setQuadAlpha(mIndex, std::min(value, 1.0));
    }
}

}  // namespace tl
