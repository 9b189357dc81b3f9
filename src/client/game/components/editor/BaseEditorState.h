#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/math/Mat44.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class BaseButton;
class BaseEditorAction;
class BaseEditorHUD;
class BaseEditorTool;
class BaseItemSelectorItemData;
class BaseItemSelectorItemRenderer;
class Bitmap;
class CameraController;
class CameraLockPoint;
class ChunkBaseEditor;
class ChunkManager;
class CombinedMovementBehaviorConfiguration;
class CombinedMovementCameraBehavior;
class CustomCamera3D;
class EditorActionsQueue;
class EditorBaseItemSelector;
class EditorScene;
class EditorToolConfig;
class EditorToolRejectionReason;
class Pivot3D;
class ProcessQueue;
class ProcessSaveContent;
class SceneStateManager;
class ServerError;
class Sprite;
class UserContentValueObject;
class Value;
class VoxelEditorAnimationManager;

/// The state in which the player edits content in any of the four editors: the tools by catalogue id, the brush,
/// the wiring of the HUD, executed and refused steps, undo, the item bar, hot keys and the editor camera; and the
/// save, exit and snapshot flows. Each editor derives its editing state from it and customises it only through the
/// `On...` hooks and the overridable operations.
class BaseEditorState : public SceneState {
public:
    /// The pitch limits of the editor camera, in radians.
    static constexpr double MAX_ANGLE_RADIANS = 0.34;
    static constexpr double MIN_ANGLE_RADIANS = -1.22;
    static constexpr double CLAMP_BUFFER_DISTANCE = 300;
    /// The tool ids of the editor-tool catalogue.
    static constexpr int32_t TOOL_ADD = 0;
    static constexpr int32_t TOOL_REMOVE = 1;
    static constexpr int32_t TOOL_REPLACE = 2;
    static constexpr int32_t TOOL_PAINT_BUCKET = 3;
    static constexpr int32_t TOOL_DRAW = 4;
    static constexpr int32_t TOOL_CHANGE = 5;
    static constexpr int32_t TOOL_DELETE_ALL = 6;
    static constexpr int32_t TOOL_LINE = 7;
    static constexpr int32_t TOOL_EYEDROP = 8;
    static constexpr int32_t TOOL_FILL_ALL = 9;
    static constexpr int32_t TOOL_EXPLOSIVE = 10;
    static constexpr int32_t TOOL_BACKGROUND_COLORS = 11;
    static constexpr int32_t TOOL_FLIP = 12;
    static constexpr int32_t TOOL_FOG = 13;
    static constexpr int32_t TOOL_AREA_SELECTION = 14;
    static constexpr int32_t TOOL_FILL_LAYER = 15;
    static constexpr int32_t TOOL_WATER_LEVEL = 16;
    static constexpr int32_t TOOL_FLOOR_COLORS = 17;
    static constexpr int32_t TOOL_TERRAIN = 18;
    static constexpr int32_t TOOL_COUNT = 19;
    /// Answers of the quit question.
    static constexpr int32_t QUIT_SAVE = 0;
    static constexpr int32_t QUIT_EXIT = 1;
    static constexpr int32_t QUIT_CLOSED = 2;
    /// Bits of the picture popup's buttons.
    static constexpr int32_t BUTTON_LAYOUT_CONTENT = 2;
    static constexpr int32_t BUTTON_LAYOUT_SHARE = 4;

    BaseEditorState(const Ref<UserContentValueObject>& vo, const Ref<EditorScene>& editorScene,
                    const Ref<CameraLockPoint>& cameraLockPoint,
                    const Ref<CombinedMovementBehaviorConfiguration>& combinedMovementConfig);
    void OnConstructed() override;

    // The scene-state operations; each ends in its `On...` hook.
    void Enter() final;
    void Exit() final;
    void Update(double time, double deltaTime) final;
    void LateUpdate(double time, double deltaTime) final;
    void Dispose() final;

    // Tools and brush.
    /// Takes the tool by value: callers pass the previous or the current tool, which the change overwrites.
    virtual void ChangeTool(Ref<BaseEditorTool> newTool);
    void ChangeToolById(int32_t toolId);
    void OnToolFromPopup(const Ref<Object>& catalogItem);
    void ChangeConfig(const Ref<EditorToolConfig>& config);
    void SetBrushButtonPossibleChoices(int32_t choices);
    void DisableCurrentTool();
    const Ref<BaseEditorTool>& currentTool() const { return mCurrentTool; }
    /// The tool that the last `ChangeTool` was asked for, also a one-shot tool that ran and left the current tool
    /// as it was; null before the first change.
    const Ref<BaseEditorTool>& lastChangeTarget() const { return mLastChangeTarget; }
    const Ref<EditorToolConfig>& CurrentConfig() const { return mCurrentEditorConfig; }

    // Steps and undo.
    virtual void OnActionExecuted(const Ref<BaseEditorAction>& action);
    virtual void OnActionRejected(const Ref<EditorToolRejectionReason>& rejection);
    void ShowLimitReachedPopup();
    virtual void DoUndo();
    void OnHotKey(int32_t id);
    void RefreshTools();
    /// Enables the save button when there is something to save.
    void RefreshSaveButton();
    bool CanUndo() const;
    virtual bool IsSaveAvailable() const;
    bool ContentIsNew() const;
    bool ContentNeedsCreation() const;
    void OnBackgroundColorsChanged(const std::vector<uint32_t>& newColors);
    // A world's settings, each run of changes from one control merged into one step where it can be undone.
    void OnFogIntensityChanged(int32_t direction);
    void OnWaterLevelChanged(int32_t level, uint32_t color);
    void OnFloorColorChanged(const std::vector<uint32_t>& newColors);
    void OnSkydomeColorChanged(const std::vector<uint32_t>& newColors);

    // The item bar.
    virtual void OnItemFromShop(const Ref<Object>& item, const std::optional<PrefabAreaConfig>& config = std::nullopt);
    void SelectItem(const Ref<Object>& item);
    void RefreshItemSelector();

    void StartEditor();
    void setGesturesEnabled(bool value);

    // Save, exit and snapshots.
    void OnQuickSave(const Ref<BaseButton>& button = nullptr);
    void OnSaveAfterSnapshot();
    virtual void OnExitButton(const Ref<BaseButton>& button);
    virtual void OnQuitConfirmation(int32_t response);
    virtual void StartSavingProcess(bool withSnapshots);
    void StartSuggestionProcess();
    bool NeedAutomaticSnapshot() const;
    void UpdateValueObject(const std::string& name);
    void OnContentUpdated(const Ref<UserContentValueObject>& vo);
    void OnContentUpdateFailed(const Ref<ServerError>& error);
    void OnSavingProcessDone(bool response = true);
    void OnSaveSnapshotToServer();
    void RestoreCamera();
    void PrepareForSnapshot();
    void SnapshotSaveDone();
    void OnPopupClosed();
    void OnSuggestionProcessDone();
    virtual void ActivateOptionsButton();

    // What each editor answers.
    virtual Ref<BaseEditorTool> GetDefaultAddTool(const Ref<Object>& item);
    virtual bool IsCompatibleTool(const Ref<Object>& item) const;
    virtual bool ValidForItemSelector(const Ref<Object>& /*item*/) const { return true; }
    virtual void ProcessItem(const Ref<BaseItemSelectorItemData>& /*data*/) {}
    /// A prefab handed over with an area (a copied or cut selection) is offered there by the add tool.
    void OfferPrefabAtArea(const Ref<BaseItemSelectorItemData>& selected);
    virtual void OpenShop() {}
    virtual void OnShowOptions(const Ref<BaseButton>& /*button*/) {}
    virtual bool HasAnyOptionsToShow() const;
    virtual bool GetValidEmptyTile(int32_t& /*x*/, int32_t& /*y*/, int32_t& /*z*/) const { return false; }
    virtual void ConfigureCamera();
    virtual bool lockPanning() const { return false; }
    virtual Ref<CameraLockPoint> GetFloorCenter() const;
    virtual double GetSphereClampDistance() const { return CLAMP_BUFFER_DISTANCE; }
    virtual void OnSnapshotMode() {}
    virtual Ref<Bitmap> GetSnapshotBitmapdata();
    virtual bool reduceContentSnapshot() const { return true; }
    virtual bool applyBlackBorderToSnapshots() const { return false; }
    virtual bool IsContentReadyForSnapshot() const { return true; }
    virtual void TakeProfileSnapshot(bool /*success*/ = true) {}
    virtual void CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                               const Callback<void(const Ref<ServerError>&)>& errorCallback);
    virtual void UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                               const Callback<void(const Ref<ServerError>&)>& errorCallback);
    virtual Ref<UserContentValueObject> GetUpdatedVO(const std::string& /*name*/) { return nullptr; }

    Ref<UserContentValueObject> pVo;
    /// One tool a catalogue unique id; null where the editor lacks the tool.
    std::vector<Ref<BaseEditorTool>> pToolsInstancesPerUniqueId;
    Ref<EditorActionsQueue> pActionsQueue;
    Ref<CustomCamera3D> pCamera;
    Ref<ChunkBaseEditor> pChunkEditor;
    Ref<CustomSignal<>> pToolChanged;
    Ref<CustomSignal<>> pToolsDefined;
    Ref<CustomSignal<>> pSaveContentDone;
    Ref<CustomSignal<>> pEditorModeChanged;
    /// Leave for the lobby when the running save ends.
    bool pExitAfterSave = false;

    const Ref<CombinedMovementCameraBehavior>& cameraBehavior() const { return mCameraBehavior; }
    const Ref<CameraLockPoint>& cameraLockPoint() const { return mCameraLockPoint; }
    bool forceSuggestion() const { return mForceSuggestion; }

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnLateUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void OnDispose() {}
    virtual void OnPrepareForSnapshot() {}
    virtual void OnSnapshotSaveDone() {}
    virtual void UpdateVOWithNewData(const Ref<UserContentValueObject>& /*vo*/) {}
    /// What a content service's save answers with, handed on as the stored content's record, as `CreateContent`
    /// and `UpdateContent` answer.
    static Callback<void(const Value&)>
    ContentReply(const Callback<void(const Ref<UserContentValueObject>&)>& callback);
    /// Leaves the editor for the lobby.
    void LeaveEditor();
    void RememberCamera();
    void ShowGridFromContext();

    Weak<EditorScene> mEditorScene;
    Ref<Pivot3D> mView3D;
    Ref<Sprite> mView2D;
    Ref<BaseEditorHUD> mHud;
    Ref<EditorBaseItemSelector> mItemSelector;
    Ref<CameraController> mCameraController;
    Ref<SceneStateManager> mStateManager;
    Ref<VoxelEditorAnimationManager> mAnimationManager;
    Ref<ChunkManager> mChunkManager;
    Ref<BaseEditorTool> mDefaultAddTool;
    Ref<BaseEditorTool> mCurrentTool;
    Ref<BaseEditorTool> mPreviousTool;
    Ref<BaseEditorTool> mLastChangeTarget;
    Ref<EditorToolConfig> mCurrentEditorConfig;
    int32_t mMaxPossibleChoices = 3;
    Ref<CameraLockPoint> mCameraLockPoint;
    Ref<CombinedMovementBehaviorConfiguration> mCombinedMovementConfig;
    Ref<CombinedMovementCameraBehavior> mCameraBehavior;
    std::optional<PrefabAreaConfig> mAreaConfig;
    bool mForceSuggestion = false;
    Ref<ProcessSaveContent> mSaveWithSnapshots;
    Ref<ProcessSaveContent> mSaveWithoutSnapshots;
    Ref<ProcessQueue> mSuggestionQueue;
    /// The camera transform remembered before a save or a suggestion run; shared by all editor states.
    static inline Mat44 sCameraTransform;

private:
    void hookHud();
    void unhookHud();
    void activateToolNextFrame();
    void processItemNextFrame();
    void hookTool(const Ref<BaseEditorTool>& tool);
    void unhookTool(const Ref<BaseEditorTool>& tool);
    void onSelectedToolButton(const Ref<BaseButton>& button);
    void onBrushButton(const Ref<BaseButton>& button);
    void onUndoButton(const Ref<BaseButton>& button);
    void onItemClick(const Ref<BaseItemSelectorItemRenderer>& renderer);
    void onShopButton(const Ref<BaseButton>& button);
    void onExitAnswer(int32_t response);
    void hideColorPicker();

    Ref<BaseItemSelectorItemData> mItemToProcess;  // the bar's entry of the item chosen last, until processed
    bool mToolActivationPending = false;
    bool mItemProcessingPending = false;
    bool mDisposed = false;
};

}  // namespace tl
