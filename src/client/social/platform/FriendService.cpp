/*
 * Loads profiles, relationships, memberships and snapshots from the platform and writes the
 * replies into friend objects obtained from the shared `IFriendFactory`. Replies that hold profile
 * records go through `applyProfile`, and those that also imply a relationship go through
 * `applyProfiles`. Because the friend objects are updated in place, callbacks run after the whole
 * reply has been applied. Relationship reads and writes use separate base addresses from the
 * session. Lambdas that need the service hold a `Ref` to it, which keeps it alive until the answer
 * arrives.
 */
#include "client/social/platform/FriendService.h"

#include "base/Json.h"
#include "client/social/Friend.h"
#include "client/social/RestError.h"
#include "client/social/model/FriendList.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/FriendFactory.h"
#include "client/social/session/Session.h"

namespace tl {
namespace {

std::string Body(const Value& value) {
    return StringifyJson(value);
}

// A date of the platform: ms since 1970, or none.
std::optional<int64_t> DateOf(const Value& value) {
    return value.isNumber() ? std::optional<int64_t>(value.asInt64()) : std::nullopt;
}

}  // namespace

FriendService::FriendService(Ref<Session> session, Ref<IFriendFactory> friends)
    : mSession(std::move(session)), mFriends(std::move(friends)) {}

// Writes one profile record into the friend with its id and returns that friend. The relationship
// is not touched, so details and search replies leave a known one as it is.
Ref<IFriend> FriendService::applyProfile(const Value& object) {
    const Ref<IFriend> profile = mFriends->getOrCreateFriend(object.get("profileId").asText());
    profile->setName(object.get("name").asText());
    profile->setSite(object.get("site").asText());
    const Value& avatar = object.get("avatar");
    const std::string& cdn = mSession->getHalvaneCdnURL();
    const std::string& face = avatar.get("face").asText();
    const std::string& full = avatar.get("full").asText();
    // The record holds picture paths relative to the CDN address. An empty path must stay empty:
    // prefixing it would give a bare CDN address that looks like a picture. The snapshot is filed
    // under this game's id.
    profile->snapshot().InitializeWithData(face.empty() ? std::string() : cdn + face,
                                           full.empty() ? std::string() : cdn + full, mSession->getHalvaneGameId());
    return profile;
}

// Applies each record and gives all of them the same relationship, which the caller knows from the
// list they came in. The reply's order is kept.
FriendService::Profiles FriendService::applyProfiles(const Value& list, int32_t relationship) {
    Profiles profiles;
    for (const Value& object : list.asList()) {
        const Ref<IFriend> profile = applyProfile(object);
        profile->relationship().initializeWithData(relationship);
        profiles.push_back(profile);
    }
    return profiles;
}

// A one-element call of `getProfilesDetails`. The friend is fetched from the factory again after
// the reply has been applied, so `onLoaded` gets an object even when the reply did not include the
// id. The error's details are not passed on.
void FriendService::getProfileDetails(const std::string& profileId, const Callback<void(const Ref<IFriend>&)>& onLoaded,
                                      const Callback<void()>& onFailed) {
    Ref<FriendService> self(this);
    getProfilesDetails({profileId}, Callback<void()>([self, profileId, onLoaded] {
                           if (onLoaded) {
                               onLoaded(self->mFriends->getOrCreateFriend(profileId));
                           }
                       }),
                       FailureCallback([onFailed](const Ref<RestError>&) {
                           if (onFailed) {
                               onFailed();
                           }
                       }));
}

// Sends the ids as {"profileIds": [...]} and hands over no profiles: callers take them from the
// factory once `onLoaded` runs. An empty list is still sent.
void FriendService::getProfilesDetails(const std::vector<std::string>& profileIds, const Callback<void()>& onLoaded,
                                       const FailureCallback& onFailed) {
    Value ids = Value::MakeList();
    for (const std::string& id : profileIds) {
        ids.push(Value(id));
    }
    Ref<FriendService> self(this);
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneProfileURL() + "v1/profiles/details", std::nullopt,
                                       mSession->getHalvaneAccessToken(),
                                       HalvaneRequest::SuccessCallback([self, onLoaded](const Value& reply) {
                                           // Every record is applied before the callback, so
                                           // `onLoaded` can rely on all the returned profiles.
                                           for (const Value& object : reply.asList()) {
                                               self->applyProfile(object);
                                           }
                                           if (onLoaded) {
                                               onLoaded();
                                           }
                                       }),
                                       HalvaneRequest::POST, Body(Value::MakeMap({{"profileIds", ids}})), onFailed,
                                       New<JsonReplyParser>(), HalvaneRequest::JSON);
}

// The text travels as the form field "name". The friends found keep the reply's order, and their
// relationship is not set here, so a stranger's is whatever the friend object already holds.
void FriendService::searchFriends(const std::string& text, const Callback<void(const Profiles&)>& onFound,
                                  const Callback<void()>& onFailed) {
    Ref<FriendService> self(this);
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneProfileURL() + "v1/profiles/search", HttpFields{{"name", text}},
        mSession->getHalvaneAccessToken(), HalvaneRequest::SuccessCallback([self, onFound](const Value& reply) {
            Profiles found;
            for (const Value& object : reply.asList()) {
                found.push_back(self->applyProfile(object));
            }
            if (onFound) {
                onFound(found);
            }
        }),
        HalvaneRequest::POST, std::nullopt, FailureCallback([onFailed](const Ref<RestError>&) {
            if (onFailed) {
                onFailed();
            }
        }),
        New<JsonReplyParser>(), HalvaneRequest::FORM, HalvaneRequest::GET);
}

// Fills the five lists of `friendList` from one reply, and calls `onLoaded` only after the last is
// set. A failure leaves the lists as they were.
void FriendService::loadRelationships(const Ref<FriendList>& friendList, const Callback<void()>& onLoaded,
                                      const FailureCallback& onFailed) {
    Ref<FriendService> self(this);
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneRelationsReadingURL() + "v1/relationships", std::nullopt, mSession->getHalvaneAccessToken(),
        HalvaneRequest::SuccessCallback([self, friendList, onLoaded](const Value& reply) {
            // Each list sets the relationship of its profiles, so the order counts if an id comes
            // in several: one in both "friends" and "blocked" ends as BLOCKED.
            friendList->setRelationships(self->applyProfiles(reply.get("friends"), FriendRelationshipInfo::FRIEND));
            friendList->setMyRequests(
                self->applyProfiles(reply.get("sent"), FriendRelationshipInfo::PENDING_FRIEND_RESPONSE));
            friendList->setOthersRequests(
                self->applyProfiles(reply.get("received"), FriendRelationshipInfo::PENDING_MY_RESPONSE));
            friendList->setBlockedUsers(self->applyProfiles(reply.get("blocked"), FriendRelationshipInfo::BLOCKED));
            Profiles blockers;
            // "blockedBy" holds bare ids, not records, so these friends get neither a name nor a
            // relationship from this reply.
            for (const Value& id : reply.get("blockedBy").asList()) {
                blockers.push_back(self->mFriends->getOrCreateFriend(id.asText()));
            }
            friendList->setBlockedByUsers(blockers);
            if (onLoaded) {
                onLoaded();
            }
        }),
        HalvaneRequest::POST, std::nullopt, onFailed, New<JsonReplyParser>(), HalvaneRequest::JSON,
        HalvaneRequest::GET);
}

// `change` is the last part of the path and the body names the profile, which must not be null.
// The local relationship and lists are not altered here; `onDone` is the caller's moment to do
// that.
void FriendService::changeRelationship(const char* change, const Ref<IFriend>& profile, const Callback<void()>& onDone,
                                       const FailureCallback& onFailed) {
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneRelationsWritingURL() + "v1/" + change, std::nullopt, mSession->getHalvaneAccessToken(),
        HalvaneRequest::SuccessCallback([onDone](const Value&) {
            if (onDone) {
                onDone();
            }
        }),
        HalvaneRequest::POST, Body(Value::MakeMap({{"profileId", Value(profile->profileId())}})), onFailed, nullptr,
        HalvaneRequest::JSON);
}

// Sent without callbacks: the caller hears neither success nor failure, and the request stays in
// the local lists until something else updates them.
void FriendService::deleteMyFriendRequest(const Ref<IFriend>& profile) {
    changeRelationship(WITHDRAW, profile, nullptr, nullptr);
}

// The parsed reply goes to the caller as it is. It does not pass through `applyProfile`, so no
// friend object changes.
void FriendService::getOwnDetails(const Callback<void(const Value&)>& onLoaded, const FailureCallback& onFailed) {
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneProfileURL() + "v1/profiles/me", std::nullopt,
                                       mSession->getHalvaneAccessToken(), onLoaded, HalvaneRequest::POST, std::nullopt,
                                       onFailed, New<JsonReplyParser>(), HalvaneRequest::JSON, HalvaneRequest::GET);
}

// Loads one page of the player's own requests or of those received. The profiles go to the
// callback alone and no `FriendList` is changed, so merging pages is up to the caller.
void FriendService::loadRequestPage(bool own, int32_t page, int32_t pageSize,
                                    const Callback<void(const Profiles&, int32_t)>& onLoaded,
                                    const FailureCallback& onFailed) {
    Ref<FriendService> self(this);
    // Must agree with "direction" below: "sent" requests wait for the friend, "received" ones for
    // the player. A mismatch would mark the profiles with the opposite state.
    const int32_t state =
        own ? FriendRelationshipInfo::PENDING_FRIEND_RESPONSE : FriendRelationshipInfo::PENDING_MY_RESPONSE;
    HalvaneRequest::sendHalvaneRequest(mSession->getHalvaneRelationsReadingURL() + "v1/requests",
                                       HttpFields{{"direction", own ? "sent" : "received"},
                                                  {"page", std::to_string(page)},
                                                  {"pageSize", std::to_string(pageSize)}},
                                       mSession->getHalvaneAccessToken(),
                                       HalvaneRequest::SuccessCallback([self, state, onLoaded](const Value& reply) {
                                           const Profiles profiles = self->applyProfiles(reply.get("requests"), state);
                                           if (onLoaded) {
                                               // The total is the service's own figure, not the
                                               // size of this page: with 45 requests and a page
                                               // size of 20, the callback gets at most 20 profiles
                                               // and the number 45.
                                               onLoaded(profiles, reply.get("total").asInt());
                                           }
                                       }),
                                       HalvaneRequest::POST, std::nullopt, onFailed, New<JsonReplyParser>(),
                                       HalvaneRequest::FORM, HalvaneRequest::GET);
}

// Captures the profile rather than the service, as the reply is written straight into that
// friend's membership.
void FriendService::loadMembership(const Ref<IFriend>& profile, const Callback<void()>& onLoaded,
                                   const FailureCallback& onFailed) {
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneProfileURL() + "v1/memberships", HttpFields{{"profileId", profile->profileId()}},
        mSession->getHalvaneAccessToken(), HalvaneRequest::SuccessCallback([profile, onLoaded](const Value& reply) {
            const Value& tier = reply.get("currentTier");
            // A tier that is not text, such as null, is stored as none, which keeps it distinct
            // from an empty name. The two dates follow the same rule through `DateOf`.
            profile->membership().initializeWithData(
                tier.isText() ? std::optional<std::string>(tier.asText()) : std::nullopt,
                DateOf(reply.get("timeoutDate")), DateOf(reply.get("purchasedDate")));
            if (onLoaded) {
                onLoaded();
            }
        }),
        HalvaneRequest::POST, std::nullopt, onFailed, New<JsonReplyParser>(), HalvaneRequest::FORM,
        HalvaneRequest::GET);
}

// Loads the pictures for a chosen game, where `applyProfile` uses this game's id. Both write to
// the friend's one snapshot, so whichever reply arrives last decides which game it shows.
void FriendService::loadSnapshot(const Ref<IFriend>& profile, const std::string& gameId,
                                 const Callback<void()>& onLoaded, const FailureCallback& onFailed) {
    Ref<FriendService> self(this);
    HalvaneRequest::sendHalvaneRequest(
        mSession->getHalvaneProfileURL() + "v1/snapshots",
        HttpFields{{"profileId", profile->profileId()}, {"gameId", gameId}}, mSession->getHalvaneAccessToken(),
        HalvaneRequest::SuccessCallback([self, profile, gameId, onLoaded](const Value& reply) {
            const std::string& cdn = self->mSession->getHalvaneCdnURL();
            // Here the paths stand at the top of the reply, not under "avatar"; empty ones again
            // stay empty.
            const std::string& face = reply.get("face").asText();
            const std::string& full = reply.get("full").asText();
            profile->snapshot().InitializeWithData(face.empty() ? std::string() : cdn + face,
                                                   full.empty() ? std::string() : cdn + full, gameId);
            if (onLoaded) {
                onLoaded();
            }
        }),
        HalvaneRequest::POST, std::nullopt, onFailed, New<JsonReplyParser>(), HalvaneRequest::FORM,
        HalvaneRequest::GET);
}

}  // namespace tl
