#include "client/game/scenes/mining/ui/MiniMapDisplayer.h"

#include <algorithm>

#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/config/VoxelConfig.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

/// The lava's mark keeps a sliver on the gauge when the lava rests at the floor.
constexpr double LAVA_MARK_MIN_HEIGHT = 6;

}  // namespace

MiniMapDisplayer::MiniMapDisplayer(const Ref<DynamicSprite>& hud, const VoxelConfig& config, double fogY,
                                   double deepScale)
    : mWorldHeight(config.pVoxelsPerHeight), mChunkSize(config.pChunkSize), mGrid(config.pGridSize), mFogY(fogY),
      mDeepScale(deepScale) {
    if (hud) {
        mFrame = hud->GetComponentByName<DisplayObject>(FRAME);
        mLavaMark = hud->GetComponentByName<DisplayObject>(LAVA_MARK);
    }
    mGaugeBottom = mLavaMark ? mLavaMark->y() + mLavaMark->height() : 0;
    colourFrame(FRAME_COLOR);
}

void MiniMapDisplayer::StartLava() {
    // The first flash comes a blink period after the surge begins, not at the next frame.
    mFlashing = true;
    mLastFlip = DeltaTime::GetTime();
}

void MiniMapDisplayer::StopLava() {
    mFlashing = false;
    colourFrame(FRAME_COLOR);
}

void MiniMapDisplayer::OnUpdate(double time) {
    if (!mFlashing || time - mLastFlip <= LAVA_INTERVAL) {
        return;
    }
    mLastFlip = time;
    colourFrame(mFrameColor == FRAME_COLOR ? FLASH_COLOR : FRAME_COLOR);
}

void MiniMapDisplayer::UpdateLavaLevel(double worldHeight) {
    if (!mLavaMark || mGrid <= 0) {
        return;
    }
    // The gauge runs from the top chunk layer's bottom (depth 0) down to the mine's floor.
    const double deepest = mWorldHeight - mChunkSize;
    const double depth = std::clamp(deepest - worldHeight / mGrid, 0.0, deepest);
    const double top = std::min(mFogY + depth * mDeepScale, mGaugeBottom - LAVA_MARK_MIN_HEIGHT);
    mLavaMark->setY(top);
    mLavaMark->setHeight(mGaugeBottom - top);
}

void MiniMapDisplayer::colourFrame(uint32_t color) {
    mFrameColor = color;
    if (mFrame) {
        mFrame->setColor(color);
    }
}

}  // namespace tl
