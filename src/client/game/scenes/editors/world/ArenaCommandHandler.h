#pragma once

#include <cstdint>
#include <deque>

#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class BaseEditorAction;
class EditorScene;
class ServerError;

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

    /// Runs the co-editors' steps of one message in its order; the own ones are skipped. A copied area that the room
    /// stored waits for its data, and every step after it, of this message and the later ones, waits with it.
    void OnEditorActions(const Value& steps);
    /// The stored copied area that the first waiting step asked for; data that does not read drops that step.
    void OnTemporaryPrefab(const Value& prefab);
    /// The room refused the copied area: its step is dropped and the others go on.
    void OnTemporaryPrefabRefused(const Ref<ServerError>& error);
    /// Steps received and not run yet.
    size_t waitingSteps() const { return mWaiting.size(); }

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    Ref<GameModeUserData> OnPlayerLeft(int32_t serverUserId) override;

private:
    /// Runs the waiting steps in order up to one whose copied area must be fetched first, which it asks for.
    void runWaiting();
    /// Drops the first waiting step, whose copied area did not come.
    void dropFirstWaiting(const char* why);
    void runStep(const Ref<Object>& step);
    static void backToTheLobby();

    Weak<EditorScene> mEditor;
    std::deque<Ref<BaseEditorAction>> mWaiting;
    /// Whether the data of the first waiting step's copied area has been asked for.
    bool mFetching = false;
};

}  // namespace tl
