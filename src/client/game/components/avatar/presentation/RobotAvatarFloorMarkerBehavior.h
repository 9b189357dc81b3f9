#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class FloorCircleMesh;
class RobotAvatar;

/// A ring on the floor around a robot, shown while another playing robot stands within its reach and for 5 s after
/// the last has left: the reach of a ring skill. It grows in and shrinks out.
class RobotAvatarFloorMarkerBehavior : public Behavior {
public:
    static constexpr double IN_DURATION = 300;
    static constexpr double OUT_DURATION = 200;
    static constexpr double DEFAULT_MIN_SCALE = 0.1;
    static constexpr double DEFAULT_SCALE = 1;
    static constexpr double IDLE_DURATION = 5000;
    static constexpr int32_t STATE_IN = 0;
    static constexpr int32_t STATE_IDLE = 1;
    static constexpr int32_t STATE_OUT = 2;
    static constexpr int32_t STATE_HIDDEN = 3;

    RobotAvatarFloorMarkerBehavior(int32_t size, const std::string& modelId, uint32_t color, int32_t type);

    void Show();
    void Hide(bool force = false);

    int32_t state() const { return mState; }
    int32_t rangeSquared() const { return mRangeSquared; }
    const Ref<FloorCircleMesh>& ring() const { return mRing; }

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    static constexpr int32_t RANGE_FACTOR = 32;

    bool someoneInRange(const RobotAvatar& owner) const;
    void changeState(int32_t state);

    Ref<FloorCircleMesh> mRing;
    Weak<RobotAvatar> mOwner;
    const std::vector<Ref<RobotAvatar>>* mRoster = nullptr;
    Weak<Object> mRosterOwner;
    int32_t mRangeSquared;
    int32_t mState = STATE_HIDDEN;
    double mStateStartTime = 0;
    double mStateStartScale = 0;
    double mLastUpdateTime = 0;
};

/// The ring of the circle of damage skill (type 4): red.
class RobotAvatarCircleOfDamageBehavior final : public RobotAvatarFloorMarkerBehavior {
public:
    static constexpr const char* MESH_ID = "mesh.circle_selector";
    static constexpr uint32_t COLOR = 0xFF0000;
    explicit RobotAvatarCircleOfDamageBehavior(int32_t size);
};

/// The ring of the circle of virus skill (type 9): yellow.
class RobotAvatarCircleOfVirusBehavior final : public RobotAvatarFloorMarkerBehavior {
public:
    static constexpr const char* MESH_ID = "mesh.virus_circle";
    static constexpr uint32_t COLOR = 0xFFFF00;
    explicit RobotAvatarCircleOfVirusBehavior(int32_t size);
};

}  // namespace tl
