#pragma once

#include <string_view>

#include "base/GenericPool.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"

namespace tl {

/// One hit-side mark: a red arc round the middle of the screen on the side the hit came from, which flares up,
/// holds and fades over 800 ms.
class BattleDamageCircleImage final : public DynamicImage, public IPoolable {
public:
    static constexpr const char* ARC_PICTURE = "battle_hit_side_arc";
    static constexpr double SIZE = 360;
    static constexpr double DURATION = 800;
    static constexpr double FADE_IN = 120;
    static constexpr double FADE_OUT = 380;

    BattleDamageCircleImage();
    void OnConstructed() override;

    /// Turns to the angle (radians, 0 straight ahead, growing clockwise on screen) and starts the mark.
    void Show(double angle);
    /// Advances the mark; false once it has ended.
    bool Update(double time, double deltaTime);
    bool ended() const { return mElapsed >= DURATION; }
    /// The mark's opacity after `elapsed` ms.
    static double AlphaAt(double elapsed);

    void initialize() override;
    void release() override;
    std::string_view getClass() const override { return "BattleDamageCircleImage"; }

private:
    double mElapsed = DURATION;
};

}  // namespace tl
