#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;

/// The hint over the own robot at a locked gate: a key in the colour of the key that opens it, or a golden one for
/// a gate of VIP players. A gate adds it the first time it needs it and it stays on the robot.
class RobotAvatarLockedDoorBehavior final : public Behavior {
public:
    static constexpr const char* HINT_MODEL = "world.item.gate_key_indicator";
    static constexpr uint32_t VIP_COLOR = 0xFFC107;
    static constexpr double HINT_HEIGHT = 34;

    RobotAvatarLockedDoorBehavior();

    void ShowKey(uint32_t color);
    void ShowVip();
    void Hide();
    bool shown() const { return mShown; }
    uint32_t color() const { return mColor; }

protected:
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void show(uint32_t color);
    void tint();

    Ref<DynamicMesh> mHint;
    uint32_t mColor = 0;
    bool mShown = false;
    double mTurn = 0;
};

}  // namespace tl
