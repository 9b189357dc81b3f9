#pragma once

#include "base/math/Vec3.h"
#include "client/game/scenes/game/states/GameSceneBaseState.h"

namespace tl {

class RobotAvatar;

/// Between rounds: the camera turns slowly high over the world, every robot is parked out of sight with its
/// input and interpolation off, the interface is hidden and the countdown to the next round shows.
class GameSceneLimboState : public GameSceneBaseState {
public:
    static constexpr double COUNTDOWN_DELAY = 1000;
    static constexpr double PARKING_HEIGHT = 10000;
    /// Where robots are parked when the world gives no middle.
    static constexpr double FALLBACK_PARKING_X = 1000;
    static constexpr double FALLBACK_PARKING_Z = 1000;

    using GameSceneBaseState::GameSceneBaseState;

    /// The parking point over a look point: half a grid cell beside it in x and z, high above; the fallback when
    /// either of its x and z is not a number.
    static Vec3 ParkingPointFor(const Vec3& lookPoint, double gridSize);

    const Vec3& lookPoint() const { return mLookPoint; }

protected:
    void OnEnter() override;
    void OnExit() override;
    /// The point the limbo camera turns about: the middle of the world at height 0.
    virtual void GetLimboCameraPosition(Vec3& out);

private:
    Vec3 parkingPoint() const;
    static void park(RobotAvatar& robot, const Vec3& at);

    Vec3 mLookPoint;
};

}  // namespace tl
