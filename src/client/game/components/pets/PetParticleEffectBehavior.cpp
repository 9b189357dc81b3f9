/*
 * Initializing spawns a numbered series of particle effects on the pet, prepares the optional ring
 * and plays the start sound. The updates then wait out one fixed delay, after which the ring is
 * attached and the end sound plays. Only from then on do the lifetime and the ring's growth run,
 * both in milliseconds. When the lifetime is used up the behaviour removes itself, and disposal
 * drops a ring that is still there.
 */
#include "client/game/components/pets/PetParticleEffectBehavior.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* PET_RING_NAME = "effect_circle";
constexpr const char* PET_RING_MODEL = "mesh.pet_circle";
constexpr const char* PET_XP_START_SOUND = "sound.pet.pet_gain_xp_start";
constexpr const char* PET_XP_END_SOUND = "sound.pet.pet_gain_xp_end";
constexpr int32_t PET_XP_SOUND_PRIORITY = 5;
constexpr int32_t PET_XP_SOUND_INSTANCES = 3;
constexpr double PET_SECONDS_TO_MS = 1000;

void PlayPetXpSound(const char* path, const Ref<GameObject>& pet) {
    Sound3DHandler::GetInstance()->PlayOn(
        SoundConfig::GetFrom(path, PET_XP_SOUND_PRIORITY, PET_XP_SOUND_INSTANCES, SoundConfig::GROUP_SOUND), false,
        pet);
}

}  // namespace

PetParticleEffectBehavior::PetParticleEffectBehavior(bool showGroundCircle, std::string base, int32_t count)
    : Behavior(BehaviorType::PET_PARTICLE_EFFECT), mShowGroundCircle(showGroundCircle), mBase(std::move(base)),
      mCount(count), mRingPhase(-std::numbers::pi / 2) {}

void PetParticleEffectBehavior::OnInitialize() {
    const Ref<PetAvatar> pet = As<PetAvatar>(gameObject());
    if (!pet) {
        return;
    }
    mPet = pet;
    for (int32_t index = 1; index <= mCount; ++index) {
        const std::string name = mBase + "_" + std::to_string(index);
        // The spawn is the left operand, so it runs for every index even after a duration is
        // known. The lifetime comes from the first spawned effect whose catalogue entry gives a
        // positive duration; "pet_effect_level_up" with a count of 4 tries the suffixes _1 to _4.
        if (!ParticleManager::GetInstance()->SpawnParticleOn(pet, name, true) || mDuration > 0) {
            continue;
        }
        const auto item = CatalogsModel::pParticlesCatalog->GetValueObject(name);
        // An entry without a usable duration leaves the lifetime at 0, so a later effect may still
        // supply it. If none does, the behaviour ends in the frame in which the delay runs out.
        if (item && !std::isnan(item->Duration)) {
            mDuration = ToInt32(item->Duration * PET_SECONDS_TO_MS);
        }
    }
    if (mShowGroundCircle) {
        mRing = New<DynamicMesh>(PET_RING_NAME, RING_LAYER);
        mRing->Load(PET_RING_MODEL);
    }
    PlayPetXpSound(PET_XP_START_SOUND, pet);
}

void PetParticleEffectBehavior::OnUpdate(double, double deltaTime) {
    const Ref<PetAvatar> pet = mPet.lock();
    if (!pet) {
        return;
    }
    if (!mShowing) {
        // The delay applies without a ring too, since it also holds back the end sound and the
        // countdown of the lifetime.
        mRingDelay -= deltaTime;
        if (mRingDelay > 0) {
            return;
        }
        if (mRing) {
            pet->addChild(mRing);
            KorvaneRendererAlphaList::GetInstance()->Add(mRing);
        }
        mShowing = true;
        PlayPetXpSound(PET_XP_END_SOUND, pet);
    }
    mDuration = ToInt32(mDuration - deltaTime);
    mRingPhase += RING_PHASE_PER_MS * deltaTime;
    if (mRing) {
        if (mRingPhase >= std::numbers::pi / 2) {
            removeRing();
        } else {
            // The phase runs from -pi/2 to pi/2, so the sine climbs from -1 to 1 and the scale
            // from 0 to 1.7, slow at both ends. At 0.005 a millisecond that takes about 628 ms,
            // and then the ring is removed.
            const double scale = (std::sin(mRingPhase) + 1) * RING_SCALE;
            mRing->setScale(scale, 1, scale);
        }
    }
    if (mDuration <= 0) {
        RemoveMe(true);
    }
}

// Reached both when the ring is fully grown and on disposal; clearing the reference makes the
// second call do nothing. The ring leaves the alpha list and its parent before it is disposed, so
// neither is left holding a disposed mesh.
void PetParticleEffectBehavior::removeRing() {
    if (!mRing) {
        return;
    }
    KorvaneRendererAlphaList::GetInstance()->Remove(mRing);
    mRing->removeFromParent();
    mRing->Dispose();
    mRing = nullptr;
}

void PetParticleEffectBehavior::OnDispose() {
    removeRing();
    mPet.reset();
}

PetParticleEffectNeedFulfilledBehavior::PetParticleEffectNeedFulfilledBehavior()
    : PetParticleEffectBehavior(false, "pet_effect_need_fulfilled", 2) {}

PetParticleEffectLevelUpBehavior::PetParticleEffectLevelUpBehavior()
    : PetParticleEffectBehavior(true, "pet_effect_level_up", 4) {}

}  // namespace tl
