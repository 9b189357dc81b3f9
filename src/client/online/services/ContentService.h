#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;
class UserArenaValueObject;
class UserPetValueObject;
class UserContentValueObject;

/// The request facade of likes, comments, renaming, publishing and the details of pets and homes. It keeps no
/// state: each method sends one request.
class ContentService final : public virtual Object {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;
    static constexpr int32_t TAG_ACTION_ADD = 1;
    static constexpr int32_t TAG_ACTION_REMOVE = 2;
    static constexpr int32_t TAG_TYPE_LIKE = 2;

    /// Likes a creation: the record counts it at once, and the kind's tag request tells the server.
    void Like(const Ref<UserContentValueObject>& content);
    void Unlike(const Ref<UserContentValueObject>& content);
    /// A page of the comments on a creation ("gcm"); a refused page goes to the fail callback.
    void GetComments(int32_t contentId, int32_t contentGroup, int32_t skip, int32_t take,
                     const SuccessCallback& callback, const ErrorCallback& failCallback);
    /// Adds a comment ("acm"); the callback receives the new comment.
    void AddComment(int32_t contentId, int32_t contentGroup, const std::string& message,
                    const SuccessCallback& callback, const ErrorCallback& failCallback);
    void RemoveComment(int32_t commentId);
    void RemoveCommentViolation(int32_t commentId);
    /// Renames a creation ("ucn"); the callback receives whether the name was taken.
    void UpdateContentName(const Ref<UserContentValueObject>& content, const std::string& name,
                           const SuccessCallback& callback, const ErrorCallback& failCallback = nullptr);
    /// Makes a creation public ("pc"); the callback is called without argument.
    void PublishContent(const Ref<UserContentValueObject>& content, const SuccessCallback& callback);
    /// Marks a creation as changed now ("ucmo"), which versions its picture's address.
    void UpdateContentModifiedOn(const Ref<UserContentValueObject>& content);
    /// Browser pages (skip, take, callback, key, browser parameters); the callback receives the page, a refusal
    /// goes to the fail callback when one is given.
    void GetBrowserGameContent(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                               const Value& parameters, const ErrorCallback& failCallback = nullptr);
    void GetBrowserUserContent(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                               const Value& parameters, const ErrorCallback& failCallback = nullptr);
    void GetBrowserModerationUserContent(int32_t skip, int32_t take, const SuccessCallback& callback,
                                         const std::string& key, const Value& parameters,
                                         const ErrorCallback& failCallback = nullptr);
    void GetBrowserPlayContent(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                               const Value& parameters, const ErrorCallback& failCallback = nullptr);
    void SearchBrowserUserContent(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                                  const Value& parameters, const std::string& search,
                                  const ErrorCallback& failCallback = nullptr);
    void SearchBrowserPlayContent(int32_t skip, int32_t take, const SuccessCallback& callback, const std::string& key,
                                  const Value& parameters, const std::string& search,
                                  const ErrorCallback& failCallback = nullptr);
    /// The lobby's highlights: a catalogue item's id ("grc"), the creation of the day ("hrc"), the latest one
    /// ("luc") and a slot's featured world ("gdfa"); each callback receives nothing when there is none.
    void GetRecommendedGameContent(const SuccessCallback& callback);
    void GetHighlightedGameContent(const std::string& key, const SuccessCallback& callback);
    void GetLatestUserContent(const std::string& key, const SuccessCallback& callback);
    void GetFeaturedArena(const std::string& key, const SuccessCallback& callback);
    /// The best player of a leaderboard ("glt"); the callback receives a `GameModeUserData`, or nothing.
    void GetLeaderboardTopUser(const std::string& key, const SuccessCallback& callback);
    /// Last week's best players ("htu" with true), whatever page the caller names: a browser's call shape.
    void GetHighlightedTopUsersLastWeek(int32_t skip, int32_t take, const SuccessCallback& callback,
                                        const std::string& key);
    /// The best players of the leaderboards, of last week or of this one ("htu").
    void GetHighlightedTopUsers(bool lastWeek, const SuccessCallback& callback);
    /// The personal bests of the player's friends on a parkour world ("gpfr"), at most `maximum` rows.
    void GetParkourFriendsTimes(const Ref<UserArenaValueObject>& world, int32_t maximum,
                                const SuccessCallback& callback, const ErrorCallback& error);
    /// A parkour world's best times ("gplr"); the callback receives a `GameUserRecordDataCollection`.
    void GetParkourTimes(const Ref<UserArenaValueObject>& world, const SuccessCallback& callback,
                         const ErrorCallback& error);
    /// The player pets a pet in the room ("pp", no reply).
    void PetAPet(const Ref<UserPetValueObject>& pet);
    /// A pet's details ("pd"), with its accessories.
    void GetPetDetails(int32_t contentId, const SuccessCallback& callback, const ErrorCallback& error);
    void GetHomeDetails(int32_t contentId, const SuccessCallback& callback, const ErrorCallback& error);
    /// The next pair of creations to vote between in create-and-rate ("crgc"); the callback receives the shared
    /// `VotingContentResult`, without creations when there is no pair.
    void GetVotingPair(const SuccessCallback& callback, const ErrorCallback& error);
    /// The player's vote for `chosen` over `other` ("creg", no reply).
    void VoteForContent(const Ref<UserContentValueObject>& chosen, const Ref<UserContentValueObject>& other);
    /// The voting screen has closed ("crsp", no reply).
    void StopVoting();
    void GetSelectedHomeDetails(int32_t actorId, const SuccessCallback& callback, const ErrorCallback& error);

private:
    void SendPage(const char* command, int32_t skip, int32_t take, int32_t kind, const SuccessCallback& callback,
                  const std::string& key, const Value& friendIds, const Value& parameters,
                  const ErrorCallback& failCallback);
    void SendTag(const Ref<UserContentValueObject>& content, int32_t action);
};

}  // namespace tl
