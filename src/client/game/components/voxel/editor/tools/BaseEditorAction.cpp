/*
 * Runs, reverses and serialises an edit step, while hooks in the derived step make the actual
 * change. A step binds to the scene that is current when it is made, and later calls use the
 * managers found then. Execution ends animations if the step asks for it, applies the change,
 * sends it and then raises the local order. Disposal lets go of the bound objects.
 */
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

#include <utility>

#include "base/ByteArray.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {

const Ref<VoxelRayCastResult>& BaseEditorAction::HelperResult() {
    static const Ref<VoxelRayCastResult> result = New<VoxelRayCastResult>();
    return result;
}

BaseEditorAction::BaseEditorAction(Ref<EditorToolConfig> config)
    : pTime(DeltaTime::pLastTime), mConfig(std::move(config)) {}

void BaseEditorAction::OnConstructed() {
    // Called from here because a virtual call inside the base constructor would not reach a
    // derived override of Init.
    Init();
}

void BaseEditorAction::Init() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene) {
        return;
    }
    // An editor scene gives both picker and world. In another scene the world comes from the
    // arena, if there is one, and the picker stays null.
    if (const Ref<EditorScene> editor = As<EditorScene>(scene)) {
        mChunkEditor = editor->pChunkBaseEditor;
        mChunkManager = editor->chunkManager();
    } else if (scene->pArena) {
        mChunkManager = scene->pArena->pChunkManager;
    }
    mAnimationManager = scene->pVoxelAnimationManager;
}

void BaseEditorAction::Execute() {
    // Keeps the step alive until the end of the call, even if a hook drops the last outside
    // reference.
    Ref<BaseEditorAction> self(this);
    if (mAnimationManager && finishesAnimationsFirst()) {
        mAnimationManager->FinishAll();
    }
    OnExecute();
    // Tested after OnExecute, since that call may clear pReady.
    if (pReady && pOwn && isGameConnectionReady()) {
        if (std::optional<Bytes> bytes = toByteArray(); bytes && !bytes->empty()) {
            activeGameConnection()->SendOnly(SFSCommand::SEND_EDITOR_ACTION,
                                             Value::MakeList({Value(std::move(*bytes)), Value(type())}));
        }
    }
    // Raised after sending, so a step executed at order 4 travels with 4 and leaves 5 behind.
    // Steps that are not sent raise it too.
    ++pLocalOrder;
}

void BaseEditorAction::Undo() {
    Ref<BaseEditorAction> self(this);
    // Unlike Execute, this does not ask finishesAnimationsFirst: an animation still running could
    // later write its block over a restored cell.
    if (mAnimationManager) {
        mAnimationManager->FinishAll();
    }
    OnUndo();
}

std::optional<Bytes> BaseEditorAction::toByteArray() const {
    if (type() == TYPE_NONE) {
        return std::nullopt;
    }
    ByteArray bytes;
    bytes.writeInt(type());
    bytes.writeInt(pLocalOrder);
    bytes.writeInt(GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR);
    // The header is already written, so a step without a payload still yields bytes and gets sent.
    InnerToBytearray(bytes);
    return bytes.takeBytes();
}

void BaseEditorAction::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before the hook runs, so a nested call returns at once. OnDispose finds the bound
    // references already null.
    mDisposed = true;
    mConfig = nullptr;
    mChunkManager = nullptr;
    mAnimationManager = nullptr;
    mChunkEditor = nullptr;
    OnDispose();
}

void BaseEditorAction::MergeCompositionData(std::vector<CompositionDataEntry>* oldData,
                                            const std::vector<CompositionDataEntry>* newData) {
    if (!oldData || !newData) {
        return;
    }
    const size_t startingLen = oldData->size();
    for (const CompositionDataEntry& entry : *newData) {
        if (!IsInCompositionData(*oldData, entry, startingLen)) {
            oldData->push_back(entry);
        }
    }
}

bool BaseEditorAction::IsInCompositionData(const std::vector<CompositionDataEntry>& data,
                                           const CompositionDataEntry& entry, size_t startingLen) {
    // Capped at the list's size: a count of 5 on a list of 3 checks 3 entries.
    const size_t length = startingLen == 0 ? data.size() : std::min(startingLen, data.size());
    for (size_t index = 0; index < length; ++index) {
        if (data[index].IsSamePosition(entry)) {
            return true;
        }
    }
    return false;
}

const Ref<EmptyEditorAction>& EmptyEditorAction::Get() {
    static const Ref<EmptyEditorAction> instance = New<EmptyEditorAction>();
    // The stamp changes on the one shared object, so earlier holders of it see the new time as
    // well.
    instance->pTime = DeltaTime::pLastTime;
    return instance;
}

}  // namespace tl
