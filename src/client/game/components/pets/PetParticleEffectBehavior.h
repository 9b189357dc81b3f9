#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;
class PetAvatar;

/// A pet's one-off celebration: catalogue particle effects at once and, for a level, a ground ring that grows
/// after a pause; it removes itself once the effects have run.
class PetParticleEffectBehavior : public Behavior {
public:
    static constexpr int32_t RING_DELAY_MS = 3500;
    static constexpr int32_t RING_LAYER = 60;
    static constexpr double RING_PHASE_PER_MS = 0.005;
    static constexpr double RING_SCALE = 0.85;

    PetParticleEffectBehavior(bool showGroundCircle, std::string base, int32_t count);

    bool showing() const { return mShowing; }
    int32_t duration() const { return mDuration; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void removeRing();

    bool mShowGroundCircle;
    std::string mBase;
    int32_t mCount;
    int32_t mDuration = 0;
    double mRingDelay = RING_DELAY_MS;
    double mRingPhase;
    Ref<DynamicMesh> mRing;
    bool mShowing = false;
    Weak<PetAvatar> mPet;
};

/// The celebration of a need that the room saw fulfilled.
class PetParticleEffectNeedFulfilledBehavior final : public PetParticleEffectBehavior {
public:
    PetParticleEffectNeedFulfilledBehavior();
};

/// The celebration of a level gained, with its ground ring.
class PetParticleEffectLevelUpBehavior final : public PetParticleEffectBehavior {
public:
    PetParticleEffectLevelUpBehavior();
};

}  // namespace tl
