/*
 * Turns the item selected in the bar into a fill-all step and turns away blocks that cannot fill
 * the grid. The check and the building of the step both start from selectedBlock, so they judge
 * the same selection.
 */
#include "client/game/components/voxel/editor/tools/fillall/BaseFillAllEditorTool.h"

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/voxel/editor/tools/fillall/FillAllEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

bool BaseFillAllEditorTool::ValidateSelectedItem() {
    const Ref<BaseBlockCatalogItemValueObject> block = selectedBlock();
    // No block selected still passes, because getAction has a fallback tile for that case.
    if (!block) {
        return true;
    }
    const bool enclosedOnly =
        (block->BlockProperties & BaseBlockCatalogItemValueObject::BLOCK_PROPERTY_ONLY_FULLY_OCLUDDED) != 0;
    if (enclosedOnly || block->ForcedShape == SHAPE_DOUBLE_BILLBOARD || block->ForcedShape == SHAPE_BILLBOARD) {
        SimpleTextPopup::OpenWith("KT_CANNOT_FILL_ALL_BLOCK");
        return false;
    }
    return true;
}

Ref<BaseEditorAction> BaseFillAllEditorTool::getAction() {
    const Ref<BaseBlockCatalogItemValueObject> block = selectedBlock();
    if (!block) {
        return New<FillAllEditorAction>(FALLBACK_TILE_ID, -1);
    }
    // Only the first colour of the entry counts. A missing selector, entry or colour list gives
    // -1, the same value that the fallback tile gets above.
    const Ref<BaseItemSelectorItemData> entry = mItemSelector ? mItemSelector->selectedItem() : nullptr;
    const int32_t color =
        entry && entry->pColors && !entry->pColors->empty() ? static_cast<int32_t>(entry->pColors->front()) : -1;
    return New<FillAllEditorAction>(block->TileId, color);
}

std::string PrefabFillAllEditorTool::icon() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    const auto prefab = scene ? As<UserPrefabValueObject>(scene->sceneContext()->GetCurrentValueObject()) : nullptr;
    // Without a scene, or when the current content is no prefab, the robot part's icon is used.
    return prefab && prefab->ActualContentGroup == WORLD_PREFAB_GROUP ? "big_asset.trashcan_icon_prefab"
                                                                      : "big_asset.trashcan_icon_robotpart";
}

}  // namespace tl
