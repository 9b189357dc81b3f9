#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

class VehicleCreatorEditorState;

/// The robot editor's policy: the robot's weapon by cell, which the remove tool takes off with a step of its own;
/// the grid of the advanced editor alone; colour and skill changes from the item bar and the shop, handed to the
/// editing state.
class VehicleCreatorSceneContext : public EditorSceneContext {
public:
    explicit VehicleCreatorSceneContext(const Ref<EditorScene>& scene);

    Ref<Object> GetMeshAtGrid(int32_t x, int32_t y, int32_t z) override;
    Ref<Object> GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                    const Ref<Object>& config = nullptr) override;
    bool showGrid() const override;
    std::string ContextTypeKey() const override { return "KT_ROBOT"; }
    void PassiveSkillsChanged() override;
    void ChassisColorChanged(const std::vector<uint32_t>& newColors) override;
    void WeaponColorChanged(const std::vector<uint32_t>& newColors) override;
    Ref<UserContentValueObject> GetCurrentValueObject() const override;
    bool showFog() const override { return false; }
    bool IsQuestRelated() const override { return true; }

protected:
    ClassOf<BaseExternalSceneSaveFlow> externalSaveProcessClass() const override;

private:
    /// The editing state when it is the current state, else null.
    Ref<VehicleCreatorEditorState> editingState() const;
};

}  // namespace tl
