/*
 * Carries out and undoes the robot editor's changes of body colours, weapon colours and body skin.
 * Each constructor reads the state to go back to from the robot, so a step has to be built before
 * anything else changes that state. Executing and undoing then only hand stored values to the
 * robot, which does the actual change. Disposal drops the references, after which both calls find
 * no robot and do nothing.
 */
#include "client/game/components/voxel/editor/tools/vehicle/VehicleEditorActions.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {

// Body colours.

VehicleChangeChassisColorsEditorAction::VehicleChangeChassisColorsEditorAction(Ref<EditorToolConfig> config,
                                                                               std::vector<uint32_t> newColors,
                                                                               const Ref<RobotAvatar>& robot)
    : BaseEditorAction(std::move(config)), mRobot(robot), mNewColors(std::move(newColors)) {
    // Without a robot record the old colours stay unset, which undo must allow for.
    if (robot && robot->pRobotVO) {
        mOldColors = robot->pRobotVO->ChassisColors();
    }
}

void VehicleChangeChassisColorsEditorAction::OnExecute() {
    if (mRobot) {
        mRobot->ChangeChassisColors(mNewColors);
    }
}

void VehicleChangeChassisColorsEditorAction::OnUndo() {
    // When no old list was stored, the robot is handed an empty list instead of being skipped.
    if (mRobot) {
        mRobot->ChangeChassisColors(mOldColors.value_or(std::vector<uint32_t>{}));
    }
}

void VehicleChangeChassisColorsEditorAction::OnDispose() {
    mRobot = nullptr;
}

// Weapon colours.

VehicleChangeWeaponColorsEditorAction::VehicleChangeWeaponColorsEditorAction(Ref<EditorToolConfig> config,
                                                                             std::vector<uint32_t> newColors,
                                                                             const Ref<RobotAvatar>& robot)
    : BaseEditorAction(std::move(config)), mRobot(robot), mNewColors(std::move(newColors)) {
    if (robot && robot->pRobotVO) {
        mOldColors = robot->pRobotVO->WeaponColors();
    }
}

void VehicleChangeWeaponColorsEditorAction::OnExecute() {
    if (mRobot) {
        mRobot->ChangeWeaponColors(mNewColors);
    }
}

void VehicleChangeWeaponColorsEditorAction::OnUndo() {
    // Unlike the body colours, a missing old list leaves the weapon's present colours alone.
    if (mRobot && mOldColors) {
        mRobot->ChangeWeaponColors(*mOldColors);
    }
}

void VehicleChangeWeaponColorsEditorAction::OnDispose() {
    mRobot = nullptr;
}

// Body skin.

VehicleChangeChassisEditorAction::VehicleChangeChassisEditorAction(Ref<EditorToolConfig> config,
                                                                   const Ref<BodySkinCatalogItemValueObject>& skin,
                                                                   const Ref<RobotAvatar>& robot,
                                                                   const Ref<Pivot3D>& shadow,
                                                                   const Ref<EditorScene>& scene)
    : BaseEditorAction(std::move(config)), mRobot(robot), mSkin(skin), mShadow(shadow), mScene(scene) {
    // Skin and colours are stored separately because the colours live in the robot's record, not
    // in the catalogue skin. Either may be missing: without a record, undo still restores the
    // skin, with its default colours.
    if (robot) {
        mOldSkin = robot->pChassisCatalogItem;
        if (robot->pRobotVO) {
            mOldColors = robot->pRobotVO->ChassisColors();
        }
    }
}

std::optional<std::string> VehicleChangeChassisEditorAction::itemId() const {
    return mSkin ? std::optional<std::string>(mSkin->Id) : std::nullopt;
}

void VehicleChangeChassisEditorAction::OnExecute() {
    if (mRobot && mSkin) {
        mRobot->ChangeChassis(mSkin);
    }
}

void VehicleChangeChassisEditorAction::OnUndo() {
    // With no earlier skin there is nothing to return to, so the colours are not restored either.
    if (!mRobot || !mOldSkin) {
        return;
    }
    // Changing the skin brings its default colours; the body's own come back after it.
    mRobot->ChangeChassis(mOldSkin);
    if (mOldColors) {
        mRobot->ChangeChassisColors(*mOldColors);
    }
}

void VehicleChangeChassisEditorAction::OnDispose() {
    mRobot = nullptr;
    mSkin = nullptr;
    mOldSkin = nullptr;
    mShadow = nullptr;
    mScene.reset();
}

}  // namespace tl
