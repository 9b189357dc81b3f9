#pragma once

#include "client/utils/tween/TweenBase.h"

namespace tl {

class QuadBatch;

/// Fades one quad of a quad batch (`QuadBatch::setQuadAlpha`); the batch is also given as the tween's target,
/// so that the tween has one, but the target itself is not written.
class TweenQuadAlpha final : public TweenBase {
public:
    static Ref<TweenQuadAlpha> Create() { return New<TweenQuadAlpha>(); }

    Ref<TweenQuadAlpha> SetQuad(const Ref<QuadBatch>& batch, int32_t index);

protected:
    void Transform(Object& target, double value) override;

private:
    Ref<QuadBatch> mBatch;
    int32_t mIndex = 0;
};

}  // namespace tl
