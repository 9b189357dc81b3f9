/*
 * Builds ranking rows from message objects and compares two such rows. Several fields keep a
 * default when the message lacks them, and equals reads an empty kind, position or value, or a -1
 * category or raw value, as unknown and not as a difference.
 */
#include "client/valueobjects/game/GameUserRecordData.h"

#include "protocol/WireValue.h"

namespace tl {

Ref<GameUserRecordData> GameUserRecordData::FromSfsObject(const WireObject& object, std::string_view kind,
                                                          int32_t category) {
    auto row = New<GameUserRecordData>();
    row->RelatedKey = std::string(kind);
    row->Category = category;
    row->ActorId = object.getInt(KEY_ACTOR_ID);
    row->UserName = object.getText(KEY_USER_NAME);
    row->ProfileId = object.getText(KEY_PROFILE_ID);
    row->SocialRegion = object.getText(KEY_SOCIAL_REGION);
    // A double holds whole numbers exactly up to 2^53.
    row->ModifiedOn = static_cast<double>(object.getLong(KEY_MODIFIED_ON));
    row->LastWeekWinner = object.getBool(KEY_LAST_WEEK_WINNER);
    if (object.containsKey(KEY_USER_LEVEL)) {
        row->UserLevel = object.getInt(KEY_USER_LEVEL);
    }
    if (object.containsKey(KEY_RAW_VALUE)) {
        row->RawValue = static_cast<double>(object.getLong(KEY_RAW_VALUE));
    }
    // The value's key decides for both texts: a message with a position but no value leaves both
    // empty.
    if (object.containsKey(KEY_VALUE)) {
        row->FormattedPosition = object.getText(KEY_POSITION);
        row->FormattedValue = object.getText(KEY_VALUE);
    }
    return row;
}

bool GameUserRecordData::equals(const Ref<IComparator>& other) const {
    const Ref<GameUserRecordData> row = As<GameUserRecordData>(other);
    if (!row) {
        return false;
    }
    // An unknown kind matches any other, so equality is not transitive: a row without a kind can
    // equal two rows whose kinds differ.
    if (!RelatedKey.empty() && !row->RelatedKey.empty() && RelatedKey != row->RelatedKey) {
        return false;
    }
    // These fields have no unknown state; a level left at 0 differs from level 5.
    if (ActorId != row->ActorId || UserName != row->UserName || UserLevel != row->UserLevel ||
        ProfileId != row->ProfileId || SocialRegion != row->SocialRegion) {
        return false;
    }
    if (!FormattedPosition.empty() && !row->FormattedPosition.empty() && FormattedPosition != row->FormattedPosition) {
        return false;
    }
    if (!FormattedValue.empty() && !row->FormattedValue.empty() && FormattedValue != row->FormattedValue) {
        return false;
    }
    if (Category != NO_CATEGORY && row->Category != NO_CATEGORY && Category != row->Category) {
        return false;
    }
    // Raw values of -1 and 61500 pass as equal, 61400 and 61500 do not.
    if (RawValue != NO_RAW_VALUE && row->RawValue != NO_RAW_VALUE && RawValue != row->RawValue) {
        return false;
    }
    return true;
}

}  // namespace tl
