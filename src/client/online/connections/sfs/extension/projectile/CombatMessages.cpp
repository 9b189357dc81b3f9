/*
 * Carries combat traffic between the room and the game: receivers unpack pushes into positional
 * lists for their callbacks, and the fire requests write shot data from such lists. List positions
 * are the contract with listeners, so reordering an entry breaks them without a compile error.
 * Detonations are the exception to plain keyed fields: they come as one byte stream and share a
 * single list of damaged players across deliveries. The post-round exchange writes into the
 * session's round data and leaves a hook for what a kind of round adds.
 */
#include "client/online/connections/sfs/extension/projectile/CombatMessages.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

/// A detonation's flags are set only by the value 1.
constexpr int32_t FLAG_SET = 1;

double CombatArgDouble(const Value& args, size_t index) {
    return args.at(index).asNumber();
}

// The local copy keeps the function alive while it runs, even if the callback replaces or clears
// the one stored in the receiver.
void CombatCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        ReceiverCallback held = callback;
        held(value);
    }
}

// Starts at index 1 because index 0 holds the weapon id, which is not sent. Both fire requests use
// this, so their origin keys stay the same.
void PutShotOrigin(WireObject& params, const Value& args) {
    params.putFloat(ProjectileFireRequest::KEY_ORIGIN_X, static_cast<float>(CombatArgDouble(args, 1)));
    params.putFloat(ProjectileFireRequest::KEY_ORIGIN_Y, static_cast<float>(CombatArgDouble(args, 2)));
    params.putFloat(ProjectileFireRequest::KEY_ORIGIN_Z, static_cast<float>(CombatArgDouble(args, 3)));
}

/// A key that the server may have written as a number or as text, as text.
std::string AnyAsText(const WireValue& value) {
    // Text passes unchanged, fractional types go through `NumberToText`, and null becomes an empty
    // string. The remaining types are read as a whole number, so an integer 42 gives "42" and
    // compares equal to an id sent as text.
    switch (value.type()) {
    case WireType::Text:
        return value.asText();
    case WireType::Float:
    case WireType::Double:
        return NumberToText(value.asDouble());
    case WireType::Null:
        return "";
    default:
        return std::to_string(value.asLong());
    }
}

}  // namespace

Value GamePostRoundDataExchange::ProcessResponse(const WireObject& reply) {
    // The game and its round data have to exist by the time the reply arrives; neither pointer is
    // tested.
    GameRoundData& round = *UserSessionHelper::pGame->pGameRoundData;
    // The reset has to come before the figures are stored, since afterwards it would undo them.
    round.Reset();
    round.pEarnedCoins = reply.getInt(RESULT_EARNED_COINS);
    round.pEarnedXp = reply.getInt(RESULT_EARNED_XP);
    round.pVipEarnedCoins = reply.getInt(RESULT_VIP_EARNED_COINS);
    round.pVipEarnedXp = reply.getInt(RESULT_VIP_EARNED_XP);
    // The reply also carries the world's statistics after the round.
    const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    // The statistics are skipped when no world is selected or no parser is set; the round figures
    // and the hook below do not depend on them.
    if (world && UserContentParser::StatsParser) {
        UserContentParser::StatsParser->ParseEntry(reply, world);
    }
    // The hook runs last, so an override finds the common figures already in `round`.
    ProcessSpecificResponse(round, reply);
    return Value();
}

void GamePostRoundDataExchange::ProcessSpecificResponse(GameRoundData&, const WireObject&) {}

void BattlePostRoundDataExchange::ProcessSpecificResponse(GameRoundData& round, const WireObject& reply) {
    round.pFinalPosition = reply.getInt(RESULT_FINAL_POSITION);
    // Places count from 1; 0 is a player outside the ranking (or a reply without a place), who is not asked.
    if (round.pFinalPosition >= FIRST_PLACE && round.pFinalPosition <= RATING_PLACE) {
        UserSessionHelper::pSession->pShouldTryToRate = true;
    }
}

void RoomStateReceiver::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(), Value(params.getInt(RESULT_STATE)));
}

void RespawnReceive::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(),
               Value::MakeList({params.getInt(RESULT_USER_ID), params.getInt(RESULT_X), params.getInt(RESULT_Y),
                                params.getInt(RESULT_Z), params.getInt(RESULT_ANGLE)}));
}

void ProjectileCreateReceive::Apply(const std::string&, const WireObject& params) {
    // Five ids come first, then the start point at indices 5 to 7 and the target point at 8 to 10.
    CombatCall(callback(), Value::MakeList({params.getInt(RESULT_SHOOTER), params.getInt(RESULT_TARGET),
                                            params.getInt(RESULT_PROJECTILE_ID), params.getInt(RESULT_WEAPON_ID),
                                            params.getInt(RESULT_WEAPON_SKIN_ID), params.getDouble(RESULT_START_X),
                                            params.getDouble(RESULT_START_Y), params.getDouble(RESULT_START_Z),
                                            params.getDouble(RESULT_TARGET_X), params.getDouble(RESULT_TARGET_Y),
                                            params.getDouble(RESULT_TARGET_Z)}));
}

const Ref<DamagedPlayerIds>& ProjectileDetonateReceive::damagedIds() {
    // The list is created on first use and deliberately never freed, so it stays valid for
    // callbacks that run while static objects are being destroyed at exit.
    static const auto* list = new Ref<DamagedPlayerIds>(New<DamagedPlayerIds>());
    return *list;
}

void ProjectileDetonateReceive::Apply(const std::string&, const WireObject& params) {
    const std::optional<Bytes> bytes = SFSObjectHelper::getBytes(params, RESULT_BYTES);
    if (!bytes || bytes->empty()) {
        return;
    }
    // A callback may drop the last outside reference to this receiver; holding one here keeps the
    // object alive until the loop ends.
    Ref<ProjectileDetonateReceive> self(this);
    const Ref<DamagedPlayerIds>& damaged = damagedIds();
    ByteArray stream(*bytes);
    try {
        // The stream is a short count followed by the records. A record takes 19 bytes (id 4, two
        // flags 2, position 12, hit count 1) plus 4 for each damaged player, so one detonation
        // with two hits makes 2 + 19 + 8 = 29 bytes.
        const int32_t count = stream.readShort();
        for (int32_t index = 0; index < count; ++index) {
            const int32_t projectileId = stream.readInt();
            const bool detonated = stream.readByte() == FLAG_SET;
            const bool destroyed = stream.readByte() == FLAG_SET;
            const double x = stream.readFloat();
            const double y = stream.readFloat();
            const double z = stream.readFloat();
            const int32_t hits = stream.readByte();
            // The list still holds the players of the previous record or push. Clearing it also
            // changes what an earlier callback sees if it kept the reference.
            damaged->ids.clear();
            for (int32_t hit = 0; hit < hits; ++hit) {
                damaged->ids.push_back(stream.readInt());
            }
            // Each record is delivered as soon as it is complete. The callback is fetched anew
            // each time, so one that is replaced or cleared during a delivery takes effect from
            // the next record.
            CombatCall(callback(), Value::MakeList({projectileId, x, y, z, detonated, destroyed, Value(damaged)}));
        }
    } catch (const DecodeError& error) {
        // Records before the break have already been delivered and stay so; the broken one is
        // dropped, because the callback runs only after its last field is read.
        LogWarn("a detonation push ends early: {}", error.what());
    }
}

void ProjectileUpdateReceive::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(), Value::MakeList({params.getInt(RESULT_PROJECTILE_ID), params.getDouble(RESULT_X),
                                            params.getDouble(RESULT_Y), params.getDouble(RESULT_Z),
                                            params.getDouble(RESULT_DIRECTION_X), params.getDouble(RESULT_DIRECTION_Y),
                                            params.getDouble(RESULT_DIRECTION_Z)}));
}

void PlayerDamageInflictedReceive::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(), Value::MakeList({params.getInt(RESULT_ATTACKER), params.getInt(RESULT_TARGET),
                                            params.getInt(RESULT_DAMAGE)}));
}

void SpawnGameDropReceive::Apply(const std::string&, const WireObject& params) {
    // The key is tested first so that a missing actor becomes -1, meaning visible to everyone, and
    // cannot be confused with an actor whose id is 0.
    const int32_t actorId = params.containsKey(RESULT_ACTOR_ID) ? params.getInt(RESULT_ACTOR_ID) : -1;
    CombatCall(callback(), Value::MakeList({params.getInt(RESULT_KIND), params.getInt(RESULT_UNIQUE_ID),
                                            AnyAsText(params.get(RESULT_UUID)), params.getInt(RESULT_X),
                                            params.getInt(RESULT_Y), params.getInt(RESULT_Z), actorId}));
}

void RemoveGameDropReceive::Apply(const std::string&, const WireObject& params) {
    // A drop that vanished without a taker has no user key and is reported with -1.
    const int32_t taker = params.containsKey(RESULT_USER_ID) ? params.getInt(RESULT_USER_ID) : -1;
    CombatCall(callback(), Value::MakeList({AnyAsText(params.get(RESULT_UUID)), taker}));
}

void ProjectileFireRequest::FillParams(WireObject& params, const Value& args) {
    PutShotOrigin(params, args);
    params.putFloat(KEY_AIM_X, static_cast<float>(CombatArgDouble(args, 4)));
    params.putFloat(KEY_AIM_Y, static_cast<float>(CombatArgDouble(args, 5)));
    params.putFloat(KEY_AIM_Z, static_cast<float>(CombatArgDouble(args, 6)));
}

void ProjectileFireTargetedRequest::FillParams(WireObject& params, const Value& args) {
    PutShotOrigin(params, args);
    // Index 4 holds the target's user id here, where the untargeted request has the aim point's x.
    params.putInt(KEY_TARGET, args.isList() ? args.at(4).asInt() : -1);
}

void DeathmatchStateReceive::Apply(const std::string&, const WireObject& params) {
    // The time arrives as a 64-bit integer and is handed on as a double, which is exact up to 2^53
    // milliseconds.
    CombatCall(callback(),
               Value::MakeList({params.getInt(RESULT_STATE), static_cast<double>(params.getLong(RESULT_TIME_LEFT))}));
}

void DeathmatchEventReceive::Apply(const std::string&, const WireObject& params) {
    const std::optional<Bytes> bytes = SFSObjectHelper::getBytes(params, RESULT_DATA);
    // A push without data still reaches the callback, with an empty byte array, whereas an empty
    // detonation push is dropped.
    CombatCall(callback(), Value(bytes.value_or(Bytes())));
}

void ProjectileStartMeleeReceive::Apply(const std::string&, const WireObject& params) {
    // The id is handed over bare, not in a list, so the listener reads the value itself; the stop
    // receiver does the same.
    CombatCall(callback(), Value(params.getInt(RESULT_USER_ID)));
}

void ProjectileStopMeleeReceive::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(), Value(params.getInt(RESULT_USER_ID)));
}

void PassiveSkillActivatedReceive::Apply(const std::string&, const WireObject& params) {
    CombatCall(callback(), Value::MakeList({params.getInt(RESULT_USER_ID), params.getInt(RESULT_SKILL_ID)}));
}

}  // namespace tl
