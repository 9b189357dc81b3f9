#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/editor/BaseEditorState.h"

namespace tl {

class Arena;
class ArenaCreatorScene;
class UserArenaValueObject;
class WorldMusicCatalogItemValueObject;

/// The world editor's editing state: the world's tools, a machine of its own for the advanced, easy and snapshot
/// modes, steps made of items chosen in the bar or the shop, the runs of colour and water changes merged into
/// one undo step each, and the world's save through the level service.
class ArenaCreatorBaseState final : public BaseEditorState {
public:
    static constexpr int32_t STATE_EDIT_ADVANCED = 0;
    static constexpr int32_t STATE_EDIT_EASY = 1;
    static constexpr int32_t STATE_SNAPSHOT = 2;
    static constexpr int32_t STATE_TEST_ARENA = 3;
    /// Until an easy or advanced mode has run.
    static constexpr int32_t NO_EDIT_STATE = -1;

    ArenaCreatorBaseState(const Ref<UserArenaValueObject>& world, const Ref<ArenaCreatorScene>& scene);
    void OnConstructed() override;

    /// Enters the first mode and remembers it as the one to come back to.
    void Initialize(int32_t firstSubState);
    int32_t subStateId() const;
    bool IsOnEasyMode() const { return subStateId() == STATE_EDIT_EASY; }
    bool IsOnSnapshotMode() const { return subStateId() == STATE_SNAPSHOT; }
    bool IsOnTestMode() const { return subStateId() == STATE_TEST_ARENA; }

    void OnAdvanceMode();
    void OnEasyMode();
    void OnSnapshotMode() override;
    /// Tries the world out with the own robot (`ArenaCreatorTestState`).
    void OnTestMode();
    /// Back to the easy or advanced mode that snapshot or test mode was entered from.
    void EnterPreviousEditState();
    /// Hides the floating panel of the add or change tool and the HUD's small colour picker.
    void HideWidgets();

    void ChangeTool(Ref<BaseEditorTool> newTool) override;
    void OnActionExecuted(const Ref<BaseEditorAction>& action) override;
    void DoUndo() override;
    Ref<BaseEditorTool> GetDefaultAddTool(const Ref<Object>& item) override;
    bool ValidForItemSelector(const Ref<Object>& item) const override;
    void ProcessItem(const Ref<BaseItemSelectorItemData>& data) override;
    bool GetValidEmptyTile(int32_t& x, int32_t& y, int32_t& z) const override;
    void OpenShop() override;
    /// The world editor's options overlay is not offered: the button stays hidden.
    /// The options offer pictures of the world, which the server must have stored first.
    bool HasAnyOptionsToShow() const override;
    void OnShowOptions(const Ref<BaseButton>& button) override;
    void ActivateOptionsButton() override;
    Ref<CameraLockPoint> GetFloorCenter() const override;
    double GetSphereClampDistance() const override;
    bool IsContentReadyForSnapshot() const override;
    void StartSavingProcess(bool withSnapshots) override;
    void CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    Ref<UserContentValueObject> GetUpdatedVO(const std::string& name) override;

    /// The world record being edited.
    Ref<UserArenaValueObject> world() const;
    /// The four modes; the scene reads which one runs.
    Ref<SceneStateManager> pSubStateManager;

protected:
    void OnEnter() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnPrepareForSnapshot() override;
    void OnSnapshotSaveDone() override;
    void OnDispose() override;
    void UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) override;

private:
    /// Plays the world's new music, tells the co-editors and counts the change as unsaved.
    void changeMusic(const Ref<WorldMusicCatalogItemValueObject>& music);
    void rememberEditState();
    void onModeToggle(const Ref<BaseButton>& button);
    void onTestButton(const Ref<BaseButton>& button);
    void rememberEditingMode();
    void saveAfterParkourWarning(int32_t answer);
    void refreshConnections();
    void setOtherRobotsShown(bool shown);
    static bool refreshesConnections(const Ref<BaseEditorAction>& action);
    static bool hidesWidgets(const Ref<BaseEditorAction>& action);

    Weak<ArenaCreatorScene> mScene;
    Ref<Arena> mArena;
    int32_t mPreviousEditState = NO_EDIT_STATE;
};

}  // namespace tl
