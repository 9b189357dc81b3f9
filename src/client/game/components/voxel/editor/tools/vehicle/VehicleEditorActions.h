#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class EditorScene;
class Pivot3D;
class RobotAvatar;

/// Gives the robot's body new colours; undo gives back the list it had. Every change is a step of its own.
class VehicleChangeChassisColorsEditorAction final : public BaseEditorAction {
public:
    VehicleChangeChassisColorsEditorAction(Ref<EditorToolConfig> config, std::vector<uint32_t> newColors,
                                           const Ref<RobotAvatar>& robot);

    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> mRobot;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

/// Gives the robot's weapon new colours; undo gives back the colours it had when the step was made.
class VehicleChangeWeaponColorsEditorAction final : public BaseEditorAction {
public:
    VehicleChangeWeaponColorsEditorAction(Ref<EditorToolConfig> config, std::vector<uint32_t> newColors,
                                          const Ref<RobotAvatar>& robot);

    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> mRobot;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

/// Puts the robot on another body skin, which brings the skin's default colours; undo puts the previous skin
/// back with the colours the body had. The shadow and the scene are kept for the robot editor's own upkeep.
class VehicleChangeChassisEditorAction final : public BaseEditorAction {
public:
    VehicleChangeChassisEditorAction(Ref<EditorToolConfig> config, const Ref<BodySkinCatalogItemValueObject>& skin,
                                     const Ref<RobotAvatar>& robot, const Ref<Pivot3D>& shadow,
                                     const Ref<EditorScene>& scene);

    std::optional<std::string> itemId() const override;

protected:
    void OnExecute() override;
    void OnUndo() override;
    void OnDispose() override;

private:
    Ref<RobotAvatar> mRobot;
    Ref<BodySkinCatalogItemValueObject> mSkin;
    Ref<BodySkinCatalogItemValueObject> mOldSkin;
    std::optional<std::vector<uint32_t>> mOldColors;
    Ref<Pivot3D> mShadow;
    Weak<EditorScene> mScene;
};

/// Marks a change of the robot's passive skills, which the robot record holds: it does nothing and cannot be
/// undone, so that the robot counts as changed until the next save.
class VehicleChangePassiveSkillsEditorAction final : public BaseEditorAction {
public:
    using BaseEditorAction::BaseEditorAction;

    bool canBeUndo() const override { return false; }
};

}  // namespace tl
