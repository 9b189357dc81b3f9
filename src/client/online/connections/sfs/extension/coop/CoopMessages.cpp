#include "client/online/connections/sfs/extension/coop/CoopMessages.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl {

void SendEditorActionExchange::FillParams(WireObject& params, const Value& args) {
    params.putBytes(KEY_BYTES, args.at(0).asBytes());
    params.putInt(KEY_TYPE, static_cast<int32_t>(args.at(1).asNumber()));
}

void SetLevelCoopDataSend::FillParams(WireObject&, const Value&) {
    NotBuiltYet("co-editing messages");
}

void GetTemporaryPrefabChunkDataExchange::FillParams(WireObject&, const Value&) {
    NotBuiltYet("co-editing messages");
}

void ReceiveEditorActionExchange::Apply(const std::string& /*command*/, const WireObject& params) {
    const Ref<EditorScene> editor = EditorScene::current();
    const EditorActionReadContext context =
        EditorActionReadContext::Of(editor ? editor->chunkManager().get() : nullptr);
    const int32_t ownActor = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    Value steps = Value::MakeList();
    for (const WireValue& bytes : params.getArray(SendEditorActionExchange::KEY_LIST)) {
        if (Ref<BaseEditorAction> step = EditorActionReader::Read(bytes.asBytes(), context, ownActor)) {
            steps.push(Value(step));
        }
    }
    if (const ReceiverCallback& handler = callback()) {
        ReceiverCallback call = handler;
        call(steps);
    }
}

void SetLevelCoopDataReceiver::Apply(const std::string&, const WireObject&) {
    NotBuiltYet("co-editing messages");
}

}  // namespace tl
