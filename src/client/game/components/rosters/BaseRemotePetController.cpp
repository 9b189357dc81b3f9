#include "client/game/components/rosters/BaseRemotePetController.h"

#include <utility>

#include "client/game/components/pets/PetAvatar.h"

namespace tl {

Ref<PetAvatar> BaseRemotePetController::GetPetByOwnerId(int32_t actorId) const {
    const auto found = pPetByOwnerIdMap.find(actorId);
    return found != pPetByOwnerIdMap.end() ? found->second : nullptr;
}

void BaseRemotePetController::Clean() {
    std::map<int32_t, Ref<PetAvatar>> pets = std::move(pPetMap);
    pPetMap.clear();
    pPetByOwnerIdMap.clear();
    for (const auto& [contentId, pet] : pets) {
        pet->removeFromParent();
        pet->Dispose();
    }
}

void BaseRemotePetController::Dispose() {
    Clean();
}

}  // namespace tl
