#pragma once

#include <cstdint>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

/// The world editor's policy: the world being edited, its floor row below the editable layers, and its placed items
/// by cell, which the remove tool takes away with their own step.
class ArenaCreatorSceneContext : public EditorSceneContext {
public:
    explicit ArenaCreatorSceneContext(const Ref<EditorScene>& scene);

    Ref<UserContentValueObject> GetCurrentValueObject() const override;
    int32_t GetMinimumHeightVoxel() const override { return 0; }
    Ref<Object> GetMeshAtGrid(int32_t x, int32_t y, int32_t z) override;
    Ref<Object> GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                    const Ref<Object>& config = nullptr) override;
};

}  // namespace tl
