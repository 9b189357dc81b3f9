/*
 * Gives placed party items their sounds, particles and moving parts. Each behaviour starts its
 * effects once the item is ready, keeps in members the handles it must give back, and returns them
 * to the particle or sound manager on dispose, before the base class disposes. A handle that is
 * already set marks the effect as started, so a repeated ready call does not start it twice.
 */
#include "client/game/components/socialitems/ZozozaVadmPartyBehaviors.h"

#include <utility>

#include "base/math/Vec3.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Empties the caller's reference before the manager is called, so a second call, or one for an
// effect that never started, does nothing. StopPartySound works the same way.
void RemovePartyParticle(Ref<IParticleRenderer>& particle) {
    if (Ref<IParticleRenderer> gone = std::exchange(particle, nullptr)) {
        ParticleManager::GetInstance()->RemoveParticle(gone);
    }
}

void StopPartySound(Ref<Sound3D>& sound) {
    if (Ref<Sound3D> gone = std::exchange(sound, nullptr)) {
        Sound3DHandler::GetInstance()->Remove(gone);
    }
}

}  // namespace

// Music.

ZozozaVadmMusicObjectBehavior::ZozozaVadmMusicObjectBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_MUSIC_OBJECT, catalogItem) {}

void ZozozaVadmMusicObjectBehavior::OnInnerReady(const Ref<GameObject>&) {
    // The song is tied to the placed item, so nothing plays if that item is already gone.
    if (const Ref<VoxelMeshObject> placed = mPlacedItem.lock(); placed && !mSong) {
        mSong = Sound3DHandler::GetInstance()->PlayOn(SoundConfig::BIRTHDAY_SONG(), true, Ref<GameObject>(placed),
                                                      SONG_RADIUS);
    }
}

void ZozozaVadmMusicObjectBehavior::OnDispose() {
    StopPartySound(mSong);
    ZozozaVadmBaseBehavior::OnDispose();
}

// Disco ball.

ZozozaVadmDiscoBallBehavior::ZozozaVadmDiscoBallBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_DISCO_BALL, catalogItem) {}

void ZozozaVadmDiscoBallBehavior::OnInnerReady(const Ref<GameObject>&) {
    const Ref<Pivot3D> shown = view();
    if (!shown) {
        return;
    }
    // Either part may be missing from the model: OnUpdate tests each one by itself, and the
    // sparkles fall back to the whole view. The parts are looked up on each ready call, the
    // sparkles are spawned once.
    mBall = shown->getChildByName(BALL_PART);
    mLights = shown->getChildByName(LIGHTS_PART);
    if (!mSparkles) {
        mSparkles = ParticleManager::GetInstance()->SpawnParticleOn(mBall ? mBall : shown, SPARKLES_PARTICLE, false);
    }
}

// The turn grows with the time passed, so the speed does not depend on the frame rate: a 50 ms
// frame turns the ball by 6 degrees and the lights by 12 the other way.
void ZozozaVadmDiscoBallBehavior::OnUpdate(double, double deltaTime) {
    if (mBall) {
        mBall->rotateY(deltaTime * BALL_TURN_PER_MS);
    }
    if (mLights) {
        mLights->rotateY(deltaTime * LIGHTS_TURN_PER_MS);
    }
}

void ZozozaVadmDiscoBallBehavior::OnDispose() {
    RemovePartyParticle(mSparkles);
    // With both parts cleared, a later update turns nothing.
    mBall = nullptr;
    mLights = nullptr;
    ZozozaVadmBaseBehavior::OnDispose();
}

// Confetti.

ZozozaVadmConfettiBehavior::ZozozaVadmConfettiBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_CONFETTI, catalogItem) {}

void ZozozaVadmConfettiBehavior::OnInnerReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    // The confetti handle also guards the bang below, whose own handle is not kept; OnDispose
    // therefore takes away the confetti but does not stop the sound.
    if (!placed || mConfetti) {
        return;
    }
    const Vec3& at = placed->pPosition;
    mConfetti =
        ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y + BURST_HEIGHT, at.z, CONFETTI_PARTICLE, false);
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::SOCIAL_ITEM_CONFETTI_ACTIVATED(), false, Ref<GameObject>(placed),
                                          POP_RADIUS);
}

void ZozozaVadmConfettiBehavior::OnDispose() {
    RemovePartyParticle(mConfetti);
    ZozozaVadmBaseBehavior::OnDispose();
}

// Effect sound.

ZozozaVadmEffectSoundBehavior::ZozozaVadmEffectSoundBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_EFFECT_SOUND, catalogItem) {}

void ZozozaVadmEffectSoundBehavior::OnInnerReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    // Particle and sound are set up together in one pass, so having either of them means that the
    // pass is done. An item may name just one of the two.
    if (!placed || !mCatalogItem || mParticle || mSound) {
        return;
    }
    const std::optional<std::string> particle = mCatalogItem->GetPropertyAsString(PARTICLE_PROPERTY);
    const std::optional<std::string> sound = mCatalogItem->GetPropertyAsString(SOUND_PROPERTY);
    if (particle && !particle->empty()) {
        const Ref<Pivot3D> shown = view();
        // Without an emitter part in the view the particle sits on the placed item itself.
        const Ref<Pivot3D> emitter = shown ? shown->getChildByName(EMITTER_PART) : nullptr;
        mParticle =
            ParticleManager::GetInstance()->SpawnParticleOn(emitter ? emitter : Ref<Pivot3D>(placed), *particle, false);
    }
    // The catalogue gives only the last part of the name: "horn" becomes
    // "sound.social_items.horn".
    if (sound && !sound->empty()) {
        // Without a range the sound is heard nowhere, as the catalogue asks.
        const double range = mCatalogItem->GetPropertyAsInt(RANGE_PROPERTY);
        mSound = Sound3DHandler::GetInstance()->PlayOn(
            SoundConfig::GetFrom(SOUND_PREFIX + *sound, SOUND_PRIORITY, SOUND_INSTANCES), true, Ref<GameObject>(placed),
            range);
    }
}

void ZozozaVadmEffectSoundBehavior::OnDispose() {
    RemovePartyParticle(mParticle);
    StopPartySound(mSound);
    ZozozaVadmBaseBehavior::OnDispose();
}

}  // namespace tl
