#pragma once

#include <cstdint>

#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class EditorScene;

/// The co-building room's messages in the world editor, on top of every play scene's: the co-editors' edit steps
/// run here, each leaving a placeholder in the own undo queue so that nobody undoes another's work, and the
/// world's owner leaving ends every co-editor's visit.
class ArenaCommandHandler final : public GameCommandHandler {
public:
    static constexpr const char* OWNER_LEFT_TEXT = "KT_COOP_BUILD_OWNER_LEFT_TEXT";
    static constexpr const char* OWNER_LEFT_TITLE = "KT_COOP_BUILD_OWNER_LEFT_TITLE";
    static constexpr const char* NAME_PLACEHOLDER = "{0}";

    /// The scene is a world editor; the editor base is what the handler needs of it.
    ArenaCommandHandler(const Ref<GameScene>& scene, const Ref<EditorScene>& editor);

    /// Runs the co-editors' steps of one message in its order; the own ones are skipped.
    void OnEditorActions(const Value& steps);

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    Ref<GameModeUserData> OnPlayerLeft(int32_t serverUserId) override;

private:
    void runStep(const Ref<Object>& step);
    static void backToTheLobby();

    Weak<EditorScene> mEditor;
};

}  // namespace tl
