/*
 * A trip is two timed walks, out to the portal and back home, with the pet parked far away in
 * between. Starting a walk fixes the heading and the time it takes, and the updates then step the
 * pet until that time is used up. The pet's move speed is the switch for this: nonzero means
 * walking, and zero makes the updates idle. On arrival the stored destination decides whether the
 * homecoming or the vanishing is carried out. The home must have been taken, on initializing or by
 * a reset, before either walk starts.
 */
#include "client/game/components/pets/mining/PetMiningBehavior.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/mining/PetMiningTooltipBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

PetMiningBehavior::PetMiningBehavior() : Behavior(BehaviorType::PET_MINING) {}

Ref<PetAvatar> PetMiningBehavior::pet() const {
    return mPet.lock();
}

void PetMiningBehavior::OnInitialize() {
    mPet = As<PetAvatar>(gameObject());
    takeHomeAndPortal();
}

void PetMiningBehavior::Reset() {
    takeHomeAndPortal();
}

void PetMiningBehavior::takeHomeAndPortal() {
    const Ref<PetAvatar> owner = pet();
    if (!owner) {
        return;
    }
    owner->getPosition(mHome, true);
    owner->getDir(mHomeFacing, true);
    // Zeroing the speed also cancels a walk in progress, whose arrival then never runs. With the
    // destination set to the home below, the pet counts as being at home before its first trip.
    owner->pMovementData.pMoveSpeed = 0;
    mTimeLeft = 0;
    mAway = false;
    mDestination = mHome;
    const Ref<MiningScene> scene = MiningScene::current();
    // Without a current mining scene the portal is a default vector; a later reset looks it up
    // again.
    mPortal = scene ? scene->GetMiningPetPortalPosition() : Vec3();
}

bool PetMiningBehavior::walking() const {
    const Ref<PetAvatar> owner = pet();
    return owner && owner->pMovementData.pMoveSpeed != 0;
}

bool PetMiningBehavior::atHome() const {
    return !mAway && !walking() && mDestination == mHome;
}

void PetMiningBehavior::PetGoSearching() {
    startWalkTo(mPortal);
}

void PetMiningBehavior::PetReturn() {
    const Ref<PetAvatar> owner = pet();
    if (!owner) {
        return;
    }
    // The pet must be put at the portal before the walk starts, because the walk measures its
    // distance and heading from where the pet is. It keeps its own height, as the portal gives
    // only x and z.
    owner->setPosition(mPortal.x, owner->y(), mPortal.z);
    owner->pPosition = Vec3(mPortal.x, owner->y(), mPortal.z);
    mAway = false;
    ParticleManager::GetInstance()->SpawnParticleAt(mPortal.x, owner->y(), mPortal.z, COME_BACK_PARTICLE, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_IN(), false, mPortal.x, owner->y(), mPortal.z);
    startWalkTo(mHome);
}

void PetMiningBehavior::startWalkTo(const Vec3& destination) {
    const Ref<PetAvatar> owner = pet();
    if (!owner) {
        return;
    }
    mDestination = destination;
    Vec3 at;
    owner->getPosition(at, true);
    // The pet walks level, at its own height.
    const double dx = destination.x - at.x;
    const double dz = destination.z - at.z;
    const double level = std::sqrt(dx * dx + dz * dz);
    // Dividing by the level length makes a unit heading. A destination straight above, below or at
    // the pet has no level direction, so the pet keeps the way it faces.
    mHeading = level > 0 ? Vec3(dx / level, 0, dz / level) : Vec3();
    if (level > 0) {
        owner->setOrientation(mHeading);
    }
    const double dy = destination.y - at.y;
    // The time is in milliseconds: 135 units at 0.0675 a millisecond take 2000.
    mTimeLeft = std::sqrt(dx * dx + dy * dy + dz * dz) / PET_SPEED;
    owner->pMovementData.pMoveSpeed = 1;
    if (owner->pPetVO) {
        LogInfo("mining: the pet {} walks {}", owner->pPetVO->ContentId,
                destination == mHome ? "home" : "to the portal");
    }
}

void PetMiningBehavior::OnUpdate(double /*time*/, double deltaTime) {
    const Ref<PetAvatar> owner = pet();
    if (!owner || owner->pMovementData.pMoveSpeed == 0) {
        return;
    }
    // Arrival is decided by time, not by place, and the frame that uses up the time takes no step.
    // In a 16 ms frame before that the pet moves 1.08 units.
    mTimeLeft -= deltaTime;
    if (mTimeLeft > 0) {
        const double step = PET_SPEED * deltaTime;
        owner->setPosition(owner->x() + mHeading.x * step, owner->y(), owner->z() + mHeading.z * step);
        owner->getPosition(owner->pPosition, false);
        return;
    }
    // Stopping comes first, so that the arrival is handled once and not again in the next frame.
    owner->pMovementData.pMoveSpeed = 0;
    // The exact comparison works because a walk home copies the home vector unchanged into the
    // destination.
    if (mDestination == mHome) {
        arrivedHome();
    } else {
        arrivedAtPortal();
    }
}

// Relies on the update having checked that the pet exists. Every pet turns back to its home
// facing, but only the player's own pet, with its value object present, goes on to the report and
// the display.
void PetMiningBehavior::arrivedHome() {
    const Ref<PetAvatar> owner = pet();
    owner->setOrientation(mHomeFacing);
    if (!owner->isOwn() || !owner->pPetVO) {
        return;
    }
    const int32_t petId = owner->pPetVO->ContentId;
    LogInfo("mining: the own pet {} is back home", petId);
    // The connection, the tooltip and the HUD are each optional, and one that is missing does not
    // hold up the others.
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnly(SFSCommand::MINING_PET_ARRIVED, Value(petId));
    }
    if (const Ref<PetMiningTooltipBehavior> tooltip =
            As<PetMiningTooltipBehavior>(owner->GetBehaviorByType(BehaviorType::PET_MINING_TOOLTIP))) {
        tooltip->OnPetReturned();
    }
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<MiningProgressDisplayer> progress =
        scene && scene->pHud ? scene->pHud->pMiningProgressDisplayer : nullptr;
    if (progress) {
        progress->ShowInfo(RETURNED_ICON,
                           Text::ReplaceFirst(localize(RETURNED_TEXT), "{0}", owner->pPetVO->ContentName));
        progress->StartProgressOverrideTime(RETURNED_HOLD_MS, 0, true);
    }
}

void PetMiningBehavior::arrivedAtPortal() {
    const Ref<PetAvatar> owner = pet();
    Vec3 at;
    owner->getPosition(at, true);
    // The particle and the sound use the place read before the move below; afterwards they would
    // play at the parking place, out of sight.
    ParticleManager::GetInstance()->SpawnParticleAt(at.x, at.y, at.z, LEAVE_PARTICLE, true);
    Sound3DHandler::GetInstance()->Play(SoundConfig::SPAWN_EFFECT_OUT(), false, at.x, at.y, at.z);
    // Only x and z change, so the height is still right when the pet comes back out of the portal.
    owner->setPosition(AWAY_X, at.y, AWAY_Z);
    owner->getPosition(owner->pPosition, false);
    // Marks the stopped pet as away rather than at home until its return clears it.
    mAway = true;
}

}  // namespace tl
