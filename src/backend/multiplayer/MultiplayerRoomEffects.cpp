/*
 * Puts timed and session effects on a player's robot, pet or room, and lists those still running
 * for the room's objects. A use goes from the peer to the lobby, which decides it. A refusal is
 * answered to that peer alone, while a success is first stored on the peer or room and then
 * broadcast. The lobby is told what the room already holds, as session ids or counts, so the
 * stored lists must be up to date before it is asked. Clearing follows the same path backwards,
 * and LearnEffects refills the timed player effects from the lobby.
 */
#include <algorithm>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr const char* KEY_UNIQUE_ID = "u";
constexpr const char* KEY_BEARER = "o";
constexpr const char* KEY_PET = "p";
/// The result of a use that took effect; the others are refusals.
constexpr int32_t USE_DONE = 0;

// Shared by refusal and success, so both carry the same fields and differ only in "r". The result
// is narrowed to one signed byte, so it has to lie within -128 to 127: a 300 would arrive as 44.
WireObject UseResult(const MultiplayerPeer& peer, int32_t uniqueId, bool session, int64_t endMs, int32_t result) {
    WireObject push;
    push.putInt(KEY_BEARER, peer.userId);
    push.putInt(KEY_UNIQUE_ID, uniqueId);
    push.putBool("ss", session);
    push.putLong("e", endMs);
    push.putByte("r", static_cast<int8_t>(result));
    return push;
}

/// The effects that have not run out, as the room's player and pet objects list them under "pe".
WireValue::Array EffectObjectsOf(const std::vector<PeerEffect>& running, int64_t now) {
    WireValue::Array effects;
    for (const PeerEffect& effect : running) {
        // An effect ends at the very millisecond of its endMs, the same bound the purges here use.
        // At now = 5000 an entry ending at 5000 is left out and one ending at 5001 is listed.
        // Skipped entries stay in the vector, as this only reads it.
        if (effect.endMs <= now) {
            continue;
        }
        WireObject entry;
        entry.putInt(KEY_UNIQUE_ID, effect.uniqueId);
        entry.putBool("s", effect.session);
        entry.putLong("e", effect.endMs);
        effects.push_back(WireValue::FromObject(std::move(entry)));
    }
    return effects;
}

}  // namespace

// Asks the lobby to use the effect, then keeps at most one entry for its id on the peer.
void MultiplayerWorld::OnUsePlayerEffect(MultiplayerPeer& peer, const WireObject& params) {
    if (!peer.entered || !mLobby) {
        ReplyError(peer, "upe", ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t uniqueId = params.getInt(KEY_UNIQUE_ID);
    WireObject use;
    use.putInt(KEY_UNIQUE_ID, uniqueId);
    WireValue::Array sessions;
    // The lobby does not keep session effects, so the ids of those the peer bears travel with the
    // request.
    for (const PeerEffect& effect : peer.effects) {
        if (effect.session) {
            sessions.push_back(WireValue::Int(effect.uniqueId));
        }
    }
    use.putArray("se", std::move(sessions));
    const LobbyOutcome outcome = mLobby->UsePlayerEffect(peer.claims, use);
    if (outcome.errorCode != 0 || !outcome.reply) {
        // An outcome can lack a reply and still have code 0, so that case gets a code of its own
        // rather than sending an error of 0.
        ReplyError(peer, "upe", outcome.errorCode != 0 ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t result = outcome.reply->getInt("r");
    const bool session = outcome.reply->getBool("ss");
    const int64_t endMs = outcome.reply->getLong("e");
    const WireObject push = UseResult(peer, uniqueId, session, endMs, result);
    if (result != USE_DONE) {
        // Only the player hears of a refusal.
        Reply(peer, "upe", push);
        return;
    }
    // Using an effect again replaces its entry instead of stacking. If effect 7 ran until 1000 and
    // is used again until 5000, a single entry ending at 5000 remains. This must come after the
    // refusal check, or a refused use would take away the effect already running.
    std::erase_if(peer.effects, [uniqueId](const PeerEffect& effect) { return effect.uniqueId == uniqueId; });
    peer.effects.push_back({uniqueId, session, endMs});
    LogInfo("multiplayer: user {} put effect {} on their robot", peer.userId, uniqueId);
    Broadcast(peer, "upe", push, true);
}

// Needs a pet that is out, as petId 0 is refused. Unlike the player's effects, the same id may be
// stored several times here, and the lobby learns how many are running.
void MultiplayerWorld::OnUsePetEffect(MultiplayerPeer& peer, const WireObject& params) {
    if (!peer.entered || !mLobby || peer.petId == 0) {
        ReplyError(peer, "upte", ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t uniqueId = params.getInt(KEY_UNIQUE_ID);
    const int64_t now = mClock();
    // Ended effects go first so that "pr" counts running ones only. With two entries of id 9
    // ending at 4000 and 6000, a use at 5000 sends "pr" = 1.
    std::erase_if(peer.petEffects, [now](const PeerEffect& effect) { return effect.endMs <= now; });
    WireObject use;
    use.putInt(KEY_UNIQUE_ID, uniqueId);
    use.putInt("pr", static_cast<int32_t>(std::ranges::count_if(peer.petEffects, [uniqueId](const PeerEffect& effect) {
                   return effect.uniqueId == uniqueId;
               })));
    const LobbyOutcome outcome = mLobby->UsePetEffect(peer.claims, use);
    if (outcome.errorCode != 0 || !outcome.reply) {
        ReplyError(peer, "upte", outcome.errorCode != 0 ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t result = outcome.reply->getInt("r");
    const bool session = outcome.reply->getBool("ss");
    const int64_t endMs = outcome.reply->getLong("e");
    WireObject push;
    push.putInt(KEY_PET, peer.petId);
    push.putInt(KEY_UNIQUE_ID, uniqueId);
    push.putBool("ss", session);
    push.putLong("e", endMs);
    push.putByte("r", static_cast<int8_t>(result));
    if (result != USE_DONE) {
        Reply(peer, "upte", push);
        return;
    }
    // Appended without removing an equal id, since each entry adds to the next "pr" count.
    peer.petEffects.push_back({uniqueId, session, endMs});
    LogInfo("multiplayer: user {} put effect {} on their pet {}", peer.userId, uniqueId, peer.petId);
    Broadcast(peer, "upte", push, true);
}

// Room effects belong to the room but remember who put them there. The lobby gets two counts of
// the same id: "rr" for the whole room and "ru" for this user. Three running entries of effect 5,
// one of them this user's, give "rr" = 3 and "ru" = 1.
void MultiplayerWorld::OnUseRoomEffect(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!peer.entered || !mLobby || !room) {
        ReplyError(peer, "ure", ERROR_INVALID_PARAMETERS);
        return;
    }
    const int32_t uniqueId = params.getInt(KEY_UNIQUE_ID);
    const int64_t now = mClock();
    // Purged before both counts are taken, or effects that have run out would still count towards
    // them.
    std::erase_if(room->effects, [now](const RoomEffect& effect) { return effect.endMs <= now; });
    WireObject use;
    use.putInt(KEY_UNIQUE_ID, uniqueId);
    use.putInt("rr", static_cast<int32_t>(std::ranges::count_if(
                         room->effects, [uniqueId](const RoomEffect& effect) { return effect.uniqueId == uniqueId; })));
    use.putInt("ru", static_cast<int32_t>(std::ranges::count_if(room->effects, [&](const RoomEffect& effect) {
                   return effect.uniqueId == uniqueId && effect.ownerUserId == peer.userId;
               })));
    const LobbyOutcome outcome = mLobby->UseRoomEffect(peer.claims, use);
    if (outcome.errorCode != 0 || !outcome.reply) {
        ReplyError(peer, "ure", outcome.errorCode != 0 ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject push;
    push.putInt(KEY_BEARER, peer.userId);
    push.putInt(KEY_UNIQUE_ID, uniqueId);
    push.putLong("e", outcome.reply->getLong("e"));
    push.putByte("r", static_cast<int8_t>(outcome.reply->getInt("r")));
    if (outcome.reply->getInt("r") != USE_DONE) {
        // Only the player hears of a refusal.
        Reply(peer, "ure", push);
        return;
    }
    // The user id is stored with the entry because the next "ru" count compares against it.
    room->effects.push_back({uniqueId, peer.userId, outcome.reply->getLong("e")});
    LogInfo("multiplayer: user {} put room effect {} on room {}", peer.userId, uniqueId, room->id);
    Broadcast(peer, "ure", push, true);
}

// Takes the room as non-const because it drops ended effects for good, where EffectObjectsOf
// merely skips them.
WireValue::Array MultiplayerWorld::RoomEffectObjects(Room& room) {
    const int64_t now = mClock();
    std::erase_if(room.effects, [now](const RoomEffect& effect) { return effect.endMs <= now; });
    WireValue::Array effects;
    for (const RoomEffect& effect : room.effects) {
        WireObject entry;
        entry.putInt("ui", effect.uniqueId);
        entry.putLong("e", effect.endMs);
        effects.push_back(WireValue::FromObject(std::move(entry)));
    }
    return effects;
}

void MultiplayerWorld::OnClearPlayerEffect(MultiplayerPeer& peer, const WireObject& params) {
    const int32_t uniqueId = params.getInt(KEY_UNIQUE_ID);
    // The iterator is kept until the erase below, so nothing in between may add to or remove from
    // peer.effects.
    const auto running = std::ranges::find_if(
        peer.effects, [uniqueId](const PeerEffect& effect) { return effect.uniqueId == uniqueId; });
    if (!peer.entered || running == peer.effects.end()) {
        ReplyError(peer, "cpe", ERROR_INVALID_PARAMETERS);
        return;
    }
    // A session effect lives in the room alone; the lobby keeps the timed ones.
    if (!running->session) {
        WireObject clear;
        clear.putInt(KEY_UNIQUE_ID, uniqueId);
        // Without a lobby an empty outcome stands in, and the test below checks mLobby first so
        // that its code is not read. A timed effect therefore cannot be cleared without a lobby,
        // while a session effect can.
        const LobbyOutcome outcome = mLobby ? mLobby->ClearPlayerEffect(peer.claims, clear) : LobbyOutcome();
        if (!mLobby || outcome.errorCode != 0) {
            ReplyError(peer, "cpe", mLobby ? outcome.errorCode : ERROR_INVALID_PARAMETERS);
            return;
        }
    }
    // Reached only once the lobby has agreed or had no say, so a failed clear leaves the effect
    // running and the room hears nothing.
    peer.effects.erase(running);
    LogInfo("multiplayer: user {} cleared effect {} from their robot", peer.userId, uniqueId);
    WireObject push;
    push.putInt(KEY_BEARER, peer.userId);
    push.putInt(KEY_UNIQUE_ID, uniqueId);
    Broadcast(peer, "cpe", push, true);
}

// Reads the timed effects from the lobby again. The answer is checked before anything is erased,
// so a missing lobby or a failed request leaves the peer's list as it was.
void MultiplayerWorld::LearnEffects(MultiplayerPeer& peer) {
    if (!mLobby) {
        return;
    }
    const LobbyOutcome outcome = mLobby->PlayerEffects(peer.claims);
    if (outcome.errorCode != 0 || !outcome.reply) {
        return;
    }
    // The session effects of this stay are the room's own; the timed ones are read afresh.
    std::erase_if(peer.effects, [](const PeerEffect& effect) { return !effect.session; });
    for (const WireValue& entry : outcome.reply->getArray("pe")) {
        const WireObject& effect = entry.asObject();
        // Stored as not of the session, so the next call replaces these entries and a clear goes
        // through the lobby.
        peer.effects.push_back({effect.getInt(KEY_UNIQUE_ID), false, effect.getLong("e")});
    }
}

WireValue::Array MultiplayerWorld::EffectObjects(const MultiplayerPeer& peer) const {
    return EffectObjectsOf(peer.effects, mClock());
}

WireValue::Array MultiplayerWorld::PetEffectObjects(const MultiplayerPeer& peer) const {
    return EffectObjectsOf(peer.petEffects, mClock());
}

}  // namespace tl::backend
