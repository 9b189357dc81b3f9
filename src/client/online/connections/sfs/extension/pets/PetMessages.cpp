/*
 * Turns pet events into wire messages and back: each send class fills a `WireObject` from an
 * argument value, and each receiver decodes a push and hands the result to its callback. Arguments
 * are positional, so the order in a caller's list is the contract. Position packing and unpacking
 * have to agree byte for byte. The receivers for meeting, aborting and activities all rewrite the
 * one `PetAction::INSTANCE` and hand out that same object, so a listener sees the latest push and
 * not a snapshot. Some receivers also change game state directly: rewards, needs and experience.
 */
#include "client/online/connections/sfs/extension/pets/PetMessages.h"

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/managers/pets/PetNeedsManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetActivitiesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetNeedsCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/pets/PetAction.h"
#include "client/online/connections/sfs/extension/pets/PetInventoryReward.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

/// Look-at points across the ground are whole blocks, cut toward zero.
int32_t PetTruncate(double value) {
    return ToInt32(value);
}

// Callers may pass the number bare or as a list; a bare value is taken as it is and `index` then
// plays no part.
int32_t PetArgInt(const Value& args, size_t index) {
    return args.isList() ? args.at(index).asInt() : args.asInt();
}

// A missing key gives an empty list, so callers need no test of their own before they loop.
std::vector<int32_t> PetIntArray(const WireObject& params, std::string_view key) {
    std::vector<int32_t> ids;
    if (!params.containsKey(key)) {
        return ids;
    }
    for (const WireValue& element : params.getArray(key)) {
        ids.push_back(element.asInt());
    }
    return ids;
}

// Accepts the pet bare or as the first list element. The result may be null, which both callers
// check.
Ref<UserPetValueObject> PetOfArgs(const Value& args) {
    return args.isList() ? args.at(0).asObjectOf<UserPetValueObject>() : args.asObjectOf<UserPetValueObject>();
}

// An unset callback is skipped. The call goes through a local copy, because the callback may
// replace or clear the receiver's own one while it runs, which would destroy the function being
// executed.
void PetCallWith(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        ReceiverCallback held = callback;
        held(value);
    }
}

}  // namespace

// The order and widths are the wire format: six 4-byte numbers and three flags make 24 + 3 = 27
// bytes, the `POSITION_SIZE` by which the receiver divides. With y 2.5 and look x -3.7 it writes 3
// and -3. A change here needs the same change in `PetPositionReceive::Apply`.
void PetPositionSend::WritePosition(ByteArray& out, double x, double y, double z, double lookX, double lookY,
                                    double lookZ, bool moving, bool jumping, bool teleporting) {
    out.writeFloat(static_cast<float>(x));
    out.writeInt(RoundHalfUp(y));
    out.writeFloat(static_cast<float>(z));
    out.writeInt(PetTruncate(lookX));
    out.writeInt(RoundHalfUp(lookY));
    out.writeInt(PetTruncate(lookZ));
    out.writeBoolean(moving);
    out.writeBoolean(jumping);
    out.writeBoolean(teleporting);
}

void PetPositionSend::FillParams(WireObject& params, const Value& args) {
    // One buffer for every send: the own pet reports its position many times a second.
    static ByteArray buffer;
    // The buffer outlives the call, so without this the new position would land behind the bytes
    // of the previous send.
    buffer.clear();
    WritePosition(buffer, args[0].asNumber(), args[1].asNumber(), args[2].asNumber(), args[3].asNumber(),
                  args[4].asNumber(), args[5].asNumber(), args[6].asBool(), args[7].asBool(), args[8].asBool());
    params.putBytes(POSITION_DATA, buffer.bytes());
}

void PetArrivedSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_ID, PetArgInt(args, 0));
}

void PetFetchedSend::FillParams(WireObject& params, const Value& args) {
    // The height is rounded once and used twice, as the position's y and as the look-at height, so
    // both agree. A y of 4.5 goes out as 5.0 under "y" and as 5 under "ly"; args[5] is not read.
    const int32_t y = RoundHalfUp(args[2].asNumber());
    params.putInt(PARAM_ID, args[0].asInt());
    params.putFloat(PARAM_X, static_cast<float>(args[1].asNumber()));
    params.putFloat(PARAM_Y, static_cast<float>(y));
    params.putFloat(PARAM_Z, static_cast<float>(args[3].asNumber()));
    params.putInt(PARAM_LOOK_X, PetTruncate(args[4].asNumber()));
    // The pet looks level: the look-at point's own height is not sent.
    params.putInt(PARAM_LOOK_Y, y);
    params.putInt(PARAM_LOOK_Z, PetTruncate(args[6].asNumber()));
}

void PetDismissedSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_CONTENT_ID, PetArgInt(args, 0));
}

void PetChangedSend::FillParams(WireObject& params, const Value& args) {
    const Ref<UserPetValueObject> pet = PetOfArgs(args);
    // Without a pet no key is written, so `params` stays as it came in.
    if (!pet) {
        LogWarn("pet change sent without a pet");
        return;
    }
    WireValue::Array accessories;
    if (pet->Accessories) {
        for (const Ref<BasePetAccessoryMeshValueObject>& accessory : *pet->Accessories) {
            // An empty slot is written as 0 instead of being left out, so the accessories behind
            // it keep their index. With no accessory list at all, the array still goes out, empty.
            accessories.push_back(WireValue::Int(accessory ? accessory->UniqueId : 0));
        }
    }
    params.putInt(PARAM_PET_ID, pet->ContentId);
    params.putArray(PARAM_ACCESSORIES, std::move(accessories));
    SFSObjectHelper::putBytes(params, PARAM_ACCESSORY_COLORS, pet->GetColorsAsByteArray().bytes());
}

void PetActivitySend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_PET_ID, args[0].asInt());
    params.putInt(PARAM_ANIMATION_ID, args[1].asInt());
}

void PetMoodSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_PET_ID, args[0].asInt());
    // The mood travels as one signed byte, so ids have to stay within -128 to 127; 200 would
    // arrive as -56.
    params.putByte(PARAM_MOOD, static_cast<int8_t>(args[1].asInt()));
}

void PetNeedFulfilledSend::FillParams(WireObject& params, const Value& args) {
    params.putInt(PARAM_PET_ID, args[0].asInt());
    params.putInt(PARAM_NEED_ID, args[1].asInt());
}

void PetAPetExchange::FillParams(WireObject& params, const Value& args) {
    const Ref<UserPetValueObject> pet = PetOfArgs(args);
    // With no pet in the arguments, the id goes out as 0.
    params.putInt(PARAM_ID, pet ? pet->ContentId : 0);
}

// Runs when the reply arrives, not when the request is sent: it dispatches the game action first
// and then adds the granted items. The empty value tells the caller nothing beyond success.
Value PetAPetExchange::ProcessResponse(const WireObject& reply) {
    GameAction::PET_A_PET->Dispatch();
    PetInventoryReward::FromSfsObject(reply);
    return Value();
}

void PetPositionReceive::Apply(const std::string&, const WireObject& params) {
    // Nothing but the callback uses the decoded positions, so the work is skipped when nobody
    // listens.
    if (!callback()) {
        return;
    }
    const std::vector<int32_t> ids = PetIntArray(params, RESULT_IDS);
    const std::optional<Bytes> packed = SFSObjectHelper::getBytes(params, RESULT_POSITIONS);
    // Ids and positions come as separate fields and may differ in length; only complete pairs are
    // read. With 3 ids and 60 bytes, 60 / 27 gives 2, so two pets are handed on and the last 6
    // bytes are ignored. Without position bytes the count is 0 and the callback still gets an
    // empty info.
    const size_t count = packed ? std::min(ids.size(), packed->size() / PetPositionSend::POSITION_SIZE) : 0;
    const Ref<PetPositionInfo> info = New<PetPositionInfo>();
    ByteArray bytes(packed ? *packed : Bytes());
    for (size_t index = 0; index < count; ++index) {
        // Entry n of every list belongs to the same pet, so each pass has to append to all of
        // them. The reads follow the order of `WritePosition`.
        info->pIds.push_back(ids[index]);
        info->pPositionsX.push_back(bytes.readFloat());
        info->pPositionsY.push_back(bytes.readInt());
        info->pPositionsZ.push_back(bytes.readFloat());
        info->pLookAtX.push_back(bytes.readInt());
        info->pLookAtY.push_back(bytes.readInt());
        info->pLookAtZ.push_back(bytes.readInt());
        info->pMoving.push_back(bytes.readBoolean());
        info->pJumping.push_back(bytes.readBoolean());
        info->pTeleporting.push_back(bytes.readBoolean());
    }
    PetCallWith(callback(), Value(info));
}

void PetMeetPetReceive::Apply(const std::string&, const WireObject& params) {
    // Only the type and the two points are overwritten; the activity and pet ids keep what an
    // earlier push left, so a listener has to go by `pActionType` first.
    PetAction& action = *PetAction::INSTANCE;
    action.pActionType = PetAction::ACTION_GO_TO_POS;
    // The position arrives as doubles and is stored as whole numbers, while the look-at point is
    // already sent as integers.
    action.pX = ToInt32(params.getDouble(PARAM_POS_X));
    action.pY = ToInt32(params.getDouble(PARAM_POS_Y));
    action.pZ = ToInt32(params.getDouble(PARAM_POS_Z));
    action.pLookX = params.getInt(PARAM_LOOK_X);
    action.pLookY = params.getInt(PARAM_LOOK_Y);
    action.pLookZ = params.getInt(PARAM_LOOK_Z);
    PetCallWith(callback(), Value(PetAction::INSTANCE));
}

void PetAbortActivityReceive::Apply(const std::string&, const WireObject&) {
    // Changing the type is enough here. Coordinates and activity from earlier pushes remain in the
    // shared object and do not belong to this action.
    PetAction::INSTANCE->pActionType = PetAction::ACTION_FOLLOW_OWNER;
    PetCallWith(callback(), Value(PetAction::INSTANCE));
}

void PetFetchedReceive::Apply(const std::string&, const WireObject& params) {
    PetCallWith(callback(), Value(GameModePetData::FromSFSObject(params)));
}

void PetDismissedReceive::Apply(const std::string&, const WireObject& params) {
    PetCallWith(callback(), Value(params.getInt(RESULT_CONTENT_ID)));
}

void PetActivityReceive::Apply(const std::string&, const WireObject& params) {
    PetAction& action = *PetAction::INSTANCE;
    action.pActionType = PetAction::ACTION_DO_ACTIVITY;
    action.pActivity = CatalogsModel::pPetActivitiesCatalog->GetByUniqueId(params.getInt(RESULT_ACTIVITY_ID));
    // The list is replaced, not extended; a push without ids leaves it empty.
    action.pPetIds = PetIntArray(params, RESULT_PET_IDS);
    PetCallWith(callback(), Value(PetAction::INSTANCE));
}

void PetMoodReceive::Apply(const std::string&, const WireObject& params) {
    PetCallWith(callback(), Value::MakeList({params.getInt(PARAMETER_PET_ID), params.getInt(PARAMETER_MOOD)}));
}

void PetChangedReceive::Apply(const std::string&, const WireObject& params) {
    if (!callback()) {
        return;
    }
    const Ref<UserPetValueObject> pet = New<UserPetValueObject>();
    pet->ContentId = params.getInt(PetChangedSend::PARAM_PET_ID);
    std::vector<Ref<BasePetAccessoryMeshValueObject>> accessories;
    for (int32_t uniqueId : PetIntArray(params, PetChangedSend::PARAM_ACCESSORIES)) {
        // The push carries ids only, so each accessory is a bare record with nothing but
        // `UniqueId` filled in here. A 0 that the sender wrote for an empty slot becomes a record
        // with id 0, not a null entry.
        const Ref<BasePetAccessoryMeshValueObject> accessory = New<BasePetAccessoryMeshValueObject>();
        accessory->UniqueId = uniqueId;
        accessories.push_back(accessory);
    }
    pet->Accessories = std::move(accessories);
    // Colours are optional: without the key the new pet keeps the colours it was created with.
    if (const std::optional<Bytes> colors = SFSObjectHelper::getBytes(params, PetChangedSend::PARAM_ACCESSORY_COLORS)) {
        pet->SetColorsFromByteArray(*colors);
    }
    PetCallWith(callback(), Value(pet));
}

void PetNeedFulfilledReceive::Apply(const std::string&, const WireObject& params) {
    // The reward is the player's whether or not a scene listens.
    PetInventoryReward::FromSfsObject(params);
    PetCallWith(callback(), Value(params.getInt(RESULT_PET_ID)));
}

void PetSetNeedReceive::Apply(const std::string&, const WireObject& params) {
    // The push names the need by id only; the catalogue supplies the item that the manager stores,
    // together with the pet's id and both times.
    const Ref<BaseCatalogItemValueObject> need =
        CatalogsModel::pPetNeedsCatalog->GetByUniqueId(params.getInt(PET_NEED_ID));
    PetNeedsManager::GetInstance()->PutNeed(params.getInt(PET_ID), need, params.getInt(PET_NEED_TIME_SINCE_START),
                                            params.getInt(PET_NEED_TIME_LEFT), true);
}

void PetUpdateXpReceive::Apply(const std::string&, const WireObject& params) {
    if (!callback()) {
        return;
    }
    const int32_t petId = params.getInt(RESULT_ID);
    const int32_t level = params.getInt(RESULT_LEVEL);
    // A missing key becomes -1, which tells "not sent" apart from a real 0. The same value goes
    // both to the pets model and to the callback.
    const double xp = params.containsKey(RESULT_XP) ? static_cast<double>(params.getLong(RESULT_XP)) : XP_ABSENT;
    const Ref<UserModel>& user = GameModels::pUser;
    // The model reports whether the pet gained a level. Before the user or the pets are loaded
    // nothing is stored, and the listener is told false.
    const bool levelledUp = user && user->Pets ? user->Pets->SetPetXp(petId, level, xp) : false;
    PetCallWith(callback(), Value::MakeList({petId, level, xp, levelledUp}));
}

}  // namespace tl
