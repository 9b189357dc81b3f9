/*
 * Builds a news message from one catalogue record. CreateFromObject turns records away before
 * anything is built; Load then copies the fields and ends by choosing the picture, which depends
 * on the sender just read. The reader filters are stored as raw values and become conditions when
 * Requirements is first called. A season sender also registers the message as a locale listener,
 * so that onLocaleChanged can replace the displayed name.
 */
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"

#include <cmath>
#include <map>

#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

namespace {

constexpr double DAY_MS = 86'400'000;
constexpr std::string_view SEASON_SENDER_PREFIX = "Sender";
constexpr int32_t SEASON_SENDERS = 3;

/// The pictures of the game's own senders.
const std::map<std::string, std::string, std::less<>>& SenderPictures() {
    static const std::map<std::string, std::string, std::less<>> pictures = {
        {"Vuz ZeVid", "icons.thumb_vuz"},         {"Vired Derivaz", "icons.thumb_zuded"},
        {"Vuve Didido", "icons.thumb_vuve"},      {"Harvald", "icons.thumb_harvald"},
        {"Vidor Quarnbel", "icons.thumb_vidor"},  {"Vivero Vududiza", "icons.thumb_vivero"},
        {"Zoriru Zuvodar", "icons.thumb_zoriru"}, {"Vomara", "icons.thumb_vmr_logo"},
    };
    return pictures;
}

/// 1, 2 or 3 for "Sender1" to "Sender3", else 0.
int32_t SeasonSenderNumber(std::string_view sender) {
    // The length test admits exactly one character after the prefix, so "Sender12" gives 0 and is
    // not taken for sender 1.
    if (sender.size() != SEASON_SENDER_PREFIX.size() + 1 || !sender.starts_with(SEASON_SENDER_PREFIX)) {
        return 0;
    }
    const int32_t number = sender.back() - '0';
    // A character outside 1 to 3 falls back to 0: "Sender4" yields 4, which is above
    // SEASON_SENDERS.
    return number >= 1 && number <= SEASON_SENDERS ? number : 0;
}

/// The release day of a "ReleaseDate" text at 04:00 UTC; none when the text is no date.
std::optional<int64_t> ReleaseTime(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    // The zone is added to the text because the rounding below works on UTC days.
    const double parsed = BaseCatalogItemValueObject::ParseReleaseDate(*text + " UTC");
    if (std::isnan(parsed)) {
        return std::nullopt;
    }
    // Any time of day is cut to midnight before the hour is added: 129,600,000 ms (day 1, noon)
    // becomes 86,400,000 plus 14,400,000, that is 100,800,000. Using floor, not a plain cast,
    // keeps dates before 1970 on their own day.
    return static_cast<int64_t>(std::floor(parsed / DAY_MS) * DAY_MS) + MessagesKTZNewsSystemMessage::RELEASE_HOUR_MS;
}

// Accepts a single number as well as a list, so a lone colour becomes a list of one. A missing or
// null entry gives an empty list.
std::vector<uint32_t> ReadColors(const Value& object) {
    std::vector<uint32_t> colors;
    const Value* value = catalog::Find(object, "BackgroundColor");
    if (!value || value->isNull()) {
        return colors;
    }
    if (!catalog::IsList(*value)) {
        colors.push_back(static_cast<uint32_t>(catalog::ToNumber(*value)));
        return colors;
    }
    catalog::ForEachElement(
        *value, [&colors](const Value& color) { colors.push_back(static_cast<uint32_t>(catalog::ToNumber(color))); });
    return colors;
}

}  // namespace

Ref<MessagesKTZNewsSystemMessage> MessagesKTZNewsSystemMessage::CreateFromObject(const Value& object) {
    // Both checks come before the message is created, so a rejected record never registers a
    // locale listener. Callers have to expect null.
    if (!catalog::ReadBool(object, "Purchasable") || !MatchesThisPlatform(catalog::ReadText(object, "Platform"))) {
        return nullptr;
    }
    auto message = New<MessagesKTZNewsSystemMessage>();
    message->Load(object);
    return message;
}

// The two mobile names are answered here; any other text, and a missing one, goes to the platform
// requirement.
bool MessagesKTZNewsSystemMessage::MatchesThisPlatform(const std::optional<std::string>& platform) {
    if (platform == "Mobile-Ios") {
        return OSConfig::IsIOS();
    }
    if (platform == "Mobile-Android") {
        return OSConfig::IsAndroid();
    }
    return New<RequirementPlatform>(platform)->Validate();
}

void MessagesKTZNewsSystemMessage::Load(const Value& object) {
    using namespace catalog;
    // The body of the message comes from the record's "Name"; the heading has its own "Title".
    _parsedMessage = ReadText(object, "Name");
    Id = ReadText(object, "Id").value_or("");
    _messageId = Id;
    UniqueId = ReadInt(object, "UniqueId");
    Title = ReadText(object, "Title");
    CommentsAllowed = ReadBool(object, "CommentsAllowed");
    // A missing or unreadable date leaves the message without a timestamp, which the conversation
    // later turns into 0.
    setTimestamp(ReleaseTime(ReadText(object, "ReleaseDate")));
    ShortcutAction = ReadText(object, "ShortcutAction");
    ShortcutText = ReadText(object, "ShortcutText");
    ShortcutParam = ReadText(object, "ShortcutParam");
    HeaderViewId = ReadText(object, "HeaderViewId");
    ContentId = ReadText(object, "ContentId");
    ViewId = ReadText(object, "ViewId");
    Sender = ReadText(object, "Sender");
    BackgroundColor = ReadColors(object);
    // A missing list is stored as an empty one, which Requirements takes as no country condition.
    mCountryFilter = ReadWordList(object, "CountryFilter").value_or(std::vector<std::string>{});
    mVipFilter = ReadText(object, "VipFilter");
    mMinVersion = ReadText(object, "MinVersion");
    mMaxVersion = ReadText(object, "MaxVersion");
    mLevelFilterType = ReadText(object, "LevelFilterType");
    mLevelFilter = ReadText(object, "LevelFilter");
    // Has to follow the reading of Sender, which it looks up and, for a season sender, overwrites.
    ChooseSenderPicture();
}

void MessagesKTZNewsSystemMessage::ChooseSenderPicture() {
    const std::string sender = Sender.value_or("");
    // The number is kept because Sender is replaced below by the display name, from which it could
    // not be worked out again.
    mSeasonSender = SeasonSenderNumber(sender);
    if (mSeasonSender != 0) {
        Thumbnail = SeasonManager::GetInstance()->GetSenderIcon(mSeasonSender);
        Sender = SeasonManager::GetInstance()->GetSenderName(mSeasonSender);
        LocalizationManager::GetInstance()->Register(Ref<ILocaleListener>(this));
        return;
    }
    const auto picture = SenderPictures().find(sender);
    // A sender that is not in the table gets no picture; the name from the record stays.
    Thumbnail = picture == SenderPictures().end() ? std::nullopt : std::optional<std::string>(picture->second);
}

void MessagesKTZNewsSystemMessage::onLocaleChanged() {
    // Other senders keep the name from their record. The picture is not chosen again here.
    if (mSeasonSender != 0) {
        Sender = SeasonManager::GetInstance()->GetSenderName(mSeasonSender);
    }
}

// Each filter that is present adds one condition, so a record without filters gives an empty
// collection, not null. The result is a reference to the kept member: callers share one
// collection, and filter values changed after the first call would have no effect.
const Ref<RequirementCollection>& MessagesKTZNewsSystemMessage::Requirements() {
    if (mRequirements) {
        return mRequirements;
    }
    mRequirements = New<RequirementCollection>();
    if (!mCountryFilter.empty()) {
        mRequirements->AddCondition(New<RequirementUserInCountries>(mCountryFilter));
    }
    if (mVipFilter) {
        // Any text other than VIP_ONLY selects players who are not VIP.
        if (*mVipFilter == VIP_FILTER_VIP_ONLY) {
            mRequirements->AddCondition(New<RequirementUserVip>());
        } else {
            mRequirements->AddCondition(New<RequirementUserNonVip>());
        }
    }
    if (mMinVersion) {
        auto minimum = New<RequirementGameVersionMin>();
        minimum->SetNeededValue(*mMinVersion);
        mRequirements->AddCondition(minimum);
    }
    if (mMaxVersion) {
        auto maximum = New<RequirementGameVersionMax>();
        maximum->SetNeededValue(*mMaxVersion);
        mRequirements->AddCondition(maximum);
    }
    // The level condition needs both the comparison and the value; one alone adds nothing.
    if (mLevelFilterType && mLevelFilter) {
        auto level = New<RequirementUserLevel>();
        // Only GREATER_EQUAL gives a lower bound; any other type is an upper bound. With
        // GREATER_EQUAL and "10", the condition asks for level 10 or more.
        level->pOperator = *mLevelFilterType == LEVEL_FILTER_GREATER_EQUAL
                               ? std::string(BaseRequirement::OPERATOR_GREATER_EQUAL_TO)
                               : std::string(BaseRequirement::OPERATOR_LESS_EQUAL_THAN);
        level->SetNeededValue(*mLevelFilter);
        mRequirements->AddCondition(level);
    }
    return mRequirements;
}

Ref<MessagesKTZNewsConversation> MessagesKTZNewsSystemMessage::toConversation() {
    return New<MessagesKTZNewsConversation>(Ref<MessagesKTZNewsSystemMessage>(this));
}

}  // namespace tl
