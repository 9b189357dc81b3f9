#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

void WorldItemCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseVoxelMeshCatalogItemValueObject::LoadFromObject(object);
    TriggerId = catalog::ReadText(object, "TriggerId").value_or("");
    NextTriggerId = catalog::ReadText(object, "NextTriggerId").value_or("");
    if (catalog::Has(object, "GameMode")) {
        GameMode = catalog::ReadInt(object, "GameMode");
    }
    if (catalog::Has(object, "HasTooltip")) {
        HasTooltip = catalog::ReadBool(object, "HasTooltip");
    }
    if (catalog::Has(object, "Development")) {
        Development = catalog::ReadBool(object, "Development");
    }
}

const Ref<VoxelLayoutConfig>& WorldItemCatalogItemValueObject::Layout() {
    CreateFullLayout(Width, Height, Depth);
    return mLayout;
}

const BuyType* WorldItemCatalogItemValueObject::GetBuyType() const {
    return &BuyType::WORLD_ITEM;
}

Ref<GameAction> WorldItemCatalogItemValueObject::GetBuyAction() const {
    return GameAction::BUY_WORLD_SPECIAL;
}

std::string WorldItemCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = GetViewIdOrFallbackViewId();
    return viewId.empty() ? std::string() : "world.item." + viewId;
}

CatalogSpace* WorldItemCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WORLDITEM;
}

}  // namespace tl
