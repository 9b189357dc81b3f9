/*
 * Turns the pet records of a mine into pets standing in the scene. Records gather in a list, which
 * LoadPets walks to ask for details, and in a map by pet id, where onDetails finds the record that
 * a reply belongs to. Place and fetching state come from the record, the rest from the reply, and
 * the command handler gets both together.
 */
#include "client/game/scenes/mining/pets/MiningLoadPetsProcess.h"

#include "base/Log.h"
#include "client/game/scenes/mining/MiningCommandHandler.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

MiningLoadPetsProcess::MiningLoadPetsProcess(const Ref<MiningScene>& scene) : mScene(scene) {}

void MiningLoadPetsProcess::FromData(const std::vector<MiningPetData>& pets) {
    for (const MiningPetData& pet : pets) {
        FromSingular(pet);
    }
}

void MiningLoadPetsProcess::FromSingular(const MiningPetData& pet) {
    mPets.push_back(pet);
    mPetsById[pet.pId] = pet;
}

void MiningLoadPetsProcess::LoadPets() {
    const Ref<ContentService>& content = ServiceManager::pContentService;
    if (!content) {
        return;
    }
    // The callbacks hold the loader weakly, so an open request does not keep it alive.
    const Weak<MiningLoadPetsProcess> weak(Ref<MiningLoadPetsProcess>(this));
    for (const MiningPetData& pet : mPets) {
        content->GetPetDetails(
            pet.pId,
            [weak](const Value& reply) {
                if (const Ref<MiningLoadPetsProcess> loader = weak.lock()) {
                    loader->onDetails(reply);
                }
            },
            [id = pet.pId](const Ref<ServerError>&) { LogWarn("mining: the pet {} cannot be had", id); });
    }
}

void MiningLoadPetsProcess::onDetails(const Value& reply) {
    const Ref<UserPetValueObject> pet = reply.asObjectOf<UserPetValueObject>();
    const Ref<MiningScene> scene = mScene.lock();
    const Ref<MiningCommandHandler> handler = scene ? scene->miningCommandHandler() : nullptr;
    const auto found = pet ? mPetsById.find(pet->ContentId) : mPetsById.end();
    // Dispose empties the map and lets go of the scene, so a late reply ends here, as does one
    // whose id has no record.
    if (!handler || found == mPetsById.end()) {
        return;
    }
    // A copy, so the record stays whole even if the call below clears the map.
    const MiningPetData record = found->second;
    handler->OnMiningPetJoinedFromVo(pet, record.pX, record.pY, record.pZ, record.pIsFetching);
}

void MiningLoadPetsProcess::Dispose() {
    mScene = nullptr;
    mPets.clear();
    mPetsById.clear();
}

}  // namespace tl
