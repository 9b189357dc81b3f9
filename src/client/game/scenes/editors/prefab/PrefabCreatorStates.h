#pragma once

#include <optional>
#include <string>

#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/editor/BaseSnapshotState.h"

namespace tl {

class PrefabCreatorScene;
class UserPrefabValueObject;

/// The prefab editor's editing state: the prefab tools, the editor camera with panning locked, saves by "sisp",
/// and a prefab handed over offered inside the box.
class PrefabCreatorEditorState final : public BaseEditorState {
public:
    // Limits of the editor's first design, which nothing reads any more.
    static constexpr double EDIT_MOVE_DISTANCE_MAX = 100;
    static constexpr double EDIT_MOVE_DISTANCE_MIN = 10;

    explicit PrefabCreatorEditorState(const Ref<PrefabCreatorScene>& scene);
    void OnConstructed() override;

    void OnActionExecuted(const Ref<BaseEditorAction>& action) override;
    void DoUndo() override;
    bool IsSaveAvailable() const override;
    void OnShowOptions(const Ref<BaseButton>& button) override;
    bool ValidForItemSelector(const Ref<Object>& item) const override;
    void ProcessItem(const Ref<BaseItemSelectorItemData>& data) override;
    void OpenShop() override;
    bool lockPanning() const override { return true; }
    double GetSphereClampDistance() const override;
    void OnSnapshotMode() override;
    Ref<UserContentValueObject> GetUpdatedVO(const std::string& name) override;
    void CreateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;
    void UpdateContent(const Callback<void(const Ref<UserContentValueObject>&)>& callback,
                       const Callback<void(const Ref<ServerError>&)>& errorCallback) override;

protected:
    void OnEnter() override;
    void OnDispose() override;
    void OnPrepareForSnapshot() override;
    void OnSnapshotSaveDone() override;
    void UpdateVOWithNewData(const Ref<UserContentValueObject>& vo) override;

private:
    Ref<UserPrefabValueObject> prefab() const;
    /// Shows the options button when there are options and lays the right column out again.
    void refreshRightButtons();

    Weak<PrefabCreatorScene> mScene;
};

/// The prefab editor's photo state: the picture popup offers storing the content's picture and sharing it.
class PrefabCreatorSnapshotState : public BaseSnapshotState {
public:
    explicit PrefabCreatorSnapshotState(const Ref<PrefabCreatorScene>& scene);

    bool lockPanning() const override { return true; }
    double GetSphereClampDistance() const override;
    int32_t GetButtonLayout() const override {
        return BaseEditorState::BUTTON_LAYOUT_CONTENT | BaseEditorState::BUTTON_LAYOUT_SHARE;
    }
    void Dispose() override;

protected:
    void OnEnter() override;
    void OnBackFromSaveMode(bool success) override;

    Weak<PrefabCreatorScene> mScene;
};

/// The prefab editor's viewer: the creation can only be turned and looked at.
class PrefabCreatorViewerState final : public PrefabCreatorSnapshotState {
public:
    using PrefabCreatorSnapshotState::PrefabCreatorSnapshotState;

protected:
    void OnEnter() override;
};

}  // namespace tl
