/*
 * Moves the steps of a jointly edited world between this client and its room. The senders copy
 * positional arguments into wire keys, while the prefab fetch also remembers the requested id, so
 * that its reply can be told from an earlier one. Incoming steps are decoded against the open
 * editor's chunks and handed on as one list, and the world scene takes note of how far the room's
 * log has got. A push for a fresh world is answered by the scene itself.
 */
#include "client/online/connections/sfs/extension/coop/CoopMessages.h"

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

void SendEditorActionExchange::FillParams(WireObject& params, const Value& args) {
    params.putBytes(KEY_BYTES, args.at(0).asBytes());
    params.putInt(KEY_TYPE, static_cast<int32_t>(args.at(1).asNumber()));
}

void SetLevelCoopDataSend::FillParams(WireObject& params, const Value& args) {
    params.putBytes(KEY_WORLD, args.at(0).asBytes());
    params.putInt(KEY_LAST_STEP, static_cast<int32_t>(args.at(1).asNumber()));
}

// The id is stored as well as sent, because `ValidateCommand` compares replies with it. After
// fetches for 5 and then 8, a reply naming 5 is refused.
void GetTemporaryPrefabChunkDataExchange::FillParams(WireObject& params, const Value& args) {
    mPrefabId = args.at(0).asInt();
    params.putInt(KEY_ID, mPrefabId);
}

bool GetTemporaryPrefabChunkDataExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // One object serves every fetch: a reply is the latest fetch's only when it names that prefab.
    return BaseRequestExchange::ValidateCommand(command, params) && params.getInt(KEY_ID) == mPrefabId;
}

Value GetTemporaryPrefabChunkDataExchange::ProcessResponse(const WireObject& reply) {
    auto prefab = New<UserPrefabValueObject>();
    prefab->ContentId = reply.getInt(KEY_ID);
    prefab->ChunkData = SFSObjectHelper::getBytes(reply, KEY_DATA);
    prefab->ChunkDataVersion = reply.getInt(KEY_VERSION);
    prefab->ContentName = reply.getText(KEY_NAME);
    prefab->LayoutId = reply.getText(KEY_LAYOUT);
    prefab->ActualContentGroup = reply.getInt(KEY_GROUP);
    prefab->pTemporary = true;
    return Value(Ref<Object>(prefab));
}

void ReceiveEditorActionExchange::Apply(const std::string& /*command*/, const WireObject& params) {
    const Ref<EditorScene> editor = EditorScene::current();
    // With no editor open the context is built from a null chunk manager, and the steps are still
    // read.
    const EditorActionReadContext context =
        EditorActionReadContext::Of(editor ? editor->chunkManager().get() : nullptr);
    const int32_t ownActor = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    Value steps = Value::MakeList();
    for (const WireValue& bytes : params.getArray(SendEditorActionExchange::KEY_LIST)) {
        if (Ref<BaseEditorAction> step = EditorActionReader::Read(bytes.asBytes(), context, ownActor)) {
            steps.push(Value(step));
        }
    }
    // The room's step number is noted before the handler runs, and even when no step of the push
    // could be read.
    if (const Ref<ArenaCreatorScene> world = ArenaCreatorScene::current()) {
        world->NoteRoomStep(params.getInt(SetLevelCoopDataSend::KEY_LAST_STEP));
    }
    // The handler is copied first, so it stays alive if it replaces the receiver's callback while
    // running. It also gets an empty list.
    if (const ReceiverCallback& handler = callback()) {
        ReceiverCallback call = handler;
        call(steps);
    }
}

void SetLevelCoopDataReceiver::Apply(const std::string&, const WireObject&) {
    // The room's log of steps has grown long: the owner's editor sends the world as it stands now.
    if (const Ref<ArenaCreatorScene> world = ArenaCreatorScene::current()) {
        world->SendWorldToRoom();
    }
}

}  // namespace tl
