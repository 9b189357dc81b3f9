#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class IFriend;
class WireObject;

/// One comment on a creation or a news item, as the comment lists show it.
class CommentBaseValueObject : public virtual Object {
public:
    static constexpr const char* KEY_COMMENT_ID = "ci";
    static constexpr const char* KEY_MESSAGE = "cm";
    static constexpr const char* KEY_TIME = "ct";
    static constexpr const char* KEY_SENDER_NAME = "sn";
    static constexpr const char* KEY_SENDER_ACTOR_ID = "si";
    static constexpr const char* KEY_SENDER_COUNTRY = "sc";
    static constexpr const char* KEY_SENDER_PROFILE_ID = "spd";

    int32_t commentId = -1;
    std::optional<std::string> message;
    std::optional<double> time;
    std::optional<std::string> senderName;
    int32_t senderActorId = 0;
    std::optional<std::string> senderCountry;
    std::optional<std::string> senderProfileId;

    /// Reads the comment keys of a reply.
    void FillWith(const WireObject& data);
    /// The author's platform profile from the social model's cache, looked up once; it takes the comment's site,
    /// and the comment's name when it has none. None without an author's profile id.
    Ref<IFriend> profile();
    /// Only its author removes a comment: the player whose platform profile wrote it.
    bool CanDelete() const;
    virtual void RemoveComment() {}
    virtual void ModerationRemoveComment() {}

private:
    Ref<IFriend> mProfile;
    bool mProfileLookedUp = false;
};

/// A comment on a player's creation.
class UserContentCommentValueObject final : public CommentBaseValueObject {
public:
    void RemoveComment() override;
    void ModerationRemoveComment() override;
};

/// A comment on a news item.
class KTZNewsCommentValueObject final : public CommentBaseValueObject {
public:
    void RemoveComment() override;
    void ModerationRemoveComment() override;
};

}  // namespace tl
