/*
 * Loads a placeable world item and answers how it is sold, previewed and classed. Optional fields
 * are read only when the record holds them, so the defaults in the header stay meaningful. Whether
 * an item is a mere marker depends on its type alone, through one table that must be kept in step
 * with the type constants.
 */
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

#include <algorithm>
#include <array>

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/services/BuyType.h"
#include "client/utils/actions/GameAction.h"

namespace tl {
namespace {

using Item = WorldItemCatalogItemValueObject;

/// The types whose items stand for a place: what is seen there, if anything, is a robot that a behaviour brings.
constexpr std::array MARKER_TYPES = {
    Item::TYPE_COLLISION_BOX,
    Item::TYPE_SPAWN_POINT,
    Item::TYPE_ANCHOR_CHARACTER_POSITION,
    Item::TYPE_ANCHOR_INTRO_EVENT,
    Item::TYPE_BUILDERS_GROUP,
    Item::TYPE_BLASTERS_GROUP,
    Item::TYPE_LOBBY_ROBOT_NPC,
    Item::TYPE_LOBBY_DIRECTIONAL_SPAWN_POINT,
    Item::TYPE_STATIC_TARGET,
    Item::TYPE_MOVING_TARGET,
    Item::TYPE_ATTACK_TARGET,
    Item::TYPE_ANCHOR_SHOOT_POINT,
    Item::TYPE_RESPAWN_POINT,
    Item::TYPE_ANCHOR_WALK_NODE,
    Item::TYPE_NPC_WALK_NODE,
    Item::TYPE_VUVE_PARKOUR_ADVICE,
    Item::TYPE_MINING_TUTORIAL_LOCATIONS,
    Item::TYPE_LAZY_NPC,
};

}  // namespace

void WorldItemCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseVoxelMeshCatalogItemValueObject::LoadFromObject(object);
    TriggerId = catalog::ReadText(object, "TriggerId").value_or("");
    NextTriggerId = catalog::ReadText(object, "NextTriggerId").value_or("");
    // The check keeps -1, which stands for every mode, when the record names none; 0 would be a
    // mode of its own.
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

// The sizes must be loaded before the first call. The result is a reference to this item's own
// member, so it must not outlive the item.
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

// Uses the view id or its fallback, and returns an empty id when both are missing.
std::string WorldItemCatalogItemValueObject::Get3DPreviewViewId() {
    const std::string viewId = GetViewIdOrFallbackViewId();
    return viewId.empty() ? std::string() : "world.item." + viewId;
}

CatalogSpace* WorldItemCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WORLDITEM;
}

// A type absent from the table counts as visible: TYPE_RESPAWN_POINT (32) is a marker,
// TYPE_PARKOUR_RESPAWN_POINT (24) is not.
bool WorldItemCatalogItemValueObject::IsMarker() const {
    return std::find(MARKER_TYPES.begin(), MARKER_TYPES.end(), Type) != MARKER_TYPES.end();
}

}  // namespace tl
