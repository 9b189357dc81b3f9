/*
 * Serves the game rooms: reads creations and world statistics, grants round rewards, counts plays,
 * finds open rooms and friends' rooms, and keeps a changed robot. Work on stored rows takes the
 * store's lock and, where it writes, a SqliteTransaction, so an early return or a SqliteError
 * leaves the rows as they were. WorldStatistics goes through Run, which locks and opens the
 * transaction itself. The room lookups ask the room directory and the social service instead, and
 * give nothing until those are set.
 */
#include <algorithm>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/lobby/LobbyService.h"
#include "backend/social/SocialService.h"
#include "backend/store/CreationBlobs.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// Written by WorldStatistics and read back by ReplyWorldStatistics, so both sides have to use this
// one key.
constexpr const char* STATISTICS_LEVEL = "l";
constexpr const char* STATISTICS = "st";

void ReplyWorldStatistics(LobbyRequest& request) {
    std::optional<CreationRow> world = request.store.FindCreation(request.params.getInt(STATISTICS_LEVEL));
    // Homes, robots and other groups are refused with the same code as a missing id.
    if (!world || world->deleted || world->group != CreationBlobs::GROUP_WORLD) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    reply.putObject(STATISTICS, LobbyBrowseHandlers::Statistics(request, *world));
    request.Reply(std::move(reply));
}

}  // namespace

std::optional<CreationRow> LobbyService::LiveCreation(int32_t id) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> creation = mStore.FindCreation(id);
        // The row is handed out after the lock is released, so it shows the creation as it was at
        // this read.
        return creation && !creation->deleted ? creation : std::nullopt;
    } catch (const SqliteError& fault) {
        LogError("lobby: creation {} cannot be read for a room: {}", id, fault.what());
        return std::nullopt;
    }
}

std::optional<WireObject> LobbyService::WorldStatistics(const AccessClaims& claims, int32_t levelId) {
    WireObject params;
    params.putInt(STATISTICS_LEVEL, levelId);
    // Run takes the store's lock, a plain std::mutex, so this method must not be called with that
    // lock held, for instance from a handler. The "gprd" text only names the request in the log.
    LobbyOutcome outcome = Run(claims, "gprd", &ReplyWorldStatistics, params);
    if (outcome.errorCode != 0 || !outcome.reply) {
        return std::nullopt;
    }
    return outcome.reply->getObject(STATISTICS);
}

// Each reward is applied to a freshly read row, so an actor listed twice receives both rewards and
// two pushes. All accounts and the play count share one commit: a store fault on the third reward
// also undoes the first two.
std::optional<std::vector<LobbyPush>> LobbyService::GrantRound(const std::vector<RoundReward>& rewards,
                                                               int32_t levelId) {
    std::vector<LobbyPush> pushes;
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        const WireObject noParams;
        for (const RoundReward& reward : rewards) {
            std::optional<AccountRow> account = mStore.FindAccount(reward.actorId);
            // An actor without an account is skipped, and the other rewards still go through.
            if (!account) {
                continue;
            }
            AccessClaims claims;
            claims.actorId = account->actorId;
            claims.profileId = account->profileId;
            LobbyOutcome outcome;
            // LobbyGrantExperience takes a request, so one is built by hand around this account.
            // LobbyRequest holds references, so claims, account and outcome have to live as long
            // as it does.
            LobbyRequest request{*this, mStore, mPrices, claims, *account, noParams, mClock(), outcome};
            // Negative coins count as 0: a balance of 100 with coins of -5 stays 100.
            account->soft += std::max(reward.coins, 0);
            mStore.UpdateBalances(account->actorId, account->soft, account->hard);
            for (const auto& [catalogId, amount] : reward.holdings) {
                if (amount > 0) {
                    mStore.AddInventory(account->actorId, catalogId, amount, request.nowMs);
                }
            }
            LobbyGrantExperience(request, *account, std::max(reward.xp, 0));
            // Built last, so that the values include the new balance and what the experience grant
            // changed in the row.
            pushes.push_back({account->actorId, "uvm", LobbyShopHandlers::UserValues(*account)});
        }
        // A level that is no live world only skips the count; the rewards are still committed
        // below.
        if (std::optional<CreationRow> world = mStore.FindCreation(levelId);
            world && !world->deleted && world->group == CreationBlobs::GROUP_WORLD) {
            world->fields.putInt(LobbyBrowseHandlers::USES_FIELD,
                                 world->fields.getInt(LobbyBrowseHandlers::USES_FIELD) + 1);
            mStore.UpdateCreation(*world);
        }
        transaction.Commit();
    } catch (const SqliteError& fault) {
        LogError("lobby: the rewards of a round on world {} cannot be granted: {}", levelId, fault.what());
        return std::nullopt;
    }
    return pushes;
}

}  // namespace tl::backend

namespace tl::backend {
namespace {

// The keys under which a world's statistics count the plays of each game mode, as the client sums them.
struct ModePlaysKey {
    int32_t gameMode;
    const char* key;
};
constexpr ModePlaysKey MODE_PLAYS_KEYS[] = {{0, "deathmatch"}, {3, "chatmode"}, {4, "parkourmode"}};

}  // namespace

// Gives null for a mode outside the table: 3 yields "chatmode", 1 yields null. CountPlay relies on
// that to leave before it takes the lock.
const char* LobbyModePlaysKey(int32_t gameMode) {
    for (const ModePlaysKey& entry : MODE_PLAYS_KEYS) {
        if (entry.gameMode == gameMode) {
            return entry.key;
        }
    }
    return nullptr;
}

std::optional<LobbyPlayerRoom> LobbyService::RoomOfFriend(const AccessClaims& caller,
                                                          const std::string& profileId) const {
    if (!mRooms || !mSocial || profileId == caller.profileId) {
        return std::nullopt;
    }
    const std::vector<std::string> friends = mSocial->FriendsOf(caller.profileId);
    // The caller's own friend list decides. A stranger's room gives the same empty answer as a
    // friend who is in no room.
    if (std::ranges::find(friends, profileId) == friends.end()) {
        return std::nullopt;
    }
    return mRooms->RoomOfProfile(profileId);
}

std::vector<LobbyOpenRoom> LobbyService::OpenRoomsOn(int32_t levelId) const {
    std::vector<LobbyOpenRoom> open;
    if (!mRooms) {
        return open;
    }
    // The list is this call's own copy, so the rooms that pass can be moved out of it.
    for (LobbyOpenRoom& room : mRooms->RoomsOnLevel(levelId)) {
        // An empty room is no game to join, and a private one is nobody else's.
        if (room.players > 0 && !room.isPrivate) {
            open.push_back(std::move(room));
        }
    }
    return open;
}

void LobbyService::KeepSelectedRobot(const AccessClaims& claims, int32_t robotId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<CreationRow> robot = mStore.FindCreation(robotId);
        // Ownership is checked against the claims, not taken from the room. Returning here drops
        // the transaction with nothing written.
        if (!robot || robot->deleted || robot->group != CreationBlobs::GROUP_ROBOT || robot->owner != claims.actorId) {
            return;
        }
        mStore.UpdateSelectedRobot(claims.actorId, robotId);
        transaction.Commit();
    } catch (const SqliteError& fault) {
        LogError("lobby: the robot {} of actor {} cannot be selected: {}", robotId, claims.actorId, fault.what());
    }
}

void LobbyService::CountPlay(int32_t levelId, int32_t gameMode, int32_t actorId) {
    const char* key = LobbyModePlaysKey(gameMode);
    if (!key) {
        return;
    }
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<CreationRow> world = mStore.FindCreation(levelId);
        // The owner's own visits do not count: on a world of actor 7, a play by 7 changes nothing
        // and one by 8 adds 1.
        if (!world || world->deleted || world->group != CreationBlobs::GROUP_WORLD || world->owner == actorId) {
            return;
        }
        world->fields.putInt(key, world->fields.getInt(key) + 1);
        mStore.UpdateCreation(*world);
        transaction.Commit();
    } catch (const SqliteError& fault) {
        LogError("lobby: a play on world {} cannot be counted: {}", levelId, fault.what());
    }
}

}  // namespace tl::backend
