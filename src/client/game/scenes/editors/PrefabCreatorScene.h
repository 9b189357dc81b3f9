#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class ContentGroup;

/// The scene of the prefab and robot-part editor.
class PrefabCreatorScene final : public EditorScene {
public:
    explicit PrefabCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<PrefabCreatorScene> current();
    /// Opens the editor on a new prefab of the group: a world prefab or a robot part.
    static void OpenWithNewPrefab(const Ref<ContentGroup>& group);

    std::string sceneName() const override { return "PrefabCreatorScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
