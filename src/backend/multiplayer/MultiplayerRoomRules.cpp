/*
 * Connects rooms to the rules of their game mode. GiveRules builds a room's rules from its world
 * and catalogues, EnterRules and MoveInRules feed them players and positions, and HandleByRules
 * offers them incoming commands. The rules answer by filling an outbox, which is delivered after
 * each handled command and each tick. Delivery can close peers and so remove rooms, which is why
 * the rules are held by shared pointer and the room is copied before sending.
 */
#include <cmath>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/multiplayer/rules/PlayerLoadouts.h"
#include "backend/multiplayer/rules/RoomRulesTable.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"

namespace tl::backend {
namespace {

constexpr int32_t HALF_BITS = 16;
constexpr int32_t LOW_HALF = 0xFFFF;
constexpr int32_t POSITION_OFFSET = 1000;

// A position packed as the room entry and "es" carry it: each coordinate + 1000 in a 16-bit half.
RoomPoint UnpackPosition(int32_t packedXZ, int32_t packedY) {
    const auto half = [](int32_t word, int32_t shift) {
        // The mask follows the shift because shifting a negative word copies its sign bit
        // downwards. The result lies between -1000 and 64535.
        return ((word >> shift) & LOW_HALF) - POSITION_OFFSET;
    };
    // The low half of the first word is x and the high half is z, while y is the low half of the
    // second word, whose high half is not read. For example, 65405933 is 998 * 65536 + 1005, which
    // gives x = 5 and z = -2.
    return RoomPoint{static_cast<double>(half(packedXZ, 0)), static_cast<double>(half(packedY, 0)),
                     static_cast<double>(half(packedXZ, HALF_BITS))};
}

// The catalogues of a world without a lobby: no parameters, so every rule takes its pack's defaults.
const CatalogPrices& NoCatalogues() {
    // Static because the setup keeps a pointer to it after this function has returned.
    static const CatalogPrices none;
    return none;
}

}  // namespace

// Leaves room.rules untouched for a mode without rules, and the other methods here take an empty
// pointer to mean that there are none.
void MultiplayerWorld::GiveRules(Room& room) {
    RoomSetup setup;
    setup.roomId = room.id;
    setup.gameMode = room.gameMode;
    setup.levelId = room.levelId;
    setup.isPrivate = room.isPrivate;
    setup.catalogues = mLobby ? &mLobby->prices() : &NoCatalogues();
    setup.lobby = mLobby;
    setup.contentDir = mContentDir;
    // Checked before the world is looked up, so rooms without rules do not pay for reading it.
    if (!RoomRulesTable::HasRules(room.gameMode)) {
        return;
    }
    if (std::optional<CreationRow> world = mLobby ? mLobby->LiveCreation(room.levelId) : std::nullopt) {
        if (std::optional<std::vector<PlacedItem>> items = PlacedItemList::OfCreation(*world)) {
            setup.layoutId = world->fields.getText("laid");
            setup.spawnPoints = SpawnPoints::OfWorld(*items, setup.layoutId, *setup.catalogues);
            // The items are moved only after the spawn points have been read from them. worldRead
            // is set only if both the live creation and its item list were found; otherwise the
            // rules are still made, without a world.
            setup.placedItems = std::move(*items);
            setup.worldRead = true;
        }
    }
    room.rules = RoomRulesTable::For(setup);
}

// Returns true when the rules have dealt with the command and false when the caller still has to.
// Before entry the rules can only answer the peer, with a reply or an error code.
bool MultiplayerWorld::HandleByRules(MultiplayerPeer& peer, const std::string& command, const WireObject& params) {
    Room* room = RoomOf(peer);
    if (!room || !room->rules) {
        return false;
    }
    if (!peer.entered) {
        std::optional<RuleAnswer> answer = room->rules->AnswerBeforeEntry(command, mClock());
        if (!answer) {
            return false;
        }
        if (answer->reply) {
            Reply(peer, command, *answer->reply);
        } else {
            ReplyError(peer, command, answer->errorCode);
        }
        return true;
    }
    // Held, with a copy of the room: a send that closes a peer may take the room away meanwhile.
    const std::shared_ptr<RoomRules> rules = room->rules;
    const bool served = rules->Handle(peer.userId, command, params, mClock());
    // The outbox is delivered whether or not the command was served, and the room is copied only
    // if there is something to send.
    if (!rules->outbox().empty()) {
        const Room held = *room;
        DeliverRules(held);
    }
    return served;
}

// The room must already have its rules, as they are used here without a check.
void MultiplayerWorld::EnterRules(MultiplayerPeer& peer, Room& room) {
    RoomEntrant entrant;
    entrant.userId = peer.userId;
    entrant.actorId = peer.claims.actorId;
    entrant.profileId = peer.claims.profileId;
    entrant.name = peer.accountName.empty() ? peer.userName : peer.accountName;
    // Whether a player is VIP comes from the verified token alone.
    entrant.vip = !peer.claims.vipTier.empty();
    entrant.level = peer.level;
    entrant.loadout.robotId = peer.vehicleId;
    // The loadout is the stored robot's, and only of a robot that the lobby shows the driver.
    if (std::optional<CreationRow> robot = peer.robot && mLobby ? mLobby->LiveCreation(peer.vehicleId) : std::nullopt) {
        // Replaces the whole loadout, which until then holds just the robot id. That bare form
        // stays when the peer has no robot, there is no lobby or the robot is no longer live.
        entrant.loadout = PlayerLoadouts::Of(*robot, mLobby->prices(), room.rules->ArmsRobots());
    }
    entrant.position = UnpackPosition(peer.packedPositionXZ, peer.packedPositionLookY);
    room.rules->Enter(entrant, mClock());
    // The rules' clock stops when no occupied room has rules, so each entry has to wake it.
    if (mRulesWake) {
        mRulesWake();
    }
}

void MultiplayerWorld::MoveInRules(MultiplayerPeer& peer) {
    if (Room* room = RoomOf(peer); room && room->rules) {
        room->rules->Move(peer.userId, UnpackPosition(peer.packedPositionXZ, peer.packedPositionLookY));
    }
}

void MultiplayerWorld::TickRules() {
    const int64_t now = mClock();
    // The ids are collected first because delivery can remove rooms from mRooms, which would break
    // a loop over the map. Each room is then looked up again and skipped if it has gone.
    std::vector<int32_t> ruled;
    for (const auto& [id, room] : mRooms) {
        if (room.rules && !room.users.empty()) {
            ruled.push_back(id);
        }
    }
    for (int32_t id : ruled) {
        auto found = mRooms.find(id);
        if (found == mRooms.end()) {
            continue;
        }
        const std::shared_ptr<RoomRules> rules = found->second.rules;
        rules->Tick(now);
        if (!rules->outbox().empty()) {
            const Room held = found->second;
            DeliverRules(held);
        }
    }
}

bool MultiplayerWorld::HasRulesRooms() const {
    for (const auto& [id, room] : mRooms) {
        // Must match the choice of rooms in TickRules, since the server stops the rules' clock
        // when this returns false.
        if (room.rules && !room.users.empty()) {
            return true;
        }
    }
    return false;
}

void MultiplayerWorld::DeliverRules(const Room& room) {
    if (!room.rules) {
        return;
    }
    for (const RoomPush& push : room.rules->outbox().Take()) {
        DeliverRulePush(room, push);
    }
}

void MultiplayerWorld::DeliverRulePush(const Room& room, const RoomPush& push) {
    switch (push.to) {
    case RoomPush::To::Player: {
        auto found = mPeers.find(push.userId);
        // A push may be delivered after its player has left or moved on, so it goes out only to a
        // peer that is still entered in this very room.
        if (found != mPeers.end() && found->second->roomId == room.id && found->second->entered) {
            Reply(*found->second, push.command, push.params);
        }
        return;
    }
    case RoomPush::To::Room:
        // The -1 stands for no excepted user, in the place where the next case passes one.
        BroadcastToRoom(room, push.command, push.params, -1);
        return;
    case RoomPush::To::RoomExcept:
        BroadcastToRoom(room, push.command, push.params, push.userId);
        return;
    case RoomPush::To::LobbyOfActor: {
        // An actor may have several lobby connections and each gets the push. They are gathered
        // before sending, because a send that closes a peer could change mPeers during the loop.
        std::vector<MultiplayerPeer*> lobbies;
        for (const auto& [id, other] : mPeers) {
            if (other->loggedIn && other->zone == LOBBY_ZONE && other->claims.actorId == push.actorId) {
                lobbies.push_back(other);
            }
        }
        for (MultiplayerPeer* other : lobbies) {
            Reply(*other, push.command, push.params);
        }
        return;
    }
    }
}

}  // namespace tl::backend
