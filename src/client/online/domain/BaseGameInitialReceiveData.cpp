/*
 * Fills one pick-up record and empties a room's entry snapshot so that the same object can take a
 * new one.
 */
#include "client/online/domain/BaseGameInitialReceiveData.h"

#include "client/online/domain/PositionInfo.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {

GameInitialReceivePowerUpData::GameInitialReceivePowerUpData(std::string uuid, int32_t x, int32_t y, int32_t z,
                                                             Ref<BaseCatalogItemValueObject> catalogItem,
                                                             int32_t actorId)
    : pUuid(std::move(uuid)), pX(x), pY(y), pZ(z), pCatalogItem(std::move(catalogItem)), pActorId(actorId) {}

// Drops this snapshot's references from all six lists. The round state and time left that the
// battle and mining subclass adds are not touched here and keep their values until written again.
void BaseGameInitialReceiveData::Clean() {
    pUsers.clear();
    pPets.clear();
    pPowerUps.clear();
    pZozozaVadms.clear();
    pRoomEffects.clear();
    pDoorData.clear();
}

}  // namespace tl
