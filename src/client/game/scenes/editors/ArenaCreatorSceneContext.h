#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

/// The world editor's policy: the world being edited, its floor row below the editable layers, and its placed items
/// by cell, which the remove tool takes away with their own step.
class ArenaCreatorSceneContext : public EditorSceneContext {
public:
    explicit ArenaCreatorSceneContext(const Ref<EditorScene>& scene);

    std::string ContextTypeKey() const override { return "KT_WORLD"; }
    bool IsQuestRelated() const override { return true; }
    bool logUserActivity() const override { return true; }
    bool ShouldCheckLineOfSightForThisUserName(const Value& /*data*/) const override { return false; }
    bool ShouldFetchLevel() const override { return true; }
    /// Restarts the scene's room check before the invitations go out: the invited need time to come.
    void SendInviteTo(const std::vector<std::string>& profileIds) override;
    /// In the room the undo button hides, the world items go on the network and the owner hands the room its world
    /// as it stands, unsaved steps and all; then the queued invitations go out.
    void OnEnterSuccess() override;
    /// 6 while the player walks the own robot in the easy mode, 5 while the editor camera moves.
    int32_t GetPlayerState() const override;
    Ref<UserContentValueObject> GetCurrentValueObject() const override;
    /// Builds the new world in the chosen size, from the theme's template when there is one.
    void SelectLayout(const Ref<Object>& layout, const Value& themeBytes = Value(),
                      const Ref<Object>& theme = nullptr) override;
    int32_t GetMinimumHeightVoxel() const override { return 0; }
    Ref<Object> GetMeshAtGrid(int32_t x, int32_t y, int32_t z) override;
    Ref<Object> GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                    const Ref<Object>& config = nullptr) override;

protected:
    ClassOf<BaseExternalSceneSaveFlow> externalSaveProcessClass() const override;
};

}  // namespace tl
