#pragma once

#include <string>

#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class IParticleRenderer;
class Pivot3D;
class Sound3D;

/// A placed item that plays the party's song around it while it stands: the birthday cake and the disco ball.
class ZozozaVadmMusicObjectBehavior final : public ZozozaVadmBaseBehavior {
public:
    /// How far the song carries, in world units: a few cells round the item.
    static constexpr double SONG_RADIUS = 160;

    explicit ZozozaVadmMusicObjectBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    const Ref<Sound3D>& song() const { return mSong; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    Ref<Sound3D> mSong;
};

/// A disco ball: its ball ("ball") turns and its lights ("lights") sweep round the other way, and sparkles fall
/// from it, while it stands.
class ZozozaVadmDiscoBallBehavior final : public ZozozaVadmBaseBehavior {
public:
    static constexpr const char* BALL_PART = "ball";
    static constexpr const char* LIGHTS_PART = "lights";
    static constexpr const char* SPARKLES_PARTICLE = "sparkles";
    /// Degrees a millisecond: the ball turns once in three seconds, the lights twice as fast the other way.
    static constexpr double BALL_TURN_PER_MS = 0.12;
    static constexpr double LIGHTS_TURN_PER_MS = -0.24;

    explicit ZozozaVadmDiscoBallBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    const Ref<Pivot3D>& ball() const { return mBall; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    Ref<Pivot3D> mBall;
    Ref<Pivot3D> mLights;
    Ref<IParticleRenderer> mSparkles;
};

/// A confetti popper: when it is put down it pops with a bang, and confetti rains round it while it stands.
class ZozozaVadmConfettiBehavior final : public ZozozaVadmBaseBehavior {
public:
    static constexpr const char* CONFETTI_PARTICLE = "confetti";
    static constexpr double POP_RADIUS = 128;
    /// The confetti bursts from this high over the popper's foot.
    static constexpr double BURST_HEIGHT = 12;

    explicit ZozozaVadmConfettiBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    Ref<IParticleRenderer> mConfetti;
};

/// A placed item that plays a looping sound and shows a particle effect, both named by its catalogue item: the
/// party horn and its notes.
class ZozozaVadmEffectSoundBehavior final : public ZozozaVadmBaseBehavior {
public:
    static constexpr const char* PARTICLE_PROPERTY = "particleId";
    static constexpr const char* SOUND_PROPERTY = "sound";
    static constexpr const char* RANGE_PROPERTY = "soundRange";
    static constexpr const char* EMITTER_PART = "particle_emitter";
    static constexpr const char* SOUND_PREFIX = "sound.social_items.";
    static constexpr int32_t SOUND_PRIORITY = 5;
    static constexpr int32_t SOUND_INSTANCES = 3;

    explicit ZozozaVadmEffectSoundBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    const Ref<IParticleRenderer>& particle() const { return mParticle; }
    const Ref<Sound3D>& sound() const { return mSound; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    Ref<IParticleRenderer> mParticle;
    Ref<Sound3D> mSound;
};

}  // namespace tl
