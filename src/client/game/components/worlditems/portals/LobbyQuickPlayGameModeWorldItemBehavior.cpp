/*
 * Resolves which game mode a quick-play item leads to and hands it to the portal behavior on the
 * same item, all during initialization. The portal is set up only when both the catalogue record
 * and the portal behavior are found.
 */
#include "client/game/components/worlditems/portals/LobbyQuickPlayGameModeWorldItemBehavior.h"

#include "base/Value.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

LobbyQuickPlayGameModeWorldItemBehavior::LobbyQuickPlayGameModeWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_QUICK_PLAY) {}

void LobbyQuickPlayGameModeWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    const Ref<VoxelMeshObject> placed = mesh();
    // Here -1 means that the placement names no mode, while 0 counts as a mode. A placement with 3
    // wins over a catalogue item with 5, and a placement with -1 falls back to the 5.
    int32_t mode = placed && placed->pVO && placed->pVO->ExtraData ? placed->pVO->ExtraData->pGameMode : -1;
    if (mode < 0 && catalogItem()) {
        mode = catalogItem()->GameMode;
    }
    mGameMode =
        mode >= 0 && CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(mode) : nullptr;
    const auto portal =
        placed ? As<PortalToGameModeBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA))
               : nullptr;
    if (!portal || !mGameMode) {
        return;
    }
    // The mode goes in before the setup call, so the portal knows its destination by the time it
    // is set up.
    portal->SetGameMode(mGameMode);
    // The mode's picture is a picture of the interface, not a texture of the 3D scene: the portal keeps its own
    // surface.
    portal->SetUpPortalOne(Value());
}

void LobbyQuickPlayGameModeWorldItemBehavior::OnDispose() {
    mGameMode = nullptr;
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
