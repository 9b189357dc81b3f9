/*
 * Turns a tap in the world into a water level and colour, which it passes to the scene context.
 * Entering the tool makes sure a water item is selected, so that a colour is available.
 */
#include "client/game/components/voxel/editor/tools/waterlevel/WaterLevelTool.h"

#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"

namespace tl {

WaterLevelTool::WaterLevelTool(const Ref<EditorScene>& scene) : BaseTapEditorTool(scene) {}

bool WaterLevelTool::isCompatible(const Ref<Object>& item) const {
    return As<FakeWaterCatalogItemValueObject>(item) != nullptr;
}

void WaterLevelTool::OnEnter() {
    // An already selected water item is left alone, keeping its colours.
    if (mItemSelector && !As<FakeWaterCatalogItemValueObject>(selectedItem())) {
        mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(New<FakeWaterCatalogItemValueObject>(),
                                                                 FakeWaterCatalogItemValueObject::LAST_USED_COLORS()));
    }
}

void WaterLevelTool::OnTap(const Ref<VoxelRayCastResult>& result) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !result || !result->hit) {
        return;
    }
    const int32_t color = currentColor();
    // A negative current colour falls back to the first last-used one, so that list must not be
    // empty.
    const uint32_t water =
        color >= 0 ? static_cast<uint32_t>(color) : FakeWaterCatalogItemValueObject::LAST_USED_COLORS().front();
    // The water reaches the layer beside the tapped face; a tap on the grid's floor drains it.
    scene->sceneContext()->WaterLevelChanged(std::max(result->toAddTileY(), 0), water);
}

}  // namespace tl
