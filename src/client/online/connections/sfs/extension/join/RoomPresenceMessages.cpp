/*
 * Handles who is in a room, where they are and what state they have, from the first snapshot to
 * the running updates. The senders pack arguments into compact ints; the receivers unpack pushes
 * into records and hand them to their callback, which the shared helpers call if one is set. Lists
 * of the wrong kind read as empty or zeros, so a partial push still gives a usable record. The
 * server action push is different: it acts on catalogues, popups and configuration before the
 * ordinary receiver handling.
 */
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"

#include <algorithm>
#include <cmath>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/math/Vec3.h"
#include "client/commonui/popups/ServerWarningPopups.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/domain/PositionInfo.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

constexpr double TENTHS = 10;
constexpr int32_t SPEED_BITS = 12;
constexpr int32_t SPEED_SIGN_BIT = 1;
// The strafe sign sits above its five size bits, whereas a speed has its sign in the lowest bit
// and its size above.
constexpr int32_t STRAFE_SIGN_BIT = 1 << 5;

/// A speed as a sign bit and its size in tenths, clamped so that it stays within its bits.
int32_t PackSignedTenths(double speed, int32_t maxTenths, int32_t bits) {
    // The sign is dropped when the size rounds to zero, so -0.04 is sent as plain 0. With a large
    // enough maximum, -1.5 gives 15 tenths and packs to 15 * 2 + 1 = 31.
    const int32_t tenths = std::clamp(ToInt32(std::round(std::fabs(speed) * TENTHS)), 0, maxTenths);
    const int32_t packed = (tenths << 1) | (speed < 0 && tenths != 0 ? SPEED_SIGN_BIT : 0);
    // The mask keeps the result inside its field even if the maximum given is too large for it, so
    // a neighbouring field is not touched.
    return packed & ((1 << bits) - 1);
}

// Gives an empty list when the key does not hold an array.
std::vector<int32_t> PresenceIntArray(const WireObject& params, std::string_view key) {
    std::vector<int32_t> values;
    if (params.get(key).type() != WireType::Array) {
        return values;
    }
    for (const WireValue& element : params.getArray(key)) {
        values.push_back(element.asInt());
    }
    return values;
}

/// The ints of an array of the push in place of what `values` held, `count` of them: a short array reads as zeros,
/// a long one is cut. The list keeps its room from push to push.
void PresenceIntArrayInto(const WireObject& params, std::string_view key, size_t count, std::vector<int32_t>& values) {
    // Everything is zeroed before the type check, so values of the previous push cannot show
    // through when this one lacks the array or has a shorter one.
    values.assign(count, 0);
    const WireValue& array = params.get(key);
    if (array.type() != WireType::Array) {
        return;
    }
    const WireValue::Array& elements = array.asArray();
    for (size_t index = 0; index < count && index < elements.size(); ++index) {
        values[index] = elements[index].asInt();
    }
}

/// The objects of an array of the push; elements of other kinds are skipped.
std::vector<const WireObject*> PresenceObjects(const WireObject& params, std::string_view key) {
    // These are pointers into the push, not copies, so the list must not outlive `params`.
    std::vector<const WireObject*> objects;
    if (params.get(key).type() != WireType::Array) {
        return objects;
    }
    for (const WireValue& element : params.getArray(key)) {
        if (element.type() == WireType::Object) {
            objects.push_back(&element.asObject());
        }
    }
    return objects;
}

// Null when the space is unknown or has no catalogue; the callers put such a null into their
// records as it is.
Ref<BaseCatalogItemValueObject> PresenceCatalogItem(int32_t space, int32_t uniqueId) {
    const CatalogSpace* catalogSpace = CatalogSpace::FromInt(space);
    if (!catalogSpace || !catalogSpace->catalog) {
        return nullptr;
    }
    return catalogSpace->catalog->GetByUniqueId(uniqueId);
}

/// A placed social item of the snapshot with its room id, state bytes and end time; null when it does not decode.
Ref<BaseVoxelMeshValueObject> PresenceRoomItem(const WireObject& item) {
    const std::optional<Bytes> record = SFSObjectHelper::getBytes(item, "b");
    if (!record) {
        return nullptr;
    }
    Result<Ref<BaseVoxelMeshValueObject>> placed = MeshParser::ImportSingle(*record, MeshParser::CURRENT_VERSION);
    if (!placed) {
        LogWarn("a placed room item of the snapshot does not decode: {}", placed.error());
        return nullptr;
    }
    const Ref<BaseVoxelMeshValueObject>& vo = placed.value();
    vo->ExtraData->pServerGUID = item.getOptionalText("g");
    // The state is optional: without "d" the binary data stays as the mesh record left it. Only a
    // missing or undecodable "b" rejects the item.
    if (std::optional<Bytes> state = SFSObjectHelper::getBytes(item, "d")) {
        vo->ExtraData->pBinaryData = std::make_shared<Bytes>(std::move(*state));
    }
    vo->ExtraData->pExpirationDate = static_cast<double>(item.getLong("e"));
    return vo;
}

// Calls a copy, so that a callback which replaces or clears itself does not destroy the function
// being run.
void PresenceCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        ReceiverCallback held = callback;
        held(value);
    }
}

}  // namespace

void LeaveGameSend::FillParams(WireObject&, const Value&) {
    // Leaving says nothing more: the room knows who sends it.
}

// Forward speed takes bits 0 to 11 and rotation bits 12 to 23. Forward 1.5 packs to 30 and
// rotation -0.5 to 11, so the word is 30 + 11 * 4096 = 45086, provided the maximum allows 15
// tenths.
int32_t CharacterPositionSend::PackSpeeds(double forward, double rotation) {
    return PackSignedTenths(forward, SPEED_TENTHS_MAX, SPEED_BITS) |
           (PackSignedTenths(rotation, SPEED_TENTHS_MAX, SPEED_BITS) << SPEED_BITS);
}

// A strafe of 0.3 gives 3 and one of -0.3 gives 3 + 32 = 35. The maximum has to stay below 32, or
// the size would run into the sign bit.
int32_t CharacterPositionSend::PackStrafe(double strafe) {
    const int32_t tenths = std::clamp(ToInt32(std::round(std::fabs(strafe) * TENTHS)), 0, STRAFE_TENTHS_MAX);
    return tenths | (strafe < 0 && tenths != 0 ? STRAFE_SIGN_BIT : 0);
}

// The arguments go by position: 0 to 2 the place, 3 to 5 the direction, 6 forward speed, 7
// rotation, 8 jumping and 9 strafe. A caller that changes this order must change it here as well.
void CharacterPositionSend::FillParams(WireObject& params, const Value& args) {
    EnterBattleExchange::PackPosition(params, Vec3(args[0].asNumber(), args[1].asNumber(), args[2].asNumber()),
                                      Vec3(args[3].asNumber(), args[4].asNumber(), args[5].asNumber()));
    params.putInt(KEY_SPEEDS, PackSpeeds(args[6].asNumber(), args[7].asNumber()));
    params.putInt(KEY_JUMPING, args[8].asInt());
    params.putInt(KEY_STRAFE, PackStrafe(args[9].asNumber()));
}

// Takes the id either bare or as the first element of a list.
void ChangeVehicleSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_VEHICLE_ID, args.isList() ? args[0].asInt() : args.asInt());
}

void PlayerTeleportConfirmationRequest::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_CELL, args.isList() ? args.at(0).asInt() : args.asInt());
}

// One push may ask for several things at once, and each part is checked on its own. The base
// handling comes last, after the refreshes and the warning have been started.
void ServerToClientActionReceive::Apply(const std::string& command, const WireObject& params) {
    if (const std::optional<std::string> catalogue = params.getOptionalText("catalogName")) {
        RefreshCatalogue(*catalogue);
    }
    // The key may be present with a null value, which counts as no message.
    if (params.containsKey("messageId") && !params.get("messageId").isNull()) {
        ShowWarning(params.getText("messageId"));
    }
    RefreshData(params.getInt("refreshData"));
    BaseReceiver::Apply(command, params);
}

void ServerToClientActionReceive::RefreshCatalogue(const std::string& fileName) {
    if (fileName.empty()) {
        return;
    }
    ILoadeableCatalog* catalogue = CatalogsModel::GetCatalogByFileName(fileName);
    if (!catalogue) {
        return;
    }
    // The catalogue is marked before the fetch is requested. Without a catalogue service the mark
    // is still set, but no fetch starts here.
    catalogue->MarkToRefresh();
    if (ServiceManager::pCatalogService) {
        ServiceManager::pCatalogService->GetAllCatalogs(nullptr);
    }
}

// Looks the id up in a small table of popups and queues the matching one on the top layer. An id
// that is not in the table shows nothing, so a new warning needs a row here.
void ServerToClientActionReceive::ShowWarning(const std::string& messageId) {
    struct Warning {
        const char* messageId;
        ClassOf<BasePopup> popup;
    };
    const Warning warnings[] = {
        {MESSAGE_ID_5_MINUTES_WARNING, ClassOf<BasePopup>::Of<ServerRestart5MinutesWarningPopup>()},
        {MESSAGE_ID_UNDER_MAINTENANCE_KICK_OUT, ClassOf<BasePopup>::Of<ServerUnderMaintenanceWarningPopup>()},
        {MESSAGE_ID_GAME_UPDATED, ClassOf<BasePopup>::Of<ServerGameUpdatedWarningPopup>()},
    };
    for (const Warning& warning : warnings) {
        if (messageId == warning.messageId) {
            PopupManager::GetInstance()->EnqueuePopup(
                warning.popup, ClassOf<BasePopupTransition>(),
                Value::MakeMap({{BaseInformationPopup::PARAM_POPUP_STYLE, Value(BaseInformationPopup::POPUP_WARNING)}}),
                PopupManager::TOP_LAYER);
            return;
        }
    }
}

// The flags are bits and may be combined. The configuration is fetched only when there is a user
// with a country and a service to ask; otherwise that bit has no effect, while the other bit is
// still handled.
void ServerToClientActionReceive::RefreshData(int32_t flags) {
    if (flags == REFRESH_NONE) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if ((flags & REFRESH_CONFIG) != 0 && user && user->Country && ServiceManager::pConfigService) {
        ServiceManager::pConfigService->GetConfigData();
    }
    if ((flags & REFRESH_AMAZON_DATA) != 0) {
        ContentStorage::RequestContentDataFromServer(nullptr);
    }
}

// Defined here, where `PositionInfo` is a complete type and `mPositions` can be released.
CharacterPositionReceive::~CharacterPositionReceive() = default;

void CharacterPositionReceive::Apply(const std::string&, const WireObject& params) {
    if (!callback()) {
        return;
    }
    // Pushes come several times a frame: one record is filled again for each, unless a listener kept the last.
    if (!mPositions || mPositions->refCount() > 1) {
        // A count above one means that somebody else still holds the record, and refilling it
        // would change the data under them.
        mPositions = New<PositionInfo>();
    }
    PositionInfo& info = *mPositions;
    // The ids set the count for all the lists, so one index means the same player in each. With
    // three ids and two speeds, the third speed reads as 0.
    const WireValue& ids = params.get(RESULT_USER_IDS);
    const size_t count = ids.type() == WireType::Array ? ids.asArray().size() : 0;
    // Every list has the length of the ids.
    PresenceIntArrayInto(params, RESULT_USER_IDS, count, info.pIds);
    PresenceIntArrayInto(params, RESULT_POSITIONS_XZ, count, info.pOriginsXZ);
    PresenceIntArrayInto(params, RESULT_LOOKS_XZ, count, info.pDirectionsXZ);
    PresenceIntArrayInto(params, RESULT_POSITIONS_LOOKS_Y, count, info.pOriginsDirectionsY);
    PresenceIntArrayInto(params, RESULT_SPEEDS, count, info.pSpeeds);
    PresenceIntArrayInto(params, RESULT_JUMPING, count, info.pJumping);
    PresenceIntArrayInto(params, RESULT_STRAFES, count, info.pStrafes);
    // This second reference lasts through the callback. If another push is applied meanwhile, the
    // count is above one and it gets a new record instead of overwriting this one.
    const Ref<PositionInfo> held = mPositions;
    PresenceCall(callback(), Value(held));
}

void LeaveGameReceive::Apply(const std::string&, const WireObject& params) {
    const int32_t userId = params.getInt(RESULT_USER_ID);
    // Without an active connection there is no own id to compare with, so the departure is passed
    // on.
    const Ref<SFSGameConnection> connection = activeGameConnection();
    // A client never removes itself from its room because of a "dn".
    if (connection && connection->ownID() == userId) {
        return;
    }
    PresenceCall(callback(), Value(userId));
}

// The push has two forms: a list of users, which gives one callback for each, or a single user
// whose fields lie directly in the params.
void OtherEnterGameReceive::Apply(const std::string&, const WireObject& params) {
    if (!params.containsKey(RESULT_USERS)) {
        PresenceCall(callback(), Value(GameModeUserData::FromSFSObject(params)));
        return;
    }
    for (const WireValue& element : params.getArray(RESULT_USERS)) {
        PresenceCall(callback(), Value(GameModeUserData::FromSFSObject(element.asObject())));
    }
}

// The callback runs even when no vehicle could be read; it then gets the user id with a null
// vehicle.
void OtherChangeVehicleReceive::Apply(const std::string&, const WireObject& params) {
    Ref<UserVehicleValueObject> vehicle;
    if (params.containsKey(RESULT_VEHICLE) && UserContentParser::VehicleParser) {
        vehicle =
            As<UserVehicleValueObject>(UserContentParser::VehicleParser->ParseEntry(params.getObject(RESULT_VEHICLE)));
    }
    PresenceCall(callback(), Value::MakeList({params.getInt(RESULT_USER_ID), Value(vehicle)}));
}

// Reads blocks laid end to end: a user id as an int, a count byte, then that many pairs of a
// property byte and its value. A block with level and state takes 4 + 1 + (1 + 2) + (1 + 1) = 10
// bytes. Missing or empty bytes end the call without a callback.
void PlayerPropertyReceive::Apply(const std::string&, const WireObject& params) {
    const std::optional<Bytes> bytes = SFSObjectHelper::getBytes(params, RESULT_BYTES);
    if (!bytes || bytes->empty()) {
        return;
    }
    ByteArray stream(*bytes);
    try {
        while (stream.bytesAvailable() > 0) {
            const int32_t userId = stream.readInt();
            const int32_t count = stream.readByte();
            for (int32_t index = 0; index < count; ++index) {
                const int32_t property = stream.readByte();
                const int32_t value = ReadPropertyValue(stream, property);
                // Each property is handed on as soon as it is read, so an error further along does
                // not take back the earlier ones.
                PresenceCall(callback(), Value::MakeList({userId, property, value}));
            }
        }
    } catch (const DecodeError&) {
        // A block cut short ends the push; what was read before it stays applied.
        LogWarn("player properties cut short after {} of {} bytes", stream.position(), bytes->size());
    }
}

// The property decides how many bytes its value takes: a short, a byte, or none for a code not
// listed. A new property that carries a value needs a case here, or its bytes would be taken for
// the next property and the rest of the push would be misread.
int32_t PlayerPropertyReceive::ReadPropertyValue(ByteArray& stream, int32_t property) {
    switch (property) {
    case PROPERTY_LEVEL:
    case PROPERTY_HEALTH:
    case PROPERTY_SCORE:
    case PROPERTY_KILLS:
    case PROPERTY_ASSISTS:
    case PROPERTY_DEATHS:
    case PROPERTY_COINS:
    case PROPERTY_SHIELD:
        return stream.readShort();
    case PROPERTY_STATE:
        return stream.readByte();
    default:
        return NO_VALUE;
    }
}

void WorldItemUpdateReceive::Apply(const std::string&, const WireObject& params) {
    if (!callback()) {
        return;
    }
    const Ref<WorldItemUpdateInfo> info = New<WorldItemUpdateInfo>();
    info->pIds = PresenceIntArray(params, RESULT_IDS);
    info->pPositions = PresenceIntArray(params, RESULT_POSITIONS);
    // Brings the positions to the length of the ids, with zeros for missing ones and extra ones
    // cut, so both lists can be walked with one index.
    info->pPositions.resize(info->pIds.size());
    // Absent actions become empty bytes, so listeners need no separate case for them.
    info->pRawActions = SFSObjectHelper::getBytes(params, RESULT_ACTIONS).value_or(Bytes());
    PresenceCall(callback(), Value(info));
}

void BaseGameInitialReceive::Apply(const std::string&, const WireObject& params) {
    const Ref<BaseGameInitialReceiveData> data = New<BaseGameInitialReceiveData>();
    ReadInto(*data, params);
    PresenceCall(callback(), Value(data));
}

// Fills a record that the caller owns, so a mode with a larger record can reuse it for the common
// part. Entries are appended, which is why callers pass a new record; a section missing from the
// push stays empty.
void BaseGameInitialReceive::ReadInto(BaseGameInitialReceiveData& data, const WireObject& params) {
    for (const WireObject* user : PresenceObjects(params, RESULT_USERS)) {
        data.pUsers.push_back(GameModeUserData::FromSFSObject(*user));
    }
    for (const WireObject* pet : PresenceObjects(params, RESULT_PETS)) {
        data.pPets.push_back(GameModePetData::FromSFSObject(*pet));
    }
    // A pick-up without "a" is open to everyone, otherwise "a" names its actor. It is kept even
    // when its catalogue item is not found, and then holds null.
    for (const WireObject* pickUp : PresenceObjects(params, RESULT_POWER_UPS)) {
        data.pPowerUps.push_back(New<GameInitialReceivePowerUpData>(
            pickUp->getText("id"), pickUp->getInt("x"), pickUp->getInt("y"), pickUp->getInt("z"),
            PresenceCatalogItem(pickUp->getInt("cs"), pickUp->getInt("ui")),
            pickUp->containsKey("a") ? pickUp->getInt("a") : GameInitialReceivePowerUpData::ACTOR_ID_EVERYONE));
    }
    // An item that does not decode is left out alone; the rest of the snapshot is still read.
    for (const WireObject* item : PresenceObjects(params, RESULT_ROOM_ITEMS)) {
        if (Ref<BaseVoxelMeshValueObject> placed = PresenceRoomItem(*item)) {
            data.pZozozaVadms.push_back(std::move(placed));
        }
    }
    // The push gives just the item's id, as the catalogue space is fixed to social items. An
    // unknown id, or an item of another type, leaves a null item in the effect.
    for (const WireObject* effect : PresenceObjects(params, RESULT_ROOM_EFFECTS)) {
        data.pRoomEffects.push_back(New<GameInitialReceiveEntityEffectData>(
            As<ZozozaVadmCatalogItemValueObject>(
                PresenceCatalogItem(CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM.Value, effect->getInt("ui"))),
            false, static_cast<double>(effect->getLong("e")), GameInitialReceiveEntityEffectData::EFFECT_TYPE_WORLD,
            -1));
    }
    for (const WireObject* door : PresenceObjects(params, RESULT_DOORS)) {
        data.pDoorData.push_back(
            New<WorldItemDoorUpdatedInfo>(door->getInt("x"), door->getInt("y"), door->getInt("z"), door->getInt("s")));
    }
}

// Does not go through the base `Apply`, which would build the plain record and call the callback
// with it. It fills the larger record with the common part, adds the state and the time left, and
// then calls back once.
void DeathmatchInitialReceive::Apply(const std::string&, const WireObject& params) {
    const Ref<DeathmatchGameInitialReceiveData> data = New<DeathmatchGameInitialReceiveData>();
    ReadInto(*data, params);
    data->pState = params.getInt(RESULT_STATE);
    data->pTimeLeft = params.getDouble(RESULT_TIME_LEFT);
    PresenceCall(callback(), Value(data));
}

}  // namespace tl
