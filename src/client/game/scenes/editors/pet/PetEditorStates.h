#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/editor/BaseSnapshotState.h"

namespace tl {

class PetAccessoriesCatalogItemValueObject;
class PetEditorScene;
class UserPetValueObject;

/// The pet editor's editing state: no tools; an accessory chosen in the bar or handed over dresses the pet as one
/// undoable step, the bar's small picker recolours it, and the pet is only ever updated on the server ("up").
class PetEditorDefaultState final : public BaseEditorState {
public:
    /// The camera's reach when its preset names no far limit.
    static constexpr double EDIT_MOVE_DISTANCE_MAX = 50;
    // The near limit of the editor's first design, which nothing reads any more.
    static constexpr double EDIT_MOVE_DISTANCE_MIN = 10;
    /// How far below its middle the pet stands in its picture, per unit of its kind's height above 10.
    static constexpr double SNAPSHOT_DROP = 0.33;
    static constexpr double SNAPSHOT_HEIGHT_BASE = 10;

    explicit PetEditorDefaultState(const Ref<PetEditorScene>& scene);

    /// Recolours a worn accessory as an undoable step.
    void ChangeAccessoryColors(const Ref<PetAccessoriesCatalogItemValueObject>& accessory,
                               const std::vector<uint32_t>& colors);

    bool ValidForItemSelector(const Ref<Object>& item) const override;
    void ProcessItem(const Ref<BaseItemSelectorItemData>& data) override;
    void OpenShop() override;
    /// The pet editor's options overlay is not offered: the button stays hidden.
    void OnShowOptions(const Ref<BaseButton>& button) override;
    bool lockPanning() const override { return true; }
    double GetSphereClampDistance() const override;
    void OnSnapshotMode() override;
    Ref<Bitmap> GetSnapshotBitmapdata() override;
    bool reduceContentSnapshot() const override { return false; }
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
    /// Dresses the pet in an accessory it does not wear yet.
    void dress(const Ref<PetAccessoriesCatalogItemValueObject>& accessory);
    Ref<UserPetValueObject> pet() const;
    Ref<Bitmap> pictureOfThePetAlone();

    Weak<PetEditorScene> mScene;
};

/// The pet editor's photo state: pictures with transparency, the picture popup offering the content's picture and
/// sharing, and back to editing when it closes.
class PetEditorSnapshotState final : public BaseSnapshotState {
public:
    explicit PetEditorSnapshotState(const Ref<PetEditorScene>& scene);

    bool lockPanning() const override { return true; }
    int32_t GetButtonLayout() const override {
        return BaseEditorState::BUTTON_LAYOUT_CONTENT | BaseEditorState::BUTTON_LAYOUT_SHARE;
    }
    void Dispose() override;

protected:
    void OnBackFromSaveMode(bool success) override;

private:
    Weak<PetEditorScene> mScene;
};

}  // namespace tl
