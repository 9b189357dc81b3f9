#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class BaseEditorState;
class BaseExternalSceneSaveFlow;
class EditorScene;
class UserPrefabValueObject;

/// The editors' policy towards the rest of the game: items used or bought elsewhere go to the running editor
/// state, another screen's wish to leave the editor asks save, leave or back first, and editors offer no social
/// actions.
class EditorSceneContext : public BaseSceneContext {
public:
    explicit EditorSceneContext(const Ref<EditorScene>& scene);

    int32_t availableSocialActions() const override { return 0; }
    bool UseActivityBar() const override { return true; }
    Ref<Object> hud() const override;
    void OnHideUI() override;
    void OnShowUI() override;
    void UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) override;
    void ContentBought(const Ref<BaseCatalogItemValueObject>& catalogItem) override;
    virtual void UsePrefab(const Ref<UserPrefabValueObject>& prefab);
    void EditorBackgroundColorChanged(const std::vector<uint32_t>& newColors) override;
    void FogIntensityChanged(int32_t direction) override;
    void WaterLevelChanged(int32_t level, uint32_t color) override;
    void FloorColorChanged(const std::vector<uint32_t>& newColors) override;
    void SkydomeColorChanged(const std::vector<uint32_t>& newColors) override;
    void SaveContentExternal(const Callback<void()>& callback,
                             const Callback<void(const Ref<ServerError>&)>& error) override;
    bool hasAnyContentPendingToSave() const final;
    void Dispose() override;

protected:
    /// The class of the editor's save flow; none here.
    virtual ClassOf<BaseExternalSceneSaveFlow> externalSaveProcessClass() const { return {}; }
    virtual bool isContentValidForSaving() const { return true; }

    Ref<EditorScene> scene() const { return mScene.lock(); }

private:
    /// The editing state that is running, or null.
    Ref<BaseEditorState> runningState() const;
    void handToEditor(const Ref<Object>& item);
    void onQuitAnswer(int32_t answer);

    Weak<EditorScene> mScene;
    Ref<BaseExternalSceneSaveFlow> mSaveFlow;
    Callback<void()> mSuccess;
    Callback<void(const Ref<ServerError>&)> mError;
};

}  // namespace tl
