/*
 * Keeps the mine's pets in one list for the frame updates and in two maps, by owner and by pet id,
 * for the room's messages. AddPet and RemoveByOwner change all three together, and searching and
 * returning are passed on to the pet's mining behaviour. For a new round, UpdatePets places the
 * pets already here again and leaves the others to a loader, whose replies reach the command
 * handler later.
 */
#include "client/game/scenes/mining/pets/MiningPetHandler.h"

#include <algorithm>

#include "base/Log.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/game/components/pets/PetAnimationBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/components/pets/PetNameTooltipBehavior.h"
#include "client/game/components/pets/mining/PetMiningBehavior.h"
#include "client/game/components/pets/mining/PetMiningTooltipBehavior.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/pets/MiningLoadPetsProcess.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

MiningPetHandler::MiningPetHandler(const Ref<MiningScene>& scene) : mScene(scene) {}

void MiningPetHandler::AddPet(const Ref<PetAvatar>& pet, int32_t ownerSmartfoxId, bool isFetching) {
    if (!pet || !pet->pPetVO || mPetsByOwner.contains(ownerSmartfoxId)) {
        return;
    }
    // Both maps are filled before the searching below, because PetGoSearching finds the pet by its
    // id; it also needs the mining behaviour, so addBehaviors has to run before it too.
    mPetsByOwner[ownerSmartfoxId] = pet;
    mPetsById[pet->pPetVO->ContentId] = pet;
    const Ref<MiningScene> scene = mScene.lock();
    // A pet that already has a parent stays where it is in the display tree.
    if (scene && scene->pKorvaneView && !pet->parent()) {
        scene->pKorvaneView->addChild(pet);
    }
    addBehaviors(pet);
    LogInfo("mining: the pet {} waits in the mine", pet->pPetVO->ContentId);
    if (isFetching) {
        PetGoSearching(pet->pPetVO->ContentId);
    }
    mPets.push_back(pet);
}

void MiningPetHandler::addBehaviors(const Ref<PetAvatar>& pet) {
    pet->AddBehavior(New<PetBlinkingBehavior>());
    pet->AddBehavior(New<PetAnimationBehavior>());
    pet->AddBehavior(New<PetMiningBehavior>());
    pet->AddBehavior(New<ShadowBehavior>(true, false));
    pet->AddBehavior(New<PetNameTooltipOthersBehavior>());
    if (pet->isOwn()) {
        pet->AddBehavior(New<PetMiningTooltipBehavior>());
    }
    pet->InitializeNow();
}

void MiningPetHandler::RemoveByOwner(int32_t smartfoxUserId) {
    const auto found = mPetsByOwner.find(smartfoxUserId);
    if (found == mPetsByOwner.end()) {
        return;
    }
    // Holds the pet past the erasing of its entries, which may be the last other references to it.
    // It leaves both maps and the list before its disposal, so no lookup or update can meet a
    // disposed pet.
    const Ref<PetAvatar> pet = found->second;
    mPetsByOwner.erase(found);
    if (pet->pPetVO) {
        mPetsById.erase(pet->pPetVO->ContentId);
    }
    std::erase(mPets, pet);
    pet->removeFromParent();
    pet->Dispose();
}

void MiningPetHandler::PetGoSearching(int32_t petId) {
    const Ref<PetAvatar> pet = GetPetById(petId);
    // Null for an unknown pet as well as for one without the mining behaviour; either way the
    // message has no effect.
    if (const Ref<PetMiningBehavior> mining =
            pet ? As<PetMiningBehavior>(pet->GetBehaviorByType(BehaviorType::PET_MINING)) : nullptr) {
        mining->PetGoSearching();
    }
}

void MiningPetHandler::PetReturn(int32_t petId) {
    const Ref<PetAvatar> pet = GetPetById(petId);
    if (const Ref<PetMiningBehavior> mining =
            pet ? As<PetMiningBehavior>(pet->GetBehaviorByType(BehaviorType::PET_MINING)) : nullptr) {
        mining->PetReturn();
    }
}

void MiningPetHandler::Update(double time, double deltaTime) {
    // Keeps the handler alive until the loop ends, should a pet's update release it. The loop goes
    // by index, reads the size anew at each turn and holds the current pet, so a change to the
    // list cannot leave it with a dangling iterator or pet.
    Ref<MiningPetHandler> self(this);
    for (size_t index = 0; index < mPets.size(); ++index) {
        const Ref<PetAvatar> pet = mPets[index];
        pet->Update(time, deltaTime);
    }
}

void MiningPetHandler::LateUpdate(double time, double deltaTime) {
    Ref<MiningPetHandler> self(this);
    for (size_t index = 0; index < mPets.size(); ++index) {
        const Ref<PetAvatar> pet = mPets[index];
        pet->LateUpdate(time, deltaTime);
    }
}

// Pets that are here but not in the new list are left as they are; only RemoveByOwner and Dispose
// take pets out.
void MiningPetHandler::UpdatePets(const std::vector<MiningPetData>& pets) {
    const Ref<MiningScene> scene = mScene.lock();
    const Ref<MiningCommandHandler> handler = scene ? scene->miningCommandHandler() : nullptr;
    if (!scene || !handler) {
        return;
    }
    // Stops the previous round's loader, whose late replies would otherwise place pets by outdated
    // records.
    if (mPetLoader) {
        mPetLoader->Dispose();
    }
    mPetLoader = New<MiningLoadPetsProcess>(scene);
    for (const MiningPetData& record : pets) {
        const Ref<PetAvatar> pet = GetPetById(record.pId);
        if (!pet) {
            mPetLoader->FromSingular(record);
            continue;
        }
        // Placed again where the new mine puts it; its owner is known, so it is not added twice, and the new place
        // becomes its home.
        handler->OnMiningPetJoinedFromVo(pet->pPetVO, record.pX, record.pY, record.pZ, record.pIsFetching);
        // The tooltip behaviour exists on the own pet only, so for other players' pets the first
        // lookup normally finds nothing.
        for (const int32_t type : {BehaviorType::PET_MINING_TOOLTIP, BehaviorType::PET_MINING}) {
            if (const Ref<Behavior> behavior = pet->GetBehaviorByType(type)) {
                behavior->Reset();
            }
        }
    }
    mPetLoader->LoadPets();
}

Ref<PetAvatar> MiningPetHandler::GetPetByOwner(int32_t smartfoxUserId) const {
    const auto found = mPetsByOwner.find(smartfoxUserId);
    return found != mPetsByOwner.end() ? found->second : nullptr;
}

Ref<PetAvatar> MiningPetHandler::GetPetById(int32_t petId) const {
    const auto found = mPetsById.find(petId);
    return found != mPetsById.end() ? found->second : nullptr;
}

void MiningPetHandler::Dispose() {
    // The list is taken over and the maps are emptied before any pet is disposed of, so a call
    // back into the handler finds no pets. The clear() makes the moved-from list surely empty.
    std::vector<Ref<PetAvatar>> pets = std::move(mPets);
    mPets.clear();
    mPetsByOwner.clear();
    mPetsById.clear();
    for (const Ref<PetAvatar>& pet : pets) {
        pet->removeFromParent();
        pet->Dispose();
    }
    if (Ref<MiningLoadPetsProcess> loader = std::move(mPetLoader)) {
        loader->Dispose();
    }
}

}  // namespace tl
