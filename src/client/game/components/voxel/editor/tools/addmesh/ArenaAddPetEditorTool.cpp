/*
 * Narrows the world item tool to placeable pets; picking and placing are inherited, and the add
 * step derives its pet type from the item.
 */
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddPetEditorTool.h"

#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

bool ArenaAddPetEditorTool::isCompatible(const Ref<Object>& item) const {
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    return worldItem && worldItem->Type == WorldItemCatalogItemValueObject::TYPE_PLACEABLE_PET;
}

}  // namespace tl
