#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class DisplayObject;

/// One unit of a segmented bar: lit or out, popping in with a little overshoot, sinking out, and flashing white
/// when a hit takes less than a unit. Its animations run on the deltas its bar passes to `Update`.
class UnitBasedProgressBarItemDisplayer final : public virtual Object {
public:
    static constexpr double APPEAR_MS = 220;
    static constexpr double DISAPPEAR_MS = 260;
    static constexpr double FLASH_MS = 180;
    static constexpr double APPEAR_OVERSHOOT = 0.3;
    static constexpr double OUT_SCALE = 0.4;

    /// The unit starts lit.
    explicit UnitBasedProgressBarItemDisplayer(const Ref<DisplayObject>& unit);

    /// Lit at once, in the colour (0xRRGGBB).
    void Reset(uint32_t color);
    void setVisible(bool value);
    /// Into its lit state; on a lit unit, a flash.
    void Appear();
    void Disappear();
    void ChangeColor(uint32_t color);
    bool available() const { return mAvailable; }
    void Update(double time, double deltaTime);
    void Dispose();

    const Ref<DisplayObject>& unit() const { return mUnit; }
    uint32_t color() const { return mColor; }
    bool isAnimating() const { return mAnimation != Animation::None; }

private:
    enum class Animation { None, Appear, Disappear, Flash };

    void start(Animation animation);
    void applyLook();
    void placeAtScale(double scale);

    Ref<DisplayObject> mUnit;
    double mHomeX = 0;
    double mHomeY = 0;
    double mWidth = 0;
    double mHeight = 0;
    uint32_t mColor = 0xFFFFFF;
    bool mAvailable = true;
    Animation mAnimation = Animation::None;
    double mElapsed = 0;
};

}  // namespace tl
