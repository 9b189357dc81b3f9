#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class CustomPivot3D;
class LobbyInteractionTooltip;

/// The lobby's prize wheel: its node "roulette" spins by itself at intervals, fast at first and slowing down, and
/// when the own robot stands near it offers a button that opens the wheel of fortune.
class LobbyWheelWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr double FULL_SPIN_DEG = 360;
    static constexpr const char* WHEEL_NODE = "roulette";
    static constexpr const char* BUTTON_TEXT = "DIAMONDS_SHOP_SPECIALS_SPINNARO_BUTTON";
    static constexpr const char* WHEEL_LINK = "wheel_of_fortune";
    /// The spin starts at five times its speed and eases down to a tenth of it.
    static constexpr double START_FACTOR = 5;
    static constexpr double END_FACTOR = 0.1;
    static constexpr double EXTRA_SPIN_MS = 1000;
    static constexpr double BUTTON_HEIGHT = 38;

    LobbyWheelWorldItemBehavior();

    /// Whether the button may show: the wheel feature is on and no battle runs.
    bool IsTooltipAllowed() const;

    bool spinning() const { return mSpinning; }
    double spinSpeed() const { return mSpinSpeed; }
    const Ref<LobbyInteractionTooltip>& buttonTooltip() const { return mButton; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    /// A fresh spin speed: the turns and a random part of one more, over the eased time.
    double DrawSpinSpeed() const;
    void OnButton();

    int32_t mSpinDelay = 0;
    int32_t mSpinTime = 0;
    int32_t mRotations = 0;
    int32_t mRangeSquared = 0;
    int32_t mTimer = 0;
    bool mSpinning = false;
    double mSpinSpeed = 0;
    double mSpinStart = 0;
    Ref<Pivot3D> mTurningNode;
    Vec3 mAxis;
    Ref<LobbyInteractionTooltip> mButton;
    Ref<CustomPivot3D> mAnchor;
    Weak<RobotAvatar> mRobot;
};

}  // namespace tl
