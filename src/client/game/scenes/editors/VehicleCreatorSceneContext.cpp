/*
 * Answers the editor's questions about the robot being edited by looking up the scene, its robot
 * and its current state afresh on each call. Cell lookups and the record come from the scene's
 * robot, while skill and colour changes go to the editing state. When the scene, the robot or that
 * state is absent, lookups give null and changes are dropped.
 */
#include "client/game/scenes/editors/VehicleCreatorSceneContext.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/saveflow/VehicleCreatorExternalSaveFlow.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

VehicleCreatorSceneContext::VehicleCreatorSceneContext(const Ref<EditorScene>& scene) : EditorSceneContext(scene) {}

Ref<VehicleCreatorEditorState> VehicleCreatorSceneContext::editingState() const {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pStateManager ? As<VehicleCreatorEditorState>(editor->pStateManager->pCurrentState)
                                           : nullptr;
}

Ref<Object> VehicleCreatorSceneContext::GetMeshAtGrid(int32_t x, int32_t y, int32_t z) {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pMainUserRobot ? Ref<Object>(editor->pMainUserRobot->GetWeaponAt(x, y, z)) : nullptr;
}

// Only builds the removal step, without executing it. A mesh that is not a weapon gives null, as
// does a scene without a robot, so a caller must expect that there is nothing to remove.
Ref<Object> VehicleCreatorSceneContext::GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                                            const Ref<Object>& config) {
    const Ref<EditorScene> editor = scene();
    const auto weapon = As<WeaponBase>(mesh);
    if (!editor || !editor->pMainUserRobot || !weapon) {
        return nullptr;
    }
    return New<VehicleRemoveWeaponEditorAction>(As<EditorToolConfig>(config), x, y, z, editor->pMainUserRobot, weapon);
}

// The grid is hidden only while the editing state is current and in simple mode. With any other
// state current, editingState() is null and the answer is true.
bool VehicleCreatorSceneContext::showGrid() const {
    const Ref<VehicleCreatorEditorState> editing = editingState();
    return !editing || !editing->pSimpleEditorMode;
}

void VehicleCreatorSceneContext::PassiveSkillsChanged() {
    if (const Ref<VehicleCreatorEditorState> editing = editingState()) {
        editing->OnSkillSelected();
    }
}

// Colours that arrive while another state is current, such as the snapshot one, are not kept for
// later.
void VehicleCreatorSceneContext::ChassisColorChanged(const std::vector<uint32_t>& newColors) {
    if (const Ref<VehicleCreatorEditorState> editing = editingState()) {
        editing->ChangeChassisColors(newColors);
    }
}

void VehicleCreatorSceneContext::WeaponColorChanged(const std::vector<uint32_t>& newColors) {
    if (const Ref<VehicleCreatorEditorState> editing = editingState()) {
        editing->ChangeWeaponColors(newColors);
    }
}

Ref<UserContentValueObject> VehicleCreatorSceneContext::GetCurrentValueObject() const {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pMainUserRobot ? Ref<UserContentValueObject>(editor->pMainUserRobot->pRobotVO) : nullptr;
}

ClassOf<BaseExternalSceneSaveFlow> VehicleCreatorSceneContext::externalSaveProcessClass() const {
    return ClassOf<BaseExternalSceneSaveFlow>::Of<VehicleCreatorExternalSaveFlow>();
}

}  // namespace tl
