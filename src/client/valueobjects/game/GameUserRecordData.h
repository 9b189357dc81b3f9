#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/containers/IComparator.h"

namespace tl {

class WireObject;

/// One player's entry in a ranking: a leaderboard row, the player's own row, or a best time of a parkour world.
class GameUserRecordData final : public IComparator {
public:
    static constexpr std::string_view TYPE_PARKOUR_ALL_TIME_BEST = "parkour_all_time_best";
    static constexpr std::string_view TYPE_PARKOUR_DAILY_TIME_BEST = "parkour_daily_time_best";
    static constexpr std::string_view TYPE_PARKOUR_PERSONAL_TIME_BEST = "parkour_personal_time_best";

    static constexpr std::string_view KEY_ACTOR_ID = "aid";
    static constexpr std::string_view KEY_PROFILE_ID = "pi";
    static constexpr std::string_view KEY_USER_NAME = "an";
    static constexpr std::string_view KEY_USER_LEVEL = "al";
    static constexpr std::string_view KEY_SOCIAL_REGION = "sr";
    static constexpr std::string_view KEY_MODIFIED_ON = "mo";
    static constexpr std::string_view KEY_POSITION = "lp";
    static constexpr std::string_view KEY_VALUE = "lv";
    static constexpr std::string_view KEY_RAW_VALUE = "t";
    static constexpr std::string_view KEY_LAST_WEEK_WINNER = "lww";

    /// No raw value, and no category.
    static constexpr double NO_RAW_VALUE = -1;
    static constexpr int32_t NO_CATEGORY = -1;

    /// A row of that kind read from a message object; the position and value only when the value is present.
    static Ref<GameUserRecordData> FromSfsObject(const WireObject& object, std::string_view kind,
                                                 int32_t category = NO_CATEGORY);

    /// Whether the other row stands for the same entry: same kind (when both have one), player and the values
    /// that both rows know.
    bool equals(const Ref<IComparator>& other) const override;

    int32_t ActorId = 0;
    std::string ProfileId;
    std::string UserName;
    int32_t UserLevel = 0;
    std::string SocialRegion;
    double ModifiedOn = 0;
    std::string FormattedPosition;
    std::string FormattedValue;
    /// For parkour rows the time in ms.
    double RawValue = NO_RAW_VALUE;
    int32_t Category = NO_CATEGORY;
    bool LastWeekWinner = false;
    /// The row's kind: a leaderboard key or a parkour kind; empty for none.
    std::string RelatedKey;
};

}  // namespace tl
