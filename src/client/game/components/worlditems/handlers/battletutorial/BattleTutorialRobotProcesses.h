#pragma once

#include <cstdint>
#include <vector>

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Behavior;
class Pivot3D;
class RobotAvatar;
class WorldItemBehavior;

/// Wakes Duckie: she starts walking after the player's robot, or shooting at it.
class BattleTutorialProcessActivateDuckie final : public BaseEnqueableProcess {
public:
    BattleTutorialProcessActivateDuckie(bool moving, bool shooting);

protected:
    void onExecute() override;

private:
    bool mMoving;
    bool mShooting;
};

/// The guide stops looking at the player and runs round her walk nodes.
class BattleTutorialProcessAnchorRun final : public BaseEnqueableProcess {
public:
    explicit BattleTutorialProcessAnchorRun(const Ref<RobotAvatar>& guide);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mGuide;
};

/// The guide stops running, and her health is whole again.
class BattleTutorialProcessAnchorStop final : public BaseEnqueableProcess {
public:
    explicit BattleTutorialProcessAnchorStop(const Ref<RobotAvatar>& guide);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mGuide;
};

/// A landing burst on a robot, the squash of a jump block's launch.
class BattleTutorialProcressCrashLanding final : public BaseEnqueableProcess {
public:
    static constexpr double SIZE = 1;
    static constexpr const char* LANDING_PARTICLE = "spawn_effect_01";

    explicit BattleTutorialProcressCrashLanding(const Ref<RobotAvatar>& robot);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

/// Scales a node linearly from one scale to another over a time; the last update sets the end scale exactly.
class BattleTutorialProcessScalePivot final : public BaseEnqueableProcess {
public:
    BattleTutorialProcessScalePivot(const Ref<Pivot3D>& node, const Vec3& startScale, const Vec3& endScale,
                                    int32_t duration);
    void Update(double time, double deltaTime) override;
    void dispose() override;

private:
    Ref<Pivot3D> mNode;
    Vec3 mStart;
    Vec3 mEnd;
    int32_t mDuration;
    double mStartTime = -1;
};

/// Makes computer-controlled robots of an NPC type on every world item of an id and registers each under a
/// world-item catalogue id. The first number is the wait in ms between two spawns; the step ends with the last.
class BattleTutorialProcessSpawnTargets final : public BaseEnqueableProcess {
public:
    BattleTutorialProcessSpawnTargets(int32_t spawnInterval, int32_t npcType, int32_t spotId, int32_t catalogId);
    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void spawnNext();

    std::vector<Ref<Behavior>> mSpots;
    size_t mNext = 0;
    int32_t mTimer = 0;
    int32_t mSpawnInterval;
    int32_t mNpcType;
    int32_t mSpotId;
    int32_t mCatalogId;
};

/// Duckie's entrance: she drops 200 units onto her spot in 600 ms and lands with a burst.
class BattleTutorialProcessIntroduceDuckie final : public BaseEnqueableProcess {
public:
    static constexpr double DROP_HEIGHT = 200;
    static constexpr double DROP_TIME = 600;
    static constexpr double LANDING_SHAKE = 2;
    static constexpr double LANDING_SHAKE_TIME = 300;

    explicit BattleTutorialProcessIntroduceDuckie(const Ref<WorldItemBehavior>& spot);
    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void land();

    Ref<WorldItemBehavior> mSpot;
    Ref<RobotAvatar> mDuck;
    Vec3 mLanding;
    double mElapsed = 0;
};

/// The guide fires one shot at the player's robot; it hurts nobody, and the step ends when it has flown.
class BattleTutorialProcessShootAt final : public BaseEnqueableProcess {
public:
    static constexpr int32_t FLIGHT_TIME = 500;
    static constexpr int32_t WEAPON_SKIN = 2100;

    BattleTutorialProcessShootAt(const Ref<RobotAvatar>& shooter, const Ref<RobotAvatar>& target);
    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mShooter;
    Ref<RobotAvatar> mTarget;
    int32_t mTimer = FLIGHT_TIME;
};

/// The player's robot blasted for show: an explosion and a strong shake; it stays in the scene.
class BattleTutorialProcessFakeDeath final : public BaseEnqueableProcess {
public:
    static constexpr int32_t DURATION = 600;
    static constexpr double SHAKE_AMOUNT = 5;
    static constexpr double SHAKE_TIME = 300;

    explicit BattleTutorialProcessFakeDeath(const Ref<RobotAvatar>& robot);
    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
    int32_t mTimer = DURATION;
};

/// Turns the guide into a target: her training shield goes, so hits lower her health and her blast is reported.
class BattleTutorialProcessActivateVuve final : public BaseEnqueableProcess {
public:
    BattleTutorialProcessActivateVuve(const Ref<RobotAvatar>& player, const Ref<RobotAvatar>& guide);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mPlayer;
    Ref<RobotAvatar> mGuide;
};

}  // namespace tl
