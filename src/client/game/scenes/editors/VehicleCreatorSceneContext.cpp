#include "client/game/scenes/editors/VehicleCreatorSceneContext.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

VehicleCreatorSceneContext::VehicleCreatorSceneContext(const Ref<EditorScene>& scene) : EditorSceneContext(scene) {}

Ref<Object> VehicleCreatorSceneContext::GetMeshAtGrid(int32_t x, int32_t y, int32_t z) {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pMainUserRobot ? Ref<Object>(editor->pMainUserRobot->GetWeaponAt(x, y, z)) : nullptr;
}

Ref<Object> VehicleCreatorSceneContext::GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                                            const Ref<Object>& config) {
    const Ref<EditorScene> editor = scene();
    const auto weapon = As<WeaponBase>(mesh);
    if (!editor || !editor->pMainUserRobot || !weapon) {
        return nullptr;
    }
    return New<VehicleRemoveWeaponEditorAction>(As<EditorToolConfig>(config), x, y, z, editor->pMainUserRobot, weapon);
}

}  // namespace tl
