/*
 * Turns requests about player creations into commands for the server. Methods pack their arguments
 * into a Value list and send it either as an exchange, whose reply goes to the given callbacks, or
 * as a one-way message that brings no answer. The lists carry no field names, so the order of the
 * values is part of the protocol and must match what each command expects. Requests go over the
 * persistent lobby connection, except for PetAPet, which uses the active game room.
 */
#include "client/online/services/ContentService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/extension/lobby/BrowsingRequests.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// The tag command of a kind of creation; a home is tested before a world, since a home is a world.
const char* TagCommandOf(const Ref<UserContentValueObject>& content) {
    if (As<UserPrefabValueObject>(content)) {
        return SFSCommand::ADD_REMOVE_TAGGED_PREFAB;
    }
    if (As<UserVehicleValueObject>(content)) {
        return SFSCommand::ADD_REMOVE_TAGGED_VEHICLE;
    }
    // A home passes the world test below as well, so testing the world first would send a home's
    // tag under the level command.
    if (As<UserHomeValueObject>(content)) {
        return SFSCommand::ADD_REMOVE_TAGGED_HOME;
    }
    if (As<UserArenaValueObject>(content)) {
        return SFSCommand::ADD_REMOVE_TAGGED_LEVEL;
    }
    if (As<UserPhotoValueObject>(content)) {
        return SFSCommand::ADD_REMOVE_TAGGED_PHOTO;
    }
    // Null tells SendTag that this kind has no tag command, and nothing is sent.
    return nullptr;
}

}  // namespace

// Changes the local object first, so the screen can show the like at once, then tells the server.
// The message is one-way, so no reply confirms the change or takes it back.
void ContentService::Like(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    content->Like();
    SendTag(content, TAG_ACTION_ADD);
}

// Mirrors Like with the remove action; the local object changes here too, even when SendTag finds
// no command for its kind.
void ContentService::Unlike(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    content->Unlike();
    SendTag(content, TAG_ACTION_REMOVE);
}

// Sends the action, the tag type and the content's id, in that order. Adding and removing share
// one command for each kind of creation, and the first value tells them apart.
void ContentService::SendTag(const Ref<UserContentValueObject>& content, int32_t action) {
    if (const char* command = TagCommandOf(content)) {
        persistentConnection()->SendOnly(
            command, Value::MakeList({Value(action), Value(TAG_TYPE_LIKE), Value(content->ContentId)}));
    }
}

// Asks for one stretch of a creation's comments, named by its id and group together. For example,
// skip 20 and take 10 ask for the ten comments after the first twenty.
void ContentService::GetComments(int32_t contentId, int32_t contentGroup, int32_t skip, int32_t take,
                                 const SuccessCallback& callback, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(
        SFSCommand::GET_COMMENTS, callback, failCallback,
        Value::MakeList({Value(contentId), Value(contentGroup), Value(skip), Value(take)}));
}

// The new comment is not added to any local list here; the caller learns the outcome through the
// callbacks.
void ContentService::AddComment(int32_t contentId, int32_t contentGroup, const std::string& message,
                                const SuccessCallback& callback, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(SFSCommand::ADD_COMMENT, callback, failCallback,
                                         Value::MakeList({Value(contentId), Value(contentGroup), Value(message)}));
}

// One-way: the comment's id alone is enough, and the caller gets no word of the result, so it has
// to update its own list.
void ContentService::RemoveComment(int32_t commentId) {
    persistentConnection()->SendOnly(SFSCommand::REMOVE_COMMENT, Value::MakeList({Value(commentId)}));
}

// Takes the same single id as RemoveComment but goes out under a different command, so the two
// must not be swapped.
void ContentService::RemoveCommentViolation(int32_t commentId) {
    persistentConnection()->SendOnly(SFSCommand::REMOVE_COMMENT_VIOLATION, Value::MakeList({Value(commentId)}));
}

// Sends the content object and the new name side by side. The object's own ContentName is not
// changed here, so a caller that wants the new name shown has to set it.
void ContentService::UpdateContentName(const Ref<UserContentValueObject>& content, const std::string& name,
                                       const SuccessCallback& callback, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(SFSCommand::UPDATE_CONTENT_NAME, callback, failCallback,
                                         Value::MakeList({Value(content), Value(name)}));
}

void ContentService::PublishContent(const Ref<UserContentValueObject>& content, const SuccessCallback& callback) {
    // The error callback is null, so the caller hears only of success. A screen that waits for
    // this call must not count on being told of a refusal.
    persistentConnection()->SendExchange(SFSCommand::PUBLISH_CONTENT, callback, nullptr,
                                         Value::MakeList({Value(content)}));
}

// Stamps the local record with the current time and tells the server which content was modified.
// The time itself is not in the message, which holds just the id and the group.
void ContentService::UpdateContentModifiedOn(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    content->ModifiedOn = SFSConnection::GetLocalUtcTime();
    // Content without a matching group goes out with the value of CONTENT_GROUP_ANY, so the second
    // place in the list is always filled.
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    persistentConnection()->SendOnly(
        SFSCommand::UPDATE_CONTENT_MODIFIED_ON,
        Value::MakeList(
            {Value(content->ContentId), Value(group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value)}));
}

// Builds the request shared by the paged browser lists: skip, take, kind, key, friend ids and
// parameters. The command and the kind select the list. An empty Value still takes up its place,
// so the parameters stay sixth even when there are no friend ids.
void ContentService::SendPage(const char* command, int32_t skip, int32_t take, int32_t kind,
                              const SuccessCallback& callback, const std::string& key, const Value& friendIds,
                              const Value& parameters, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(
        command, callback, failCallback,
        Value::MakeList({Value(skip), Value(take), Value(kind), Value(key), friendIds, parameters}));
}

namespace {

// Gives the friends' profile ids as one value, or an empty Value while there is no social model.
// Callers put the result straight into the list, where it keeps the later values in place.
Value FriendIds() {
    return GameModels::pSocialModel ? GameModels::pSocialModel->GetFriendProfileIdsToArray() : Value();
}

}  // namespace

// This, GetBrowserUserContent and GetBrowserPlayContent use the same command and differ only in
// the kind they pass to SendPage.
void ContentService::GetBrowserGameContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                           const std::string& key, const Value& parameters,
                                           const ErrorCallback& failCallback) {
    SendPage(SFSCommand::GET_BROWSER_CONTENT, skip, take, GetBrowserContentExchange::GAME_CONTENT, callback, key,
             FriendIds(), parameters, failCallback);
}

void ContentService::GetBrowserUserContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                           const std::string& key, const Value& parameters,
                                           const ErrorCallback& failCallback) {
    SendPage(SFSCommand::GET_BROWSER_CONTENT, skip, take, GetBrowserContentExchange::USER_CONTENT, callback, key,
             FriendIds(), parameters, failCallback);
}

void ContentService::GetBrowserModerationUserContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                                     const std::string& key, const Value& parameters,
                                                     const ErrorCallback& failCallback) {
    // Moderation has its own command but asks for the user content kind. No friend ids are sent,
    // so an empty Value holds their place.
    SendPage(SFSCommand::GET_MODERATION_BROWSER_CONTENT, skip, take, GetBrowserContentExchange::USER_CONTENT, callback,
             key, Value(), parameters, failCallback);
}

void ContentService::GetBrowserPlayContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                           const std::string& key, const Value& parameters,
                                           const ErrorCallback& failCallback) {
    SendPage(SFSCommand::GET_BROWSER_CONTENT, skip, take, GetBrowserContentExchange::PLAY_CONTENT, callback, key,
             FriendIds(), parameters, failCallback);
}

// Searches do not go through SendPage because their list differs: there are no friend ids, the
// parameters move up to fifth place and the search text comes sixth.
void ContentService::SearchBrowserUserContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                              const std::string& key, const Value& parameters,
                                              const std::string& search, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(
        SFSCommand::SEARCH_BROWSER_CONTENT, callback, failCallback,
        Value::MakeList({Value(skip), Value(take), Value(GetBrowserContentExchange::USER_CONTENT), Value(key),
                         parameters, Value(search)}));
}

// Uses the same list as SearchBrowserUserContent, with the play content kind in third place. A
// change to the layout has to be made in both.
void ContentService::SearchBrowserPlayContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                              const std::string& key, const Value& parameters,
                                              const std::string& search, const ErrorCallback& failCallback) {
    persistentConnection()->SendExchange(
        SFSCommand::SEARCH_BROWSER_CONTENT, callback, failCallback,
        Value::MakeList({Value(skip), Value(take), Value(GetBrowserContentExchange::PLAY_CONTENT), Value(key),
                         parameters, Value(search)}));
}

// Sends the command without a list, and with no error callback, so a failure is not passed on to
// the caller.
void ContentService::GetRecommendedGameContent(const SuccessCallback& callback) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::GET_RECOMMENDED_GAME_CONTENT, callback, nullptr);
}

// The key is the only value sent, still wrapped in a list. This is also the form of
// GetLatestUserContent, GetLeaderboardTopUser and GetFeaturedArena, which differ in the command.
void ContentService::GetHighlightedGameContent(const std::string& key, const SuccessCallback& callback) {
    persistentConnection()->SendExchange(SFSCommand::GET_HIGHLIGHTED_USER_CONTENT, callback, nullptr,
                                         Value::MakeList({Value(key)}));
}

void ContentService::GetLatestUserContent(const std::string& key, const SuccessCallback& callback) {
    persistentConnection()->SendExchange(SFSCommand::GET_LATEST_USER_CONTENT, callback, nullptr,
                                         Value::MakeList({Value(key)}));
}

void ContentService::GetLeaderboardTopUser(const std::string& key, const SuccessCallback& callback) {
    persistentConnection()->SendExchange(SFSCommand::GET_LEADERBOARD_TOP_USER, callback, nullptr,
                                         Value::MakeList({Value(key)}));
}

// Uses only the callback. The two numbers and the text are left unnamed and never reach the
// server, so changing them does not change the reply.
void ContentService::GetHighlightedTopUsersLastWeek(int32_t, int32_t, const SuccessCallback& callback,
                                                    const std::string&) {
    GetHighlightedTopUsers(true, callback);
}

// One command serves both rankings: the flag is true for last week, as
// GetHighlightedTopUsersLastWeek passes it.
void ContentService::GetHighlightedTopUsers(bool lastWeek, const SuccessCallback& callback) {
    persistentConnection()->SendExchange(SFSCommand::GET_HIGHLIGHTED_TOP_USERS, callback, nullptr,
                                         Value::MakeList({Value(lastWeek)}));
}

void ContentService::GetParkourFriendsTimes(const Ref<UserArenaValueObject>& world, int32_t maximum,
                                            const SuccessCallback& callback, const ErrorCallback& error) {
    // With no world, neither callback is called, so a caller must not wait for an answer in that
    // case.
    if (!world) {
        return;
    }
    // The world is named by id and version together, followed by the friend ids and the largest
    // number of records wanted.
    persistentConnection()->SendExchange(
        SFSCommand::GET_PARKOUR_FRIEND_RECORDS, callback, error,
        Value::MakeList({Value(world->ContentId), Value(world->ContentVersion), FriendIds(), Value(maximum)}));
}

// Asks for the records of the world without a friend list or a maximum. As in
// GetParkourFriendsTimes, a null world ends the call with no callback.
void ContentService::GetParkourTimes(const Ref<UserArenaValueObject>& world, const SuccessCallback& callback,
                                     const ErrorCallback& error) {
    if (!world) {
        return;
    }
    persistentConnection()->SendExchange(SFSCommand::GET_PARKOUR_LEVEL_RECORDS, callback, error,
                                         Value::MakeList({Value(world->ContentId), Value(world->ContentVersion)}));
}

void ContentService::GetFeaturedArena(const std::string& key, const SuccessCallback& callback) {
    persistentConnection()->SendExchange(SFSCommand::GET_FEATURED_ARENA, callback, nullptr,
                                         Value::MakeList({Value(key)}));
}

// Goes to the game room that the player is in rather than to the lobby. Outside a room there is no
// active game connection, and the call does nothing.
void ContentService::PetAPet(const Ref<UserPetValueObject>& pet) {
    if (Ref<SFSGameConnection> room = activeGameConnection()) {
        room->SendOnly(SFSCommand::PET_A_PET, Value::MakeList({Value(pet)}));
    }
}

// Looks a pet up by its content id, so the caller needs no pet object in hand, unlike PetAPet,
// which sends the object itself.
void ContentService::GetPetDetails(int32_t contentId, const SuccessCallback& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_PET_DETAILS, callback, error,
                                         Value::MakeList({Value(contentId)}));
}

void ContentService::GetHomeDetails(int32_t contentId, const SuccessCallback& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_HOME_DETAILS, callback, error,
                                         Value::MakeList({Value(contentId)}));
}

// Takes an actor's id, not a content id as GetHomeDetails does. Both are plain integers, so the
// compiler will not notice if they are mixed up.
void ContentService::GetSelectedHomeDetails(int32_t actorId, const SuccessCallback& callback,
                                            const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::GET_SELECTED_HOME_DETAILS, callback, error,
                                         Value::MakeList({Value(actorId)}));
}

// Asks for two creations to compare; the choice goes back through VoteForContent, and StopVoting
// ends the round.
void ContentService::GetVotingPair(const SuccessCallback& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::CREATE_RATE_GET_CONTENT, callback, error);
}

// The order of the two carries the vote: the chosen one comes first, and swapping them would vote
// for the other. No reply is expected.
void ContentService::VoteForContent(const Ref<UserContentValueObject>& chosen,
                                    const Ref<UserContentValueObject>& other) {
    persistentConnection()->SendOnly(SFSCommand::CREATE_RATE_VOTE_CONTENT,
                                     Value::MakeList({Value(chosen), Value(other)}));
}

void ContentService::StopVoting() {
    // The screen also closes when the lobby connection has gone, with no one left to tell.
    if (const Ref<SFSLobbyConnection> lobby = persistentConnection()) {
        lobby->SendOnlyNoParams(SFSCommand::CREATE_RATE_STOP_PLAYING);
    }
}

}  // namespace tl
