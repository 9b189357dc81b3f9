/*
 * Narrows the pair tool to one-way portals; pairing is inherited, and the add step decides which
 * end is the way in.
 */
#include "client/game/components/voxel/editor/tools/addmesh/ArenaAddWayPortalEditorTool.h"

#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

bool ArenaAddWayPortalEditorTool::isCompatible(const Ref<Object>& item) const {
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    return worldItem && worldItem->Type == WorldItemCatalogItemValueObject::TYPE_ONE_WAY_PORTAL;
}

}  // namespace tl
