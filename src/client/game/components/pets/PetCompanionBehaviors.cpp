/*
 * Ties a pet to its flying owner and gives it a voice. PetWatcherBehavior listens to the owner's
 * behaviour changes and adds a PetFlyingDiscBehavior to the pet when flying begins; that behaviour
 * then copies the owner's position to the pet in each update. When flying ends, the watcher has
 * the disc set the pet down and then removes it. PetSoundBehavior works apart from these, on a
 * countdown of its own.
 */
#include "client/game/components/pets/PetCompanionBehaviors.h"

#include <string>

#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"

namespace tl {
namespace {

// The sound id is prefix, group and suffix: a group "cat" would give "sound.pet.cat_1".
constexpr const char* PET_VOICE_PREFIX = "sound.pet.";
constexpr const char* PET_VOICE_SUFFIX = "_1";
constexpr int32_t PET_VOICE_PRIORITY = 3;
constexpr int32_t PET_VOICE_INSTANCES = 4;

}  // namespace

// The owner watcher.

PetWatcherBehavior::PetWatcherBehavior(const Ref<RobotAvatar>& owner)
    : Behavior(BehaviorType::PET_BEHAVIOR_WATCHER), mOwner(owner) {}

void PetWatcherBehavior::OnInitialize() {
    const Ref<RobotAvatar> owner = mOwner.lock();
    if (!owner) {
        return;
    }
    // Remembers that the handler was added, so that OnDispose takes off only what was put on.
    mListening = true;
    owner->behaviorChanged()->add(Bind(this, &PetWatcherBehavior::onOwnerBehaviorChanged));
    // What the owner already does counts as just begun.
    if (const Ref<Behavior> flying = owner->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING)) {
        // The signal reports changes only, so a flight already under way is passed to the handler
        // by hand; otherwise the pet would stay on foot until the next one.
        onOwnerBehaviorChanged(flying, true);
    }
}

void PetWatcherBehavior::onOwnerBehaviorChanged(const Ref<Behavior>& behavior, bool added) {
    const Ref<GameObject> pet = gameObject();
    // The signal fires for other behaviours of the owner too; only flying concerns the disc.
    if (!pet || !behavior || behavior->pUniqueId != BehaviorType::BEHAVIOR_FLYING) {
        return;
    }
    if (added) {
        pet->AddBehavior(New<PetFlyingDiscBehavior>(behavior));
        return;
    }
    if (const auto disc = As<PetFlyingDiscBehavior>(pet->GetBehaviorByType(BehaviorType::PET_DISC))) {
        // Must come before the removal, since the disc reaches the pet through gameObject() to set
        // it down.
        disc->RemovePetFromDisc();
        pet->RemoveBehavior(disc);
    }
}

void PetWatcherBehavior::OnDispose() {
    const Ref<RobotAvatar> owner = mOwner.lock();
    // The owner can outlive this watcher, so the handler has to come off here. It is bound from
    // the same object and method as in OnInitialize, so that it matches the one added.
    if (mListening && owner && owner->hasBehaviorChanged()) {
        owner->behaviorChanged()->remove(Bind(this, &PetWatcherBehavior::onOwnerBehaviorChanged));
    }
    mListening = false;
    mOwner.reset();
}

// The disc ride.

PetFlyingDiscBehavior::PetFlyingDiscBehavior(const Ref<Behavior>& flying)
    : Behavior(BehaviorType::PET_DISC), mFlying(flying) {}

void PetFlyingDiscBehavior::RemovePetFromDisc() {
    // Cleared first and regardless of the owner, so that no later OnUpdate lifts the pet back up.
    mRiding = false;
    const auto pet = As<PetAvatar>(gameObject());
    const Ref<RobotAvatar> owner = pet ? pet->pOwner.lock() : nullptr;
    if (owner) {
        Vec3 at;
        pet->getPosition(at);
        Vec3 ownerAt;
        owner->GetOnlinePosition(ownerAt);
        // Only the height changes: a pet carried at 48 above an owner at 40 comes down to 40. The
        // teleport flag below makes PetLandingBehavior take the ground height afresh instead of
        // playing a fall.
        pet->setPosition(at.x, ownerAt.y, at.z);
        pet->pMovementData.pTeleportedThisFrame = true;
    }
}

void PetFlyingDiscBehavior::OnUpdate(double, double) {
    const auto pet = As<PetAvatar>(gameObject());
    const Ref<RobotAvatar> owner = pet ? pet->pOwner.lock() : nullptr;
    // Another player's pet rides where the room says; only the own pet is carried here.
    if (!mRiding || !owner || !mFlying.lock() || pet->GetBehaviorByType(BehaviorType::PET_POSITION_INTERPOLATOR)) {
        return;
    }
    Vec3 ownerAt;
    owner->GetOnlinePosition(ownerAt);
    pet->setPosition(ownerAt.x, ownerAt.y + RIDE_HEIGHT, ownerAt.z);
    // A carried pet does not walk, and a speed above 0 would tell the readers of pMovementData
    // that it does.
    pet->pMovementData.pMoveSpeed = 0;
}

// The voice.

PetSoundBehavior::PetSoundBehavior() : Behavior(BehaviorType::PET_SOUND) {}

void PetSoundBehavior::OnInitialize() {
    // Draws a delay before the first update; with mDelay still 0 the pet would try to sound at
    // once. The wait is 6000 ms plus a random part.
    newDelay();
}

void PetSoundBehavior::newDelay() {
    mDelay = SOUND_DELAY_MS + ToInt32(RandomCustom::NumberBetween(0, SOUND_DELAY_RANDOM_MS));
}

void PetSoundBehavior::OnUpdate(double, double deltaTime) {
    mDelay = ToInt32(mDelay - deltaTime);
    if (mDelay > 0) {
        return;
    }
    // Restarts the countdown before the checks, so a pet that is not ready or has no sound group
    // waits a whole new delay instead of trying again in each frame.
    newDelay();
    const auto pet = As<PetAvatar>(gameObject());
    if (!pet || !pet->pPetCatalogItem || !pet->pPetCatalogItem->SoundGroupId || !pet->pIsReady) {
        return;
    }
    const Ref<SoundConfig> voice =
        SoundConfig::GetFrom(PET_VOICE_PREFIX + *pet->pPetCatalogItem->SoundGroupId + PET_VOICE_SUFFIX,
                             PET_VOICE_PRIORITY, PET_VOICE_INSTANCES, SoundConfig::GROUP_SOUND);
    Sound3DHandler::GetInstance()->PlayOn(voice, false, pet, SOUND_RADIUS);
}

// Needs.

PetNeedCheckerBehavior::PetNeedCheckerBehavior() : Behavior(BehaviorType::PET_NEED_CHECKER) {}

void PetNeedCheckerBehavior::OnReady(const Ref<GameObject>&) {
    NotBuiltYet("PetNeedCheckerBehavior: a pet's needs are not designed yet, and no room sets any");
}

PetNeedsTooltipBehavior::PetNeedsTooltipBehavior() : Behavior(BehaviorType::PET_NEEDS) {}

void PetNeedsTooltipBehavior::OnReady(const Ref<GameObject>&) {
    NotBuiltYet("PetNeedsTooltipBehavior: the tag of a pet's needs is not designed yet");
}

}  // namespace tl
