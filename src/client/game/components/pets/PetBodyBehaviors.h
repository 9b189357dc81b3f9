#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class Arena;
class ChunkManager;
class PetAvatar;
struct Vec3;

/// Keeps a pet's scale record in step with its body, so that its shadow and its size effects see the size it has.
class PetAvatarScaleBehavior final : public Behavior {
public:
    PetAvatarScaleBehavior();

private:
    void OnUpdate(double time, double deltaTime) override;
};

/// Keeps the player's own pet on the ground: it steps up onto a block in its way, falls off a ledge and does not
/// jump when its owner does; it is in a jump while it falls. Another player's pet stands where its owner's game
/// put it, so there this only tells whether it is in the air.
class PetLandingBehavior final : public Behavior {
public:
    /// The fall's acceleration in world units per second squared, and the height above the ground below which a
    /// pet stands.
    static constexpr double GRAVITY = 900;
    static constexpr double STANDING_HEIGHT = 1;

    /// The world is the scene's when none is given.
    explicit PetLandingBehavior(const Ref<Arena>& arena = nullptr);

    /// The top of the highest solid cell at or below the cell of `at`, in world units; none: false. A block in the
    /// cell of the pet's feet is a step up.
    static bool GroundUnder(const ChunkManager& world, const Vec3& at, double& ground);

protected:
    void OnInitialize() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void land(PetAvatar& pet, double ground, double deltaTime);

    Weak<Arena> mArena;
    Weak<PetAvatar> mPet;
    bool mHasHeight = false;
    double mHeight = 0;
    double mFallSpeed = 0;
};

/// Tells a pet's other behaviours whether it is under the world's water, so that it swims and its social effects
/// take their under-water forms.
class PetUnderwaterBehavior final : public Behavior {
public:
    /// How deep the pet's feet are when it counts as under water: half a cell.
    static constexpr double SWIM_DEPTH = 8;

    explicit PetUnderwaterBehavior(const Ref<Arena>& arena = nullptr);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    Weak<Arena> mArena;
    Weak<PetAvatar> mPet;
};

}  // namespace tl
