/*
 * Translates between callback values and the wire parameters of the world-item commands, in both
 * directions. Each request's FillParams writes the caller's arguments under its own short keys,
 * and each receiver's Apply reads a push and hands one value to the registered callback. Sender
 * and receiver are joined only by command strings and keys, and the same key can mean different
 * things: "u" is the room id in an interaction request but the player in the matching push. The
 * interaction receiver also changes the local user's inventory before it calls back.
 */
#include "client/online/connections/sfs/extension/worlditems/WorldItemMessages.h"

#include "base/Log.h"
#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Tolerates an empty callback, so receivers may call it unchecked. The local copy keeps the
// function object alive while it runs, even if the handler replaces or drops the registration it
// was called from.
void WorldItemCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        ReceiverCallback held = callback;
        held(value);
    }
}

// Accepts the id bare or as the first list element, so 42 and the list (42) both give 42.
int32_t WorldItemArgInt(const Value& args) {
    return args.isList() ? args[0].asInt() : args.asInt();
}

Ref<BaseVoxelMeshValueObject> WorldItemRecordOf(const Value& args) {
    return args.isList() ? args[0].asObjectOf<BaseVoxelMeshValueObject>() : args.asObjectOf<BaseVoxelMeshValueObject>();
}

// Missing and empty bytes both become null, so a callback has one "no state" case to test.
Value WorldItemBytesOrNull(const std::optional<Bytes>& bytes) {
    return bytes && !bytes->empty() ? Value(*bytes) : Value();
}

/// The own reward of an interaction, added to the permanent holdings; null for an unknown space or item.
Ref<KeyValueReward> GrantInteractionReward(const WireObject& entry) {
    // The keys are read from one reward entry, not from the push itself: "ui" here is a catalog
    // id, while "ui" one level up is the room id.
    const CatalogSpace* space = CatalogSpace::FromInt(entry.getInt(InteractWithItemReceiver::REWARD_SPACE));
    if (!space || !space->catalog) {
        return nullptr;
    }
    Ref<BaseCatalogItemValueObject> item =
        space->catalog->GetByUniqueId(entry.getInt(InteractWithItemReceiver::REWARD_UNIQUE_ID));
    if (!item) {
        return nullptr;
    }
    const int32_t amount = entry.getInt(InteractWithItemReceiver::REWARD_AMOUNT);
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a loaded user or inventory nothing is added, yet the reward is still returned and
    // reported to the callback.
    if (user && user->Inventory) {
        user->Inventory->AddItem(item, amount);
    }
    const Ref<KeyValueReward> reward = New<KeyValueReward>();
    reward->pAmount = amount;
    // The item is moved out last because AddItem above still needs it.
    reward->pCatalogItem = std::move(item);
    return reward;
}

}  // namespace

void WorldItemsInteractWithDoorRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_X, args[0].asInt());
    params.putInt(KEY_Y, args[1].asInt());
    params.putInt(KEY_Z, args[2].asInt());
    params.putInt(KEY_STATE, args[3].asInt());
}

void PlacePlayerEffectRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_UNIQUE_ID, WorldItemArgInt(args));
}

void PlaceRoomItemRequest::FillParams(WireObject& params, const Value& args) {
    const Ref<BaseVoxelMeshValueObject> record = WorldItemRecordOf(args);
    // Without a record the warning is logged and neither key is written.
    if (!record) {
        LogWarn("a room item placed without its record");
        return;
    }
    params.putInt(KEY_UNIQUE_ID, record->UniqueId);
    SFSObjectHelper::putBytes(params, KEY_RECORD, MeshParser::ExportSingle(*record));
}

void PlaceRoomEffectRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_UNIQUE_ID, WorldItemArgInt(args));
}

void InteractWithItemRequest::FillParams(WireObject& params, const Value& args) {
    const Ref<BaseVoxelMeshValueObject> record = WorldItemRecordOf(args);
    if (!record) {
        LogWarn("an interaction sent without the item's record");
        return;
    }
    // The room id is the one PlaceRoomItemReceiver stored in the record. A record without one
    // still writes the key, with empty text, whereas the state key is left out when there are no
    // bytes.
    params.putText(KEY_ROOM_ID, record->ExtraData->pServerGUID.value_or(""));
    if (record->ExtraData->pBinaryData) {
        SFSObjectHelper::putBytes(params, KEY_STATE, *record->ExtraData->pBinaryData);
    }
}

void ClearPlayerEffectRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_UNIQUE_ID, WorldItemArgInt(args));
}

void WorldItemsInteractWithDoorReceiver::Apply(const std::string&, const WireObject& params) {
    WorldItemCall(callback(),
                  Value(New<WorldItemDoorUpdatedInfo>(params.getInt(RESULT_X), params.getInt(RESULT_Y),
                                                      params.getInt(RESULT_Z), params.getInt(RESULT_STATE))));
}

void PlacePlayerEffectReceiver::Apply(const std::string& command, const WireObject& params) {
    // One class serves two commands: "upte" carries the bearer under "p", and "upe" under "o".
    const int32_t bearer = params.getInt(command == SFSCommand::PLACE_PET_EFFECT ? RESULT_PET : RESULT_BEARER);
    WorldItemCall(callback(), Value::MakeList({bearer, params.getInt(RESULT_UNIQUE_ID), params.getBool(RESULT_SESSION),
                                               static_cast<double>(params.getLong(RESULT_END_TIME)),
                                               params.getInt(RESULT_RESULT)}));
}

void PlaceRoomItemReceiver::Apply(const std::string&, const WireObject& params) {
    // Decoding only serves the callback, so it is skipped when nobody listens.
    if (!callback()) {
        return;
    }
    Ref<BaseVoxelMeshValueObject> record;
    if (const std::optional<Bytes> bytes = SFSObjectHelper::getBytes(params, RESULT_RECORD)) {
        // No version is read from the push, so the bytes are parsed as the current format. A
        // failed parse leaves the record null, and the callback still gets the placer, unique id
        // and result.
        Result<Ref<BaseVoxelMeshValueObject>> placed = MeshParser::ImportSingle(*bytes, MeshParser::CURRENT_VERSION);
        if (placed) {
            record = placed.value();
            // Room id, state and end time travel beside the record bytes, so they are attached
            // after decoding. InteractWithItemRequest later sends this id and state back.
            record->ExtraData->pServerGUID = params.getOptionalText(RESULT_ROOM_ID);
            if (std::optional<Bytes> state = SFSObjectHelper::getBytes(params, RESULT_STATE)) {
                record->ExtraData->pBinaryData = std::make_shared<Bytes>(std::move(*state));
            }
            record->ExtraData->pExpirationDate = static_cast<double>(params.getLong(RESULT_END_TIME));
        } else {
            LogWarn("a placed room item does not decode: {}", placed.error());
        }
    }
    WorldItemCall(callback(), Value::MakeList({params.getInt(RESULT_PLACER), Value(record),
                                               params.getInt(RESULT_UNIQUE_ID), params.getInt(RESULT_RESULT)}));
}

void PlaceRoomEffectReceiver::Apply(const std::string&, const WireObject& params) {
    WorldItemCall(callback(), Value::MakeList({params.getInt(RESULT_PLACER), params.getInt(RESULT_UNIQUE_ID),
                                               static_cast<double>(params.getLong(RESULT_END_TIME)),
                                               params.getInt(RESULT_RESULT)}));
}

void InteractWithItemReceiver::Apply(const std::string&, const WireObject& params) {
    const int32_t player = params.getInt(RESULT_PLAYER);
    const Ref<SFSGameConnection> connection = activeGameConnection();
    Value rewards;
    // Only the local player's own interaction grants rewards. If our id is 7, a push for player 7
    // with three entries, one of an unknown item, adds two items and lists two; a push for player
    // 9 adds nothing and hands null. There is no early return for an empty callback, because the
    // grant must happen either way.
    if (connection && connection->ownID() == player && params.get(RESULT_REWARDS).type() == WireType::Array) {
        rewards = Value::MakeList();
        for (const WireValue& entry : params.getArray(RESULT_REWARDS)) {
            // An entry that is not an object is skipped without losing the others, so the list can
            // end up empty rather than null.
            if (entry.type() != WireType::Object) {
                continue;
            }
            if (Ref<KeyValueReward> reward = GrantInteractionReward(entry.asObject())) {
                rewards.mutableList().push_back(Value(reward));
            }
        }
    }
    WorldItemCall(callback(),
                  Value::MakeList({player, params.getText(RESULT_ROOM_ID),
                                   WorldItemBytesOrNull(SFSObjectHelper::getBytes(params, RESULT_STATE)), rewards}));
}

void ClearPlayerEffectReceiver::Apply(const std::string&, const WireObject& params) {
    WorldItemCall(callback(), Value::MakeList({params.getInt(RESULT_BEARER), params.getInt(RESULT_UNIQUE_ID)}));
}

}  // namespace tl
