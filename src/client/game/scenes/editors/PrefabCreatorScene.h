#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

/// The scene of the prefab and robot-part editor.
class PrefabCreatorScene final : public EditorScene {
public:
    explicit PrefabCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<PrefabCreatorScene> current();

    std::string sceneName() const override { return "PrefabCreatorScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
