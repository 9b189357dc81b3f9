#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class IParticleRenderer;

/// A flame thrower on a face of a block. In a room it burns and stops as the server says (the damage is the
/// server's); in test play it runs its own cycle: it burns "chargetime" ms and pauses "fireduration" ms, the
/// fade-out included. The two names are swapped against their meaning, and worlds rely on it.
class FireEmitterWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t PARTICLE_STATE_IDLE = 0;
    static constexpr int32_t PARTICLE_STATE_FADE_OUT = 1;
    static constexpr int32_t PARTICLE_STATE_FIRING = 2;
    static constexpr int32_t ACTION_ID_START = 0;
    static constexpr int32_t ACTION_ID_HIT = 1;
    static constexpr int32_t ACTION_ID_STOP = 2;
    static constexpr const char* FIRING_EFFECT = "flame_effect_no_world_positions";
    static constexpr const char* ENDING_EFFECT = "flame_effect_ending_no_world_positions";
    static constexpr double MAX_TEST_START_MS = 5000;

    FireEmitterWorldItemBehavior();

    void ApplyAction(ByteArray& bytes) override;
    void Reset() override;

    int32_t particleState() const { return mParticleState; }
    /// The outward normal of the face that the item was placed on.
    const Vec3& direction() const { return mCurrentDir; }
    double testTime() const { return mTestTime; }
    void setTestTime(double value) { mTestTime = value; }

    /// The outward normal of a face bit (2 left, 4 right, 8 back, 16 front, 32 top, 64 bottom); none for 0.
    static Vec3 NormalOfFace(int32_t face);

protected:
    void OnInitialize() override;
    void StartClientTestMode() override;
    void StopClientTestMode() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    void SetParticleState(int32_t state);
    void StartFiring();
    void StopFiring();
    void RemoveEffect();
    bool EffectEnded() const;

    int32_t mParticleState = -1;
    Ref<IParticleRenderer> mCurrentParticleRenderer;
    Vec3 mCurrentDir;
    double mTestTime = 0;
};

}  // namespace tl
