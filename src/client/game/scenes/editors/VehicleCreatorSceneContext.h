#pragma once

#include <cstdint>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

/// The robot editor's policy as far as its tools need it: the robot's weapon by cell, which the remove tool takes
/// off with a step of its own.
class VehicleCreatorSceneContext : public EditorSceneContext {
public:
    explicit VehicleCreatorSceneContext(const Ref<EditorScene>& scene);

    Ref<Object> GetMeshAtGrid(int32_t x, int32_t y, int32_t z) override;
    Ref<Object> GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                    const Ref<Object>& config = nullptr) override;
};

}  // namespace tl
