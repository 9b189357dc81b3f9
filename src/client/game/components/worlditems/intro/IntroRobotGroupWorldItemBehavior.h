#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class Arena;
class GameObject;
class ProcessQueue;
class RobotAvatar;

/// A pair of characters' robots that an item of the intro world holds: once the intro starts them they play their
/// loop scene over and over, and the first time the own robot comes near they play their active scene once (they
/// turn to the player and greet them by name) before going back to the loop. The robots belong to no roster: the
/// group updates them itself.
class IntroRobotGroupWorldItemBehavior : public WorldItemTriggeredBehavior {
public:
    static constexpr double DEFAULT_DISTANCE = 32;
    /// How far in front of the item, along z, the robots stand.
    static constexpr double FORWARD = 32;

    IntroRobotGroupWorldItemBehavior(int32_t type, int32_t firstType, int32_t secondType,
                                     double distanceBetween = DEFAULT_DISTANCE);

    /// Starts the loop scene once both robots are ready; nothing while a robot is missing.
    void Start();
    /// Stops both scenes where they are; the robots stay.
    void Stop();

    const Ref<RobotAvatar>& robot_01() const { return mRobot01; }
    const Ref<RobotAvatar>& robot_02() const { return mRobot02; }
    bool looping() const { return static_cast<bool>(mLoopQueue); }
    bool playingActiveScene() const { return static_cast<bool>(mActiveQueue); }

    /// Every group of a world, on its items and on the items below them.
    static std::vector<Ref<IntroRobotGroupWorldItemBehavior>> GroupsOf(const Arena& arena);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    void OnTrigger() final;

    /// Makes both robots and sets them at their places; the blasters turn them to each other as well.
    virtual void CreateRobots();
    /// Fills a fresh queue with the steps of one round of the loop.
    virtual void RegisterLoopProcess(ProcessQueue& /*queue*/) {}
    /// Fills a queue with the steps of the scene played when the own robot first comes near.
    virtual void RegisterActiveProcess(ProcessQueue& /*queue*/) {}

    /// The item's own cell.
    int32_t gridX() const;
    int32_t gridY() const;
    int32_t gridZ() const;
    /// The item's centre, where the robots turn to.
    Vec3 centre() const { return Vec3(pWorldX, pWorldY, pWorldZ); }
    /// The own robot, or null.
    Ref<RobotAvatar> mainUserRobot() const { return mMainUserRobot.lock(); }
    /// The signed-in player's name, escaped for markup, for the greetings.
    static std::string EscapedUserName();
    bool bothRobots() const { return mRobot01 && mRobot02; }

    Ref<RobotAvatar> mRobot01;
    Ref<RobotAvatar> mRobot02;

private:
    /// One robot of the pair, at the side `side` (+1 or -1) of the item, facing its centre; null when its robot file
    /// is not loaded.
    Ref<RobotAvatar> makeRobot(int32_t npcType, double side) const;
    void onRobotReady(Ref<GameObject> robot);
    void startLoop();
    void onLoopEnded();
    void onActiveEnded();
    void disposeLoop();
    void disposeActive();

    int32_t mFirstType;
    int32_t mSecondType;
    double mDistanceBetween;
    Ref<ProcessQueue> mLoopQueue;
    Ref<ProcessQueue> mActiveQueue;
    /// The loop waits for the robots' chassis.
    bool mWaitingToLoop = false;
};

/// Two builders stack three blocks, clear them, and place a small prefab instead.
class IntroBuildersGroupWorldItemBehavior final : public IntroRobotGroupWorldItemBehavior {
public:
    static constexpr int32_t VIDOR = 8;
    static constexpr int32_t HARVALD = 3;
    static constexpr int32_t BLOCK_TILE = 10;
    static constexpr int32_t COLOR_0 = 0xFF0000;
    static constexpr int32_t COLOR_1 = 0xFF00FF;
    static constexpr int32_t COLOR_2 = 0x0FFF00;
    static constexpr const char* PREFAB = "world_prefab_09";
    static constexpr double BLOCK_WAIT_MS = 150;

    IntroBuildersGroupWorldItemBehavior();

protected:
    void RegisterLoopProcess(ProcessQueue& queue) override;
    void RegisterActiveProcess(ProcessQueue& queue) override;
};

/// Two blasters: one shoots the other, who explodes and comes back, over and over.
class IntroBlastersGroupWorldItemBehavior final : public IntroRobotGroupWorldItemBehavior {
public:
    static constexpr int32_t VUVE = 0;
    static constexpr int32_t VIRED = 5;
    static constexpr int32_t EXPRESSION_LAUGH = 2;
    static constexpr double RESPAWN_MS = 2000;

    IntroBlastersGroupWorldItemBehavior();

protected:
    void CreateRobots() override;
    void RegisterLoopProcess(ProcessQueue& queue) override;
    void RegisterActiveProcess(ProcessQueue& queue) override;
};

}  // namespace tl
