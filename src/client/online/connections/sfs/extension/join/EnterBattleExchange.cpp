/*
 * Builds the room entry request from the selected vehicle and, when a game object is given, from
 * where it stands and looks. Six coordinates travel as three ints, two to a word. The packing is
 * static and keeps no state, so the running position messages use it too.
 */
#include "client/online/connections/sfs/extension/join/EnterBattleExchange.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/game/components/objects/GameObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

constexpr int32_t ENTRY_HALF_MAX = 0xFFFF;

// The offset makes coordinates from -1000 up non-negative: -1000 gives 0 and 12 gives 1012. Lower
// ones stick at 0, those above 64535 at 0xFFFF.
int32_t ClampedEntryCoordinate(double coordinate) {
    // Beyond 16 bits a coordinate would run into the other half of its word.
    return std::clamp(ToInt32(coordinate + EnterBattleExchange::COORDINATE_OFFSET), 0, ENTRY_HALF_MAX);
}

// Gives 0 when there is no user or no selected vehicle.
int32_t SelectedVehicleId() {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserContentValueObject> selected = user ? user->Session->Vehicle->selected() : nullptr;
    return selected ? selected->ContentId : 0;
}

}  // namespace

// For 2 and 3 the halves are 1002 and 1003, so the word is 0x03EB03EA. The shift is done unsigned
// because a high half from 0x8000 up reaches the sign bit; the int sent is then negative with the
// same bits.
int32_t EnterBattleExchange::PackPair(double low, double high) {
    const uint32_t word = static_cast<uint32_t>(ClampedEntryCoordinate(low)) |
                          (static_cast<uint32_t>(ClampedEntryCoordinate(high)) << 16);
    return static_cast<int32_t>(word);
}

void EnterBattleExchange::PackPosition(WireObject& params, const Vec3& position, const Vec3& direction) {
    // The view is sent as a point ahead, not as a direction: from z 10 looking along +z, the look
    // point has z 15.
    const Vec3 look(position.x + LOOK_DISTANCE * direction.x, position.y + LOOK_DISTANCE * direction.y,
                    position.z + LOOK_DISTANCE * direction.z);
    params.putInt(KEY_POSITION_XZ, PackPair(position.x, position.z));
    params.putInt(KEY_LOOK_XZ, PackPair(look.x, look.z));
    params.putInt(KEY_POSITION_LOOK_Y, PackPair(position.y, look.y));
}

void EnterBattleExchange::FillParams(WireObject& params, const Value& args) {
    params.putInt(KEY_VEHICLE_ID, SelectedVehicleId());
    Ref<GameObject> object = args.isList() ? args[0].asObjectOf<GameObject>() : args.asObjectOf<GameObject>();
    if (object) {
        PackPosition(params, object->GetOnlinePosition(), object->GetOnlineDirection());
    }
}

Value EnterBattleExchange::ProcessResponse(const WireObject&) {
    // The reply only tells that the player has entered; the callback receives this request.
    return Value(Ref<EnterBattleExchange>(this));
}

}  // namespace tl
