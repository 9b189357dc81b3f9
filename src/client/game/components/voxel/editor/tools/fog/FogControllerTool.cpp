/*
 * Prepares the world for fog editing when the tool is entered and then offers the fog entry in the
 * item bar. A world that already has fog keeps its level and sky colours; one without fog first
 * gets both, so the entry shows the colours now in use.
 */
#include "client/game/components/voxel/editor/tools/fog/FogControllerTool.h"

#include "client/app/GlobalData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

FogControllerTool::FogControllerTool(const Ref<EditorScene>& scene) : BaseEditorTool(scene) {}

bool FogControllerTool::isCompatible(const Ref<Object>& item) const {
    return As<FakeFogCatalogItemValueObject>(item) != nullptr;
}

void FogControllerTool::OnEnter() {
    const Ref<EditorScene> scene = mEditorScene.lock();
    const auto world = scene ? As<UserArenaValueObject>(scene->sceneContext()->GetCurrentValueObject()) : nullptr;
    if (!scene || !world || !scene->pArena) {
        return;
    }
    // A world without sky colours starts with an empty list, which the branch for absent fog
    // replaces.
    std::vector<uint32_t> colors = world->SkydomeColors().value_or(std::vector<uint32_t>{});
    if (world->FogIntensity == ArenaChangeFogIntensityEditorAction::FOG_OFF) {
        // The level is set on the world before the context is told of the change below, so whoever
        // reads it then finds 4 and not 0.
        world->FogIntensity = ArenaChangeFogIntensityEditorAction::FOG_LEAST;
        colors = FakeFogCatalogItemValueObject::ToGradientcolors(FakeFogCatalogItemValueObject::LAST_USED_COLORS()[0]);
        // The sky's fog look goes with the fog step below: it is not a step of its own.
        New<ArenaChangeSkydomeToFogEditorAction>(scene->pArena, colors)->Execute();
        scene->sceneContext()->FogIntensityChanged(0);
        // Under water the live fog keeps its colour, although the world's level and sky have
        // changed. Elsewhere it takes the first colour of the gradient, so that list must not be
        // empty.
        if (!scene->IsCameraUnderWater()) {
            if (const Ref<Fog>& fog = GlobalData::GetInstance()->fog()) {
                fog->ChangeColorsRgb(colors.front());
            }
        }
    }
    if (mItemSelector) {
        // An empty list becomes no list at all, so the entry does not claim to have colours.
        std::optional<std::vector<uint32_t>> entryColors;
        if (!colors.empty()) {
            entryColors = colors;
        }
        mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(New<FakeFogCatalogItemValueObject>(), entryColors),
                                   true, true);
    }
}

}  // namespace tl
