/*
 * Applies the edit steps that other builders send in a co-building room, in the order they came.
 * OnEditorActions puts them in a queue, and runWaiting empties it from the front until a step
 * needs a copied area's data from the prefab service. mFetching then blocks the queue until
 * OnTemporaryPrefab or OnTemporaryPrefabRefused takes the answer and starts it again. The handler
 * also watches players leave: when the world's owner goes, it disconnects and shows a popup that
 * leads back to the lobby.
 */
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

ArenaCommandHandler::ArenaCommandHandler(const Ref<GameScene>& scene, const Ref<EditorScene>& editor)
    : GameCommandHandler(scene), mEditor(editor) {}

void ArenaCommandHandler::OnStartListening() {
    RegisterGameEventReceive(SFSCommand::SEND_EDITOR_ACTION, Bind(this, &ArenaCommandHandler::OnEditorActions));
    // The world blob's receiver deals with the message itself.
    RegisterGameEventReceive(SFSCommand::SET_LEVEL_COOP_DATA);
}

// The queue is cleared as well as the flag: an answer still under way then finds no first step and
// changes nothing.
void ArenaCommandHandler::OnStopListening() {
    mWaiting.clear();
    mFetching = false;
    UnregisterGameEventReceiver(SFSCommand::SEND_EDITOR_ACTION);
    UnregisterGameEventReceiver(SFSCommand::SET_LEVEL_COOP_DATA);
}

void ArenaCommandHandler::OnEditorActions(const Value& steps) {
    if (!steps.isList()) {
        return;
    }
    for (const Value& entry : steps.asList()) {
        const Ref<BaseEditorAction> step = entry.asObjectOf<BaseEditorAction>();
        if (step && !step->pOwn) {
            mWaiting.push_back(step);
        }
    }
    runWaiting();
}

void ArenaCommandHandler::runWaiting() {
    const Ref<EditorScene> editor = mEditor.lock();
    // With a fetch under way or no arena yet, the steps stay queued for a later call.
    if (!editor || !editor->pArena || !editor->pArena->pChunkManager || mFetching) {
        return;
    }
    Ref<ArenaCommandHandler> self(this);
    // The chunks that the steps change are built once, after the last that runs now.
    const Ref<ChunkManager> chunks = editor->pArena->pChunkManager;
    BaseVoxelEditorAction::HoldRebuilds();
    // The destructor ends the hold however the function is left, be it by the break below or by an
    // exception. It is declared after chunks and so destroyed before it, which keeps its reference
    // valid.
    const struct Release {
        ChunkManager& chunks;
        ~Release() { BaseVoxelEditorAction::ReleaseRebuilds(chunks); }
    } release{*chunks};
    int32_t run = 0;
    while (!mWaiting.empty()) {
        const Ref<BaseEditorAction> step = mWaiting.front();
        const auto copy = As<PrefabAddEditorAction>(step);
        // The step stays at the front while its data is fetched. With A, B and C queued and B
        // waiting for data, A runs, B's data is asked for and C isn't touched, since it may build
        // on what B places.
        if (copy && copy->waitsForPrefabData()) {
            if (!ServiceManager::pPrefabService) {
                dropFirstWaiting("no prefab service");
                continue;
            }
            // Set before the request, so that an answer arriving within the call can clear it
            // again.
            mFetching = true;
            ServiceManager::pPrefabService->GetTemporaryPrefabChunkData(
                copy->temporaryPrefabId(), Bind(this, &ArenaCommandHandler::OnTemporaryPrefab),
                Bind(this, &ArenaCommandHandler::OnTemporaryPrefabRefused));
            break;
        }
        // Taken out before it runs, so that a call back into runWaiting can't run it twice.
        mWaiting.pop_front();
        if (step->pNext) {
            runStep(step->pNext);
        }
        runStep(step);
        ++run;
    }
    if (run > 0) {
        LogInfo("world editor: co-editors' steps run: {}, blocks: {}", run, chunks->pTotalActiveVoxels);
    }
}

void ArenaCommandHandler::OnTemporaryPrefab(const Value& prefab) {
    mFetching = false;
    const Ref<UserPrefabValueObject> fetched = prefab.asObjectOf<UserPrefabValueObject>();
    const auto copy = mWaiting.empty() ? nullptr : As<PrefabAddEditorAction>(mWaiting.front());
    if (!copy || !copy->waitsForPrefabData()) {
        return;
    }
    // Data taken successfully leaves the step at the front, and runWaiting below comes to it
    // again. A wrong id or unreadable data drops the step, so that it can't hold up those behind
    // it.
    if (!fetched || fetched->ContentId != copy->temporaryPrefabId() || !copy->TakePrefabData(*fetched)) {
        dropFirstWaiting("its data does not read");
    }
    runWaiting();
}

void ArenaCommandHandler::OnTemporaryPrefabRefused(const Ref<ServerError>& /*error*/) {
    mFetching = false;
    if (!mWaiting.empty()) {
        dropFirstWaiting("the room refused it");
    }
    runWaiting();
}

// The queue must not be empty, since front and pop_front need an element; the callers check that.
void ArenaCommandHandler::dropFirstWaiting(const char* why) {
    const auto copy = As<PrefabAddEditorAction>(mWaiting.front());
    LogWarn("world editor: a co-editor's copied area {} is dropped: {}", copy ? copy->temporaryPrefabId() : -1, why);
    mWaiting.pop_front();
}

void ArenaCommandHandler::runStep(const Ref<Object>& object) {
    const Ref<BaseEditorAction> step = As<BaseEditorAction>(object);
    const Ref<EditorScene> editor = mEditor.lock();
    if (!step || !editor) {
        return;
    }
    // A step of another builder never travels again, and reporting it queues only a placeholder.
    step->Execute();
    const Ref<BaseEditorState> state =
        editor->pStateManager ? As<BaseEditorState>(editor->pStateManager->pCurrentState) : nullptr;
    if (state) {
        state->OnActionExecuted(step);
    }
}

Ref<GameModeUserData> ArenaCommandHandler::OnPlayerLeft(int32_t serverUserId) {
    Ref<GameModeUserData> leaver = GameCommandHandler::OnPlayerLeft(serverUserId);
    const Ref<EditorScene> editor = mEditor.lock();
    const Ref<UserArenaValueObject> world = editor && editor->pArena ? editor->pArena->pVo : nullptr;
    if (!leaver || !world) {
        return leaver;
    }
    // An empty profile id is left out, because a leaver and an owner who both lack one would
    // otherwise count as the same person.
    const bool owner =
        leaver->ActorId == world->OwnerId || (!leaver->ProfileId.empty() && leaver->ProfileId == world->OwnerProfileId);
    if (owner) {
        const Ref<ChunkManager>& chunks = editor->pArena->pChunkManager;
        LogInfo("world editor: the world's owner left the room, blocks: {}", chunks ? chunks->pTotalActiveVoxels : -1);
        disconnectGameConnections();
        const std::string text =
            Text::ReplaceFirst(localize(OWNER_LEFT_TEXT), NAME_PLACEHOLDER, leaver->Name().value_or(""));
        // The popup gets a static function, so its callback doesn't depend on this handler still
        // being there.
        SimpleTextPopup::OpenWith(text, OWNER_LEFT_TITLE, &ArenaCommandHandler::backToTheLobby);
    }
    return leaver;
}

void ArenaCommandHandler::backToTheLobby() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

}  // namespace tl
