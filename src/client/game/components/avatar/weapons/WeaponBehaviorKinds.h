#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/avatar/weapons/WeaponBehavior.h"

namespace tl {

class ChunkManager;
class CustomComicMesh;
class IParticleHandler;
class IParticleRenderer;
class Pivot3D;
class Sound3D;

/// The behaviour of weapons that shoot projectiles (types 1, 4, 5 and 6). On the own robot the trigger fires the
/// clip to its end through the fire-rate controller, and each counted shot goes to the room as "prf" or "prt"; on
/// every robot a shot plays one fire clip ("fire_" + the shots left), the muzzle effect and the reload clips.
class RangeWeaponBehavior : public WeaponBehavior {
public:
    explicit RangeWeaponBehavior(bool isUserControlled);

    /// The shot's presentation: muzzle effect, shake on the own robot, the fire clip and the reload timer.
    void ShowFireEffect() override;
    /// The clip played for the shot being counted.
    virtual std::string fireAnimationId() const;
    /// Time from a shot until the "reloaded" clip plays; -1 while not running.
    double reloadTimer() const { return mReloadTimer; }
    double reloadingAnimationDuration() const { return mReloadingAnimationDuration; }

protected:
    RangeWeaponBehavior(int32_t type, bool isUserControlled);
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    virtual void OnControllerStateChanged(int32_t state, int32_t previous);
    /// The shot point of the shot being counted: one a shot along the clip, the first when there are fewer.
    Ref<Pivot3D> currentShotPoint() const;
    void playIdle();

    bool mReloadedOverride = false;
    bool mWaitingForIdle = false;
    double mReloadTimer = -1;

private:
    void onBulletFired();
    void sendShot();
    /// The voxels of the world that shots aim in: the current play scene's, found again when the weapon was made
    /// before its scene became current (a robot built while the scene prepares).
    Ref<ChunkManager> worldChunks();
    void onAnimationCompleted();
    void listenToAnimationEnd();
    void stopListeningToAnimationEnd();
    void updateReloadTimer(double deltaTime);

    Weak<ChunkManager> mChunkManager;
    double mReloadingAnimationDuration = 0;
    bool mWaitingForFireEnd = false;
    bool mWaitingForReloadedEnd = false;
    bool mHasReloadedClip = false;
};

/// The machine gun (type 0): it fires while the trigger is held, stops at once when it is released, and spins its
/// barrel. Other players' machine guns are not updated: the server's shots count on them and their reload waits.
class MachineGunWeaponBehavior final : public RangeWeaponBehavior {
public:
    static constexpr const char* ROTATE_DUMMY_NAME = "Rotate_dummy_01";

    explicit MachineGunWeaponBehavior(bool isUserControlled);
    std::string fireAnimationId() const override { return "fire"; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnControllerStateChanged(int32_t state, int32_t previous) override;

private:
    Weak<Pivot3D> mBarrel;
};

/// The flame thrower (type 2): a flame on the muzzle from the server's melee start to a while after its stop, a
/// looping sound, the firing clip, and on the own robot a comic effect and camera shake. It decides nothing.
class FlameThrowerWeaponBehavior final : public WeaponBehavior {
public:
    static constexpr const char* FIRE_ANIM = "fire_1";
    static constexpr const char* FLAME_PARTICLE = "flame_effect";
    static constexpr int32_t PARTICLE_STATE_IDLE = 0;
    static constexpr int32_t PARTICLE_STATE_WAITING_TO_START_FADE_OUT = 1;
    static constexpr int32_t PARTICLE_STATE_FADE_OUT = 2;
    static constexpr int32_t PARTICLE_STATE_FIRING = 3;
    static constexpr int32_t PARTICLE_STATE_DISPOSED = -1;
    static constexpr double WAIT_TIME_TO_FADE = 500;

    explicit FlameThrowerWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    /// Without `force` the flame burns on for the waiting time and then fades; with it, it goes out at once.
    void StopFireEffect(bool force = false) override;

    int32_t particleState() const { return mParticleState; }
    double flameScale() const { return mScale; }
    bool hasComicEffect() const { return mComicEffect != nullptr; }
    bool hasSound() const { return mSound3D != nullptr; }

protected:
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void changeState(int32_t state);
    void goIdle();
    void startFiring(int32_t previous);
    void attachFlame();
    void detachFlame();
    void showComicEffect();
    void removeComicEffect();
    void disposeSound();
    void playWeaponClip(const char* clip);

    double mStateChangeTime = 0;
    int32_t mParticleState = PARTICLE_STATE_IDLE;
    Ref<IParticleRenderer> mParticleEmmiter;
    /// The flame's emitter control: pause, start, time, scale, visibility and parent node.
    Ref<IParticleHandler> mParticleHandler;
    double mScale = 1;
    Ref<CustomComicMesh> mComicEffect;
    Ref<Sound3D> mSound3D;
};

/// A melee weapon with a reload (type 3): one swing per attack that the server starts ("mws"); the swing in hand
/// finishes before the idle clip after a stop ("mwt").
class MeleeWeaponBehavior final : public WeaponBehavior {
public:
    explicit MeleeWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;
    bool firing() const { return mFiring; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void nextSwing();
    void onAnimationCompleted();
    void stopWaiting();

    bool mFiring = false;
    bool mWaiting = false;
    int32_t mFireAnimationCount = 0;
    int32_t mFireAnimationIndex = 1;
};

/// A melee weapon without a reload (type 3, reload 0): from the attack's start it swings once, then in a loop with
/// a looping sound until the stop.
class ContinuousMeleeWeaponBehavior final : public WeaponBehavior {
public:
    explicit ContinuousMeleeWeaponBehavior(bool isUserControlled);
    void ShowFireEffect() override;
    void StopFireEffect(bool force = false) override;
    bool firing() const { return mFiring; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void nextAttack();
    void onAnimationCompleted();
    void stopWaiting();
    void removeComicEffect();

    bool mFiring = false;
    bool mWaiting = false;
    int32_t mAttackAnimationCount = 0;
    int32_t mAttackAnimationIndex = 1;
    Ref<CustomComicMesh> mComicEffect;
    Ref<Sound3D> mLoopingSound;
};

}  // namespace tl
