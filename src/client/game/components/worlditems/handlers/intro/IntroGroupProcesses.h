#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ChunkManager;
class PrefabComposition;
class Projectile;
class RobotAvatar;

/// Places a block of a tile and a colour at a cell of the running scene's world, popping in as an edit does, and
/// goes on at once.
class IntroProcessAddVoxel final : public BaseEnqueableProcess {
public:
    IntroProcessAddVoxel(int32_t tileId, int32_t color, int32_t x, int32_t y, int32_t z);

protected:
    void onExecute() override;

private:
    int32_t mTileId;
    int32_t mColor;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// Takes the block at a cell of the running scene's world away, shrinking as an edit does, and goes on at once; an
/// empty cell stays empty.
class IntroProcessRemoveVoxel final : public BaseEnqueableProcess {
public:
    IntroProcessRemoveVoxel(int32_t x, int32_t y, int32_t z);

protected:
    void onExecute() override;

private:
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// Drops a prefab of the pack, the byte-array resource "world.prefab." followed by its id, into the running scene's
/// world at a cell, and goes on at once. A prefab whose data is not loaded places nothing.
class IntroProcessAddPrefab final : public BaseEnqueableProcess {
public:
    static constexpr const char* RESOURCE_PREFIX = "world.prefab.";

    IntroProcessAddPrefab(std::string prefabId, int32_t x, int32_t y, int32_t z);

    /// The prefab of that id, read once from its loaded resource and kept; null while it is not loaded.
    static std::shared_ptr<PrefabComposition> Prefab(const std::string& prefabId);

protected:
    void onExecute() override;

private:
    std::string mPrefabId;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// Takes a prefab away from a cell of the running scene's world, and goes on at once: only the cells that still
/// hold the prefab's own block are emptied, so a prefab that is not there leaves other blocks where they are.
class IntroProcessRemovePrefab final : public BaseEnqueableProcess {
public:
    IntroProcessRemovePrefab(std::string prefabId, int32_t x, int32_t y, int32_t z);

    /// Empties the cells of `prefab` placed at the cell that hold its block; answers how many it emptied.
    static int32_t RemoveWhereStanding(ChunkManager& chunks, const PrefabComposition& prefab, int32_t x, int32_t y,
                                       int32_t z);

protected:
    void onExecute() override;

private:
    std::string mPrefabId;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
};

/// A robot fires a shot of its weapon's bullet (the blaster's when it has none) from its hit centre at a point,
/// straight and at a fixed speed; the step ends when the shot arrives there, with its explosion.
class IntroProcessProjectile final : public BaseEnqueableProcess {
public:
    /// Units per second.
    static constexpr double SPEED = 600;
    /// Shots are drawn from this height above the robot's and the target's feet.
    static constexpr double HIT_CENTRE_RISE = 16;
    static constexpr const char* FALLBACK_BULLET = "bullet_blaster";

    IntroProcessProjectile(const Ref<RobotAvatar>& robot, double x, double y, double z);

    void Update(double time, double deltaTime) override;
    void dispose() override;

    /// How long a shot takes from one point to another, in ms.
    static double FlightTime(const Vec3& from, const Vec3& to);

protected:
    void onExecute() override;

private:
    void arrive();

    Ref<RobotAvatar> mRobot;
    Vec3 mTarget;
    Ref<Projectile> mShot;
    double mRemaining = 0;
    bool mFlying = false;
};

/// A robot explodes: the explosion and its sound at its hit centre, and the robot is gone from view. Goes on at
/// once.
class IntroProcessExplodeRobot final : public BaseEnqueableProcess {
public:
    static constexpr const char* EFFECT = "explosion_effect";

    explicit IntroProcessExplodeRobot(const Ref<RobotAvatar>& robot);

protected:
    void onExecute() override;

private:
    Ref<RobotAvatar> mRobot;
};

/// Brings a robot back into view with the spawn effect, after a wait of `time` ms (none by default); a robot already
/// in view stays in view.
class IntroProcessSpawnRobot final : public BaseEnqueableProcess {
public:
    static constexpr const char* EFFECT = "spawn_effect_01";

    explicit IntroProcessSpawnRobot(const Ref<RobotAvatar>& robot, double time = 0);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void appear();

    Ref<RobotAvatar> mRobot;
    double mRemaining;
    bool mWaiting = false;
};

}  // namespace tl
