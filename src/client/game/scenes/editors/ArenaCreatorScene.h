#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class ArenaWorldItemConnectionRenderer;

/// The scene of the world editor.
class ArenaCreatorScene final : public EditorScene {
public:
    explicit ArenaCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<ArenaCreatorScene> current();
    /// Opens the editor on a new world of the player.
    static void OpenWithNewArena();

    std::string sceneName() const override { return "ArenaCreatorScene"; }
    int32_t gameMode() const override { return 2; }

    /// Whether the player builds in the easy mode: the own robot, the play camera and the simple add tools.
    bool IsOnEasyMode() const { return pEasyMode; }

    bool pEasyMode = false;
    /// The hints between linked items and on items whose facing matters; made once the world is built.
    Ref<ArenaWorldItemConnectionRenderer> pArenaConnectionsRenderer;

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
