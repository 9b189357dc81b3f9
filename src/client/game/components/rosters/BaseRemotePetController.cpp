/*
 * Keeps the pets of a play scene in one update list and two lookup maps, and takes each pet
 * through its whole stay. Adding a pet links it to its owner, places it, gives it behaviours by
 * whether it is the player's own, restores its running effects and then tells the owner. Removal
 * by either id ends in take(), which undoes the registration and tells the owner that the pet is
 * gone. Clean empties the register first and then disposes the pets, without telling owners.
 */
#include "client/game/components/rosters/BaseRemotePetController.h"

#include <algorithm>
#include <utility>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/components/pets/PetBodyBehaviors.h"
#include "client/game/components/pets/PetCompanionBehaviors.h"
#include "client/game/components/pets/PetNameTooltipBehavior.h"
#include "client/game/components/pets/PetOnlinePositionSenderBehavior.h"
#include "client/game/components/pets/PetOwnerNodePositionBehavior.h"
#include "client/game/components/pets/PetPositionInterpolatorBehavior.h"
#include "client/game/components/pets/PetStateMachineBehavior.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// A pet whose look-at point is its own position is turned a little, so that it has a facing at all.
constexpr double PET_LOOK_NUDGE = 0.1;

}  // namespace

// The view is held weakly, so this controller does not keep the scene's node alive; once it is
// gone, AddPet still registers pets but attaches them to nothing.
BaseRemotePetController::BaseRemotePetController(const Ref<Pivot3D>& view) : mView(view) {}

void BaseRemotePetController::AddPet(const Ref<PetAvatar>& pet, const Ref<GameModePetData>& data,
                                     const Ref<RobotAvatar>& owner) {
    if (!pet || !data || !pet->pPetVO || !owner) {
        return;
    }
    // Holds the controller until the end of the call, even if a handler of the owner's signal
    // drops the last other reference to it.
    Ref<BaseRemotePetController> self(this);
    pet->pOwner = owner;
    pet->pGameModeData = data;
    pPets.push_back(pet);
    if (const Ref<Pivot3D> view = mView.lock()) {
        view->addChild(pet);
    }
    Vec3 ownerAt;
    owner->GetOnlinePosition(ownerAt);
    const Vec3 start(data->InitialPosX, data->InitialPosY, data->InitialPosZ);
    // The look-at point takes the pet's own height, so the pet faces its owner without tilting up
    // or down.
    Vec3 lookAt(ownerAt.x, start.y, ownerAt.z);
    // With the pet at (5, 0, 7) and the owner at (5, 2, 7), both points are (5, 0, 7); the nudge
    // moves the look-at point to (5.1, 0, 7).
    if (lookAt == start) {
        lookAt.x += PET_LOOK_NUDGE;
    }
    // Placement must come before the behaviours: addOthersBehaviors reads the pet's position as
    // the start of its interpolation.
    Utils::KorvanePlaceAndLookAt(Ref<Pivot3D>(pet), start.x, start.y, start.z, lookAt.x, lookAt.y, lookAt.z);
    if (pet->isOwn()) {
        addOwnBehaviors(pet);
    } else {
        addOthersBehaviors(pet, owner);
    }
    pPetMap[pet->pPetVO->ContentId] = pet;
    // A later pet of the same owner replaces this entry, while the earlier one stays in pPets;
    // take() allows for that.
    pPetByOwnerIdMap[pet->pPetVO->OwnerId] = pet;
    addSharedBehaviors(pet, owner);
    reapplyEffects(pet, *data);
    // The signal goes out last, so its handlers find the pet placed, registered in both maps and
    // with its behaviours and effects added.
    if (owner->hasPetChangedSignal()) {
        owner->petChanged()->dispatch(Ref<GameObject>(pet));
    }
}

void BaseRemotePetController::addOwnBehaviors(const Ref<PetAvatar>& pet) {
    pet->AddBehavior(New<PetOwnerNodePositionBehavior>());
    pet->AddBehavior(New<PetStateMachineBehavior>());
    pet->AddBehavior(New<PetOnlinePositionSenderBehavior>());
    // The own pet's clips follow its movement as the others' do; its activities come through its state machine.
    pet->AddBehavior(New<PetAnimationBehavior>());
    pet->AddBehavior(New<PetNameTooltipOwnBehavior>());
    pet->AddBehavior(New<PetNeedCheckerBehavior>());
    // Runs before the shared behaviours are added and before the pet is in either map; only pPets
    // holds it by now.
    pet->InitializeNow();
}

void BaseRemotePetController::addOthersBehaviors(const Ref<PetAvatar>& pet, const Ref<RobotAvatar>& owner) {
    Vec3 start;
    pet->getPosition(start);
    Vec3 ownerAt;
    owner->GetOnlinePosition(ownerAt);
    // The interpolator starts from where the pet already stands, with a facing point at the pet's
    // height, so its first step causes no jump.
    pet->AddBehavior(New<PetPositionInterpolatorBehavior>(start, Vec3(ownerAt.x, start.y, ownerAt.z)));
    pet->AddBehavior(New<PetAnimationBehavior>());
    // The pet's name tag hides while a wall stands between the camera and the pet, as another robot's tags do.
    pet->AddBehavior(New<BlockedLineOfSightTooltipBehavior>(pet->pToolTipPivot));
    pet->AddBehavior(New<PetNameTooltipOthersBehavior>());
}

void BaseRemotePetController::addSharedBehaviors(const Ref<PetAvatar>& pet, const Ref<RobotAvatar>& owner) {
    pet->AddBehavior(New<PetSoundBehavior>());
    pet->AddBehavior(New<PetAvatarScaleBehavior>());
    pet->AddBehavior(New<PetLandingBehavior>());
    pet->AddBehavior(New<PetUnderwaterBehavior>());
    pet->AddBehavior(New<PetBlinkingBehavior>());
    pet->AddBehavior(New<ShadowBehavior>(true, false));
    pet->AddBehavior(New<PetWatcherBehavior>(owner));
    pet->AddBehavior(New<PetNeedsTooltipBehavior>());
}

void BaseRemotePetController::reapplyEffects(const Ref<PetAvatar>& pet, GameModePetData& data) {
    const double now = SFSConnection::GetLocalUtcTime();
    EffectList& effects = *data.Effects;
    // Going from the end lets an entry be erased without moving those still to be visited. For an
    // empty list the test fails at once, before the wrapped index is used.
    for (size_t index = effects.size(); index-- > 0;) {
        const Ref<GameInitialReceiveEntityEffectData> effect = effects[index];
        // An effect that ends exactly now counts as expired.
        if (effect->pExpirationDate <= now) {
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (effect->pCatalog) {
            // The effect gets its original end date and not a new duration, so joining late does
            // not prolong it. An effect without a catalogue entry stays in the list but adds
            // nothing.
            BehaviorFactory::AddSocialPlayerEffectToPet(pet, effect->pCatalog, effect->pExpirationDate);
        }
    }
}

void BaseRemotePetController::take(const Ref<PetAvatar>& pet, bool dispose) {
    Ref<BaseRemotePetController> self(this);
    std::erase(pPets, pet);
    if (pet->pPetVO) {
        pPetMap.erase(pet->pPetVO->ContentId);
        const auto owner = pPetByOwnerIdMap.find(pet->pPetVO->OwnerId);
        // The entry goes only if it still names this pet; otherwise removing an older pet would
        // hide the owner's newer one.
        if (owner != pPetByOwnerIdMap.end() && owner->second == pet) {
            pPetByOwnerIdMap.erase(owner);
        }
    }
    // The owner is a weak link: if the robot is already gone, nobody is told.
    const Ref<RobotAvatar> robot = pet->pOwner.lock();
    pet->removeFromParent();
    if (dispose) {
        pet->Dispose();
    }
    if (robot && robot->hasPetChangedSignal()) {
        // Null means that the owner has no pet now. It is sent after the maps are cleared, so a
        // handler that looks the pet up no longer finds it.
        robot->petChanged()->dispatch(nullptr);
    }
}

void BaseRemotePetController::Remove(int32_t contentId, bool dispose) {
    const auto found = pPetMap.find(contentId);
    if (found != pPetMap.end()) {
        // The copy matters: take() erases the map entry, and a reference into that entry would
        // dangle for the rest of the call.
        take(Ref<PetAvatar>(found->second), dispose);
    }
}

void BaseRemotePetController::RemoveForOwner(int32_t ownerId, bool dispose) {
    const auto found = pPetByOwnerIdMap.find(ownerId);
    if (found != pPetByOwnerIdMap.end()) {
        take(Ref<PetAvatar>(found->second), dispose);
    }
}

Ref<PetAvatar> BaseRemotePetController::GetPetByOwnerId(int32_t actorId) const {
    const auto found = pPetByOwnerIdMap.find(actorId);
    return found != pPetByOwnerIdMap.end() ? found->second : nullptr;
}

Ref<PetAvatar> BaseRemotePetController::GetPetByContentId(int32_t contentId) const {
    const auto found = pPetMap.find(contentId);
    return found != pPetMap.end() ? found->second : nullptr;
}

void BaseRemotePetController::Update(double time, double deltaTime) {
    Ref<BaseRemotePetController> self(this);
    // An index and a fresh size check survive a pet's update that adds or removes pets, where
    // iterators could become invalid. The local reference keeps the pet alive through its own
    // update.
    for (size_t index = 0; index < pPets.size(); ++index) {
        const Ref<PetAvatar> pet = pPets[index];
        pet->Update(time, deltaTime);
    }
}

void BaseRemotePetController::LateUpdate(double time, double deltaTime) {
    Ref<BaseRemotePetController> self(this);
    for (size_t index = 0; index < pPets.size(); ++index) {
        const Ref<PetAvatar> pet = pPets[index];
        pet->LateUpdate(time, deltaTime);
    }
}

void BaseRemotePetController::Clean() {
    // The list is moved out and the maps emptied before any pet is disposed, so code that runs
    // during disposal sees an empty register and cannot disturb this loop.
    std::vector<Ref<PetAvatar>> pets = std::move(pPets);
    pPets.clear();
    pPetMap.clear();
    pPetByOwnerIdMap.clear();
    for (const Ref<PetAvatar>& pet : pets) {
        pet->removeFromParent();
        pet->Dispose();
    }
}

void BaseRemotePetController::Dispose() {
    Clean();
}

}  // namespace tl
