/*
 * Two tap tools that hand the colours of an item bar entry to the scene context, one for the floor
 * and one for the editor's backdrop. Entering a tool makes sure an entry of its kind is selected;
 * a tap then reads the colours of that entry and reports them. The tapped spot plays no part. The
 * tools change no world data themselves: what follows is up to the scene context.
 */
#include "client/game/components/voxel/editor/tools/worldsettings/ChangeFloorColorsTool.h"

#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"

namespace tl {
namespace {

/// The colours of the selected entry when it is of the kind, or none.
template <class Kind>
std::optional<std::vector<uint32_t>> EntryColors(const Ref<EditorBaseItemSelector>& bar) {
    // An entry of another kind gives none, so a tap made while something else is selected does
    // nothing. Colours picked on the entry come first; an absent or empty list falls back to the
    // defaults of the catalogue item.
    const Ref<BaseItemSelectorItemData> entry = bar ? bar->selectedItem() : nullptr;
    if (!entry || !As<Kind>(entry->pData)) {
        return std::nullopt;
    }
    if (entry->pColors && !entry->pColors->empty()) {
        return entry->pColors;
    }
    const auto item = As<BaseCatalogItemValueObject>(entry->pData);
    return item ? item->DefaultColors() : std::nullopt;
}

// Selects an entry of the kind in three steps: a fitting selection is left alone, so its picked
// colours survive; otherwise an entry already in the bar is used; only if there is none is a new
// one made. Without a bar nothing happens.
template <class Kind>
void SelectEntryOf(const Ref<EditorBaseItemSelector>& bar) {
    const Ref<BaseItemSelectorItemData> entry = bar ? bar->selectedItem() : nullptr;
    if (!bar || (entry && As<Kind>(entry->pData))) {
        return;
    }
    if (const Ref<BaseItemSelectorItemData> held = bar->GetItemDataByContent(ClassOf<Object>::Of<Kind>())) {
        bar->AddOrSelect(held);
    } else {
        bar->AddOrSelect(New<BaseItemSelectorItemData>(New<Kind>()));
    }
}

}  // namespace

// Floor colours.

ChangeFloorColorsTool::ChangeFloorColorsTool(const Ref<EditorScene>& scene) : BaseTapEditorTool(scene) {}

bool ChangeFloorColorsTool::isCompatible(const Ref<Object>& item) const {
    return As<FakeFloorColorsCatalogItemValueObject>(item) != nullptr;
}

void ChangeFloorColorsTool::OnEnter() {
    SelectEntryOf<FakeFloorColorsCatalogItemValueObject>(mItemSelector);
}

void ChangeFloorColorsTool::OnTap(const Ref<VoxelRayCastResult>& /*result*/) {
    // The scene is held weakly and may be gone, so it is locked for the length of the call.
    const Ref<EditorScene> scene = mEditorScene.lock();
    const std::optional<std::vector<uint32_t>> colors =
        EntryColors<FakeFloorColorsCatalogItemValueObject>(mItemSelector);
    if (scene && colors) {
        scene->sceneContext()->FloorColorChanged(*colors);
    }
}

// Backdrop colours.

EditorBackgroundColorsTool::EditorBackgroundColorsTool(const Ref<EditorScene>& scene) : BaseTapEditorTool(scene) {}

bool EditorBackgroundColorsTool::isCompatible(const Ref<Object>& item) const {
    return As<FakeBackgroundColorsCatalogItemValueObject>(item) != nullptr;
}

void EditorBackgroundColorsTool::OnEnter() {
    SelectEntryOf<FakeBackgroundColorsCatalogItemValueObject>(mItemSelector);
}

void EditorBackgroundColorsTool::OnTap(const Ref<VoxelRayCastResult>& /*result*/) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    const std::optional<std::vector<uint32_t>> colors =
        EntryColors<FakeBackgroundColorsCatalogItemValueObject>(mItemSelector);
    // Either a lost scene or an entry without colours makes the tap a no-op.
    if (scene && colors) {
        scene->sceneContext()->EditorBackgroundColorChanged(*colors);
    }
}

}  // namespace tl
