#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicSprite;
class VoxelConfig;

/// The lava on the mining HUD's depth gauge: its mark rises and falls with the lava's surface, and the gauge's frame
/// flashes red while a surge is on.
class MiniMapDisplayer final : public virtual Object {
public:
    static constexpr const char* FRAME = "depth_container_outer_frame";
    static constexpr const char* LAVA_MARK = "depth_container_lava_surges";
    static constexpr uint32_t FRAME_COLOR = 0xFFFFFF;
    static constexpr uint32_t FLASH_COLOR = 0xFF0000;
    /// The lava warning's blink period.
    static constexpr double LAVA_INTERVAL = 200;

    /// `fogY` is the gauge's layout y of depth 0 and `deepScale` its pixels per cell of depth; a HUD without the
    /// gauge's parts keeps only the state.
    MiniMapDisplayer(const Ref<DynamicSprite>& hud, const VoxelConfig& config, double fogY, double deepScale);

    void StartLava();
    void StopLava();
    void OnUpdate(double time);
    /// Moves the lava's mark to a world height, in world units above the mine's floor.
    void UpdateLavaLevel(double worldHeight);

    bool flashing() const { return mFlashing; }
    uint32_t frameColor() const { return mFrameColor; }

private:
    void colourFrame(uint32_t color);

    Ref<DisplayObject> mFrame;
    Ref<DisplayObject> mLavaMark;
    int32_t mWorldHeight;
    int32_t mChunkSize;
    double mGrid;
    double mFogY;
    double mDeepScale;
    double mGaugeBottom;
    bool mFlashing = false;
    double mLastFlip = 0;
    uint32_t mFrameColor = FRAME_COLOR;
};

}  // namespace tl
