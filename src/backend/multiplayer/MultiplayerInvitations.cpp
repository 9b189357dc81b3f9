/*
 * Handles a player's invitation of others into its room. The named ids are filtered and, where the
 * room keeps a list, recorded in `room->invited`, which `MayJoinRoom` consults for co-building
 * rooms. After that the social outlet is handed one event for all of them.
 */
#include <nlohmann/json.hpp>

#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/social/SocialService.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr const char* INVITE_EVENT = "vmrNotification";
constexpr const char* INVITE_TYPE = "roomInvite";
constexpr int32_t INVITE_EVENT_VERSION = 1;

}  // namespace

// In other cases an invitation is only a notice and leaves the room's list as it was.
bool MultiplayerWorld::KeepsInvitations(const MultiplayerPeer& peer, const Room& room) const {
    return (room.gameMode == COOP_GAME_MODE || room.isPrivate) && OwnsRoomLevel(peer, room);
}

void MultiplayerWorld::OnInvite(MultiplayerPeer& peer, const WireObject& params) {
    Room* room = RoomOf(peer);
    // Outside co-building rooms any player who has entered may invite. The check also proves
    // `room` non-null for the rest of the method.
    const bool mayInvite = room && peer.entered && (room->gameMode != COOP_GAME_MODE || OwnsRoomLevel(peer, *room));
    if (!mayInvite) {
        // A guest of a co-building room cannot let anyone in, so nobody is told of a room they could not enter.
        LogInfo("multiplayer: user {} may not invite anyone from where it is", peer.userId);
        ReplyError(peer, "itg", ERROR_NOT_ALLOWED);
        return;
    }
    std::vector<std::string> invited;
    for (const WireValue& id : params.getArray("pids")) {
        const std::string& profileId = id.asText();
        // Empty, overlong and own ids are skipped silently and do not count towards the bound.
        if (profileId.empty() || profileId.size() > MAX_PROFILE_ID_BYTES || profileId == peer.claims.profileId) {
            continue;
        }
        // Tested after the filter, so a request with exactly the permitted number of usable ids is
        // not logged as cut short.
        if (invited.size() >= MAX_INVITED_AT_ONCE) {
            LogInfo("multiplayer: an invitation of user {} names more than {} players; the rest are skipped",
                    peer.userId, MAX_INVITED_AT_ONCE);
            break;
        }
        invited.push_back(profileId);
    }
    if (KeepsInvitations(peer, *room)) {
        for (const std::string& profileId : invited) {
            // A full list still accepts an id it already holds, as that does not make it grow; the
            // first new id ends the loop.
            if (room->invited.size() >= MAX_ROOM_INVITES && !room->invited.contains(profileId)) {
                LogInfo("multiplayer: room {} keeps no more invitations", room->id);
                break;
            }
            room->invited.insert(profileId);
        }
    }
    TellInvited(peer, *room, invited);
}

void MultiplayerWorld::TellInvited(const MultiplayerPeer& peer, const Room& room,
                                   const std::vector<std::string>& invited) {
    // Reached with an empty list when every id was filtered out. The inviter gets no error for it,
    // only the log records it.
    if (invited.empty() || !mSocialOutlet) {
        LogInfo("multiplayer: an invitation of user {} tells nobody", peer.userId);
        return;
    }
    // Without a lobby or a live creation the event still goes out, with an empty "ln".
    const std::optional<CreationRow> level = mLobby ? mLobby->LiveCreation(room.levelId) : std::nullopt;
    const nlohmann::json event = {
        {"eventName", INVITE_EVENT}, {"eventVersion", INVITE_EVENT_VERSION},
        {"type", INVITE_TYPE},       {"profileId", peer.claims.profileId},
        {"uid", room.uuid},          {"gm", room.gameMode},
        {"lid", room.levelId},       {"ln", level ? level->name : std::string()},
    };
    // The presence server tells only those who are the inviter's friends and online.
    mSocialOutlet->DeliverToOnlineFriends(peer.claims.profileId, invited, event.dump());
}

}  // namespace tl::backend
