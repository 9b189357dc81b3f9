#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/editor/BaseEditorState.h"

namespace tl {

class Gesture;
class GestureState;
class ITweenable;
class RobotAvatar;
class ShadowMesh;
class UserVehicleValueObject;
class VehicleCreatorHUD;
class VehicleCreatorScene;

/// The robot editor's editing state. The simple editor flips the robot's body, chassis and weapon on the simple
/// panel; the advanced editor edits the body voxel by voxel with the robot tools. Chassis, weapon, robot-part and
/// skill choices become steps, and a save sends the robot by "si" with the player's face and body pictures.
class VehicleCreatorEditorState final : public BaseEditorState {
public:
    /// The camera's sphere clamp when the camera preset names no far limit.
    static constexpr double EDIT_MOVE_DISTANCE_MAX = 50;
    /// The sliding of the panels between the two editors, in ms.
    static constexpr double MODE_SLIDE_MS = 250;
    /// How far a hidden panel stands past its home, in its own widths.
    static constexpr double HIDDEN_PANEL_WIDTHS = 1.5;
    /// The camera preset whose start the simple editor returns the camera to.
    static constexpr const char* SIMPLE_CAMERA_PRESET = "vehicle_camera_layout_01";

    explicit VehicleCreatorEditorState(const Ref<VehicleCreatorScene>& scene);
    void OnConstructed() override;

    void OnActionExecuted(const Ref<BaseEditorAction>& action) override;
    void OnItemFromShop(const Ref<Object>& item, const std::optional<PrefabAreaConfig>& config = std::nullopt) override;
    void ProcessItem(const Ref<BaseItemSelectorItemData>& data) override;
    bool HasAnyOptionsToShow() const override;
    void OnShowOptions(const Ref<BaseButton>& button) override;
    bool lockPanning() const override { return true; }
    void OpenShop() override;
    bool GetValidEmptyTile(int32_t& x, int32_t& y, int32_t& z) const override;
    double GetSphereClampDistance() const override;
    void OnSnapshotMode() override;
    void StartSavingProcess(bool withSnapshots) override;
    void OnQuitConfirmation(int32_t response) override;
    Ref<UserContentValueObject> GetUpdatedVO(const std::string& name) override;
    void CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void TakeProfileSnapshot(bool success = true) override;

    /// Shows the badges of the shop buttons while a passive-skill slot of the player's level is free.
    void UpdateStats();
    /// The passive-skill popup has changed the robot's skills.
    void OnSkillSelected();
    void ChangeChassisColors(const std::vector<uint32_t>& colors);
    void ChangeWeaponColors(const std::vector<uint32_t>& colors);
    /// The robot was built again from other data (an autosave): the state follows its new body.
    void OnRobotRebuilt();

    /// True while the simple editor is shown.
    bool pSimpleEditorMode = false;

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnDispose() override;
    void OnPrepareForSnapshot() override;
    void OnSnapshotSaveDone() override;
    void UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) override;

private:
    Ref<VehicleCreatorScene> scene() const;
    Ref<RobotAvatar> robot() const;
    Ref<UserVehicleValueObject> record() const;
    Ref<VehicleCreatorHUD> hud() const;

    void onModeToggle(const Ref<BaseButton>& button);
    void onSimpleShopButton(const Ref<BaseButton>& button);
    void onSimplePanelChange();
    void onThreeFingerDrag(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);

    void showAdvancedEditor(bool transition);
    void finishAdvancedEditor();
    void showSimpleEditor(bool transition);
    void finishSimpleEditor();
    void fillSimplePanel();
    void moveCameraToSimpleStart();
    void addRobotSkinsToItemBar();
    void registerWeaponColliders();
    /// In the simple editor only the weapon is picked, so that taps on it reach its tooltip and nothing else.
    void pickWeaponAlone();
    void listenToThreeFingerDrag(bool listen);
    void disposeSlides();
    Ref<ITweenable> slide(const Ref<Object>& target, double from, double to) const;
    Ref<ITweenable> fade(const Ref<Object>& target, double from, double to) const;
    /// The home x of each sliding part, read when the state is made.
    void rememberHomes();

    Weak<VehicleCreatorScene> mScene;
    Ref<ShadowMesh> mShadow;
    bool mFirstEntry = true;
    bool mThreeFingerListening = false;
    Ref<ITweenable> mCameraMove;
    Ref<ITweenable> mSimpleSlide;
    Ref<ITweenable> mAdvancedSlide;
    double mPanelHomeX = 0;
    double mWheelHomeX = 0;
    double mBallHomeX = 0;
};

}  // namespace tl
