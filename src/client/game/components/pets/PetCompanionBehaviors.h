#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;
class RobotAvatar;

/// Lets a pet ride along on a disc while its owner's robot flies: the disc comes with the robot's flying behaviour
/// and goes with it.
class PetWatcherBehavior final : public Behavior {
public:
    explicit PetWatcherBehavior(const Ref<RobotAvatar>& owner);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void onOwnerBehaviorChanged(const Ref<Behavior>& behavior, bool added);

    Weak<RobotAvatar> mOwner;
    bool mListening = false;
};

/// A pet riding a disc above its flying owner.
class PetFlyingDiscBehavior final : public Behavior {
public:
    /// How far above the owner's position the disc carries the pet.
    static constexpr double RIDE_HEIGHT = 8;

    explicit PetFlyingDiscBehavior(const Ref<Behavior>& flying);

    /// Sets the pet down beside its owner; the pet follows on foot again.
    void RemovePetFromDisc();
    bool riding() const { return mRiding; }

private:
    void OnUpdate(double time, double deltaTime) override;

    Weak<Behavior> mFlying;
    bool mRiding = true;
};

/// Now and then a pet makes the sound of its kind.
class PetSoundBehavior final : public Behavior {
public:
    static constexpr int32_t SOUND_DELAY_MS = 6000;
    static constexpr int32_t SOUND_DELAY_RANDOM_MS = 6000;
    static constexpr double SOUND_RADIUS = 120;

    PetSoundBehavior();

protected:
    void OnInitialize() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void newDelay();

    int32_t mDelay = 0;
};

/// Watches the own pet's needs, which the room sets; the needs are the pets mode's, which this build does not run.
class PetNeedCheckerBehavior final : public Behavior {
public:
    PetNeedCheckerBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
};

/// The tag over a pet that shows what it needs.
class PetNeedsTooltipBehavior final : public Behavior {
public:
    PetNeedsTooltipBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
};

}  // namespace tl
