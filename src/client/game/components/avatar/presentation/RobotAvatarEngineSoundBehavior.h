#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class RobotAvatarAnimationBehavior;
class Sound3D;
class SoundConfig;
struct RobotAvatarAnimationState;

/// A robot's engine: an idle loop, a forward and a sideways sound each made of a start and a loop, and a jump,
/// all of its chassis skin, following the state of the chassis animation.
class RobotAvatarEngineSoundBehavior final : public Behavior {
public:
    static constexpr double SOUND_RADIUS = 160;
    static constexpr int32_t DEAD_STATE = 2;

    RobotAvatarEngineSoundBehavior();

    /// Stops and lets go of every held sound.
    void Stop();

    /// The sounds held now, for tests and the in-round state.
    bool playsIdle() const { return mIdle.held(); }
    bool playsForward() const { return mForwardStart.held() || mForwardLoop.held(); }
    bool playsSideways() const { return mSideStart.held() || mSideLoop.held(); }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// A pooled positional sound with the number of its play: once the sound has ended the handle may serve
    /// another sound, and then it is no longer this one's.
    struct HeldSound {
        Ref<Sound3D> sound;
        uint64_t play = 0;
        bool held() const;
        void stop();
    };

    void onStateChanged(const RobotAvatarAnimationState* state);
    bool isDead() const;
    /// Starts a sound unless one is held; false when the configuration gives no sound.
    bool start(HeldSound& slot, const Ref<SoundConfig>& config, bool loop);
    void stopIdle();
    void stopMovement();
    void stopSideways();
    void stopForward();
    void follow(HeldSound& slot, double x, double y, double z, double volume);

    Ref<BodySkinCatalogItemValueObject> mSkin;
    bool mOwn = false;
    bool mFixedIdle = false;
    Ref<RobotAvatarAnimationBehavior> mAnimation;
    Callback<void(const RobotAvatarAnimationState*)> mStateCallback;
    bool mLookedForAnimation = false;
    HeldSound mForwardStart;
    HeldSound mForwardLoop;
    HeldSound mSideStart;
    HeldSound mSideLoop;
    HeldSound mIdle;
};

}  // namespace tl
