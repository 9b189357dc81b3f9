#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/managers/localization/ILocaleListener.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"

namespace tl {

class MessagesKTZNewsConversation;
class RequirementCollection;
class Value;

/// One message of the game's news: a system message with a title, a body, a sender and its picture, a link action
/// and the filters that choose its readers.
class MessagesKTZNewsSystemMessage final : public HalvaneMsgServiceSystemMessage, public ILocaleListener {
public:
    static constexpr std::string_view VIP_FILTER_VIP_ONLY = "VIP_ONLY";
    static constexpr std::string_view LEVEL_FILTER_GREATER_EQUAL = "GREATER_EQUAL";
    /// The hour of the release day, UTC, at which a message comes out.
    static constexpr int64_t RELEASE_HOUR_MS = 4 * 3'600'000;

    /// The message of one news record; null when the record is not active or is for another edition.
    static Ref<MessagesKTZNewsSystemMessage> CreateFromObject(const Value& object);
    /// Whether a "Platform" text takes in the edition that runs.
    static bool MatchesThisPlatform(const std::optional<std::string>& platform);

    /// The filters as requirements, built on first read and kept.
    const Ref<RequirementCollection>& Requirements();
    /// A new conversation of this message alone, marked read, for the message centre.
    Ref<MessagesKTZNewsConversation> toConversation();
    /// Reads the season sender's name again.
    void onLocaleChanged() override;
    /// Whether the sender is one of the season's, whose name follows the locale.
    bool HasSeasonSender() const { return mSeasonSender != 0; }

    std::string Id;
    int32_t UniqueId = 0;
    std::optional<std::string> Title;
    bool CommentsAllowed = false;
    std::optional<std::string> ShortcutAction;
    std::optional<std::string> ShortcutText;
    std::optional<std::string> ShortcutParam;
    std::optional<std::string> HeaderViewId;
    std::optional<std::string> ContentId;
    std::optional<std::string> ViewId;
    std::optional<std::string> Sender;
    std::optional<std::string> Thumbnail;
    std::vector<uint32_t> BackgroundColor;

private:
    void Load(const Value& object);
    void ChooseSenderPicture();

    std::vector<std::string> mCountryFilter;
    std::optional<std::string> mVipFilter;
    std::optional<std::string> mMinVersion;
    std::optional<std::string> mMaxVersion;
    std::optional<std::string> mLevelFilterType;
    std::optional<std::string> mLevelFilter;
    int32_t mSeasonSender = 0;
    Ref<RequirementCollection> mRequirements;
};

}  // namespace tl
