/*
 * Keeps the best times of a parkour world, looked up by kind. New rows enter through SetRecord,
 * which first removes the held row of the same kind, so the linear search in GetRecord can stop at
 * its first match. The time methods build on these two.
 */
#include "client/valueobjects/game/GameUserRecordDataCollection.h"

#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "protocol/WireValue.h"

namespace tl {

Ref<GameUserRecordDataCollection> GameUserRecordDataCollection::FromSfsObject(const WireObject& object) {
    auto collection = New<GameUserRecordDataCollection>();
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {KEY_ALL_TIME_BEST, GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST},
        {KEY_DAILY_BEST, GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST},
        {KEY_PERSONAL_BEST, GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST},
    };
    for (const auto& [key, kind] : kinds) {
        // A kind missing from the message gets no row, and GetTimeRecord then answers -1 for it.
        if (object.containsKey(key)) {
            collection->SetRecord(GameUserRecordData::FromSfsObject(object.getObject(key), kind));
        }
    }
    return collection;
}

void GameUserRecordDataCollection::SetRecord(const Ref<GameUserRecordData>& row) {
    if (!row) {
        return;
    }
    std::erase_if(mRows, [&row](const Ref<GameUserRecordData>& held) { return held->RelatedKey == row->RelatedKey; });
    mRows.push_back(row);
}

Ref<GameUserRecordData> GameUserRecordDataCollection::GetRecord(std::string_view kind) const {
    for (const Ref<GameUserRecordData>& row : mRows) {
        if (row->RelatedKey == kind) {
            return row;
        }
    }
    return nullptr;
}

double GameUserRecordDataCollection::GetTimeRecord(std::string_view kind) const {
    const Ref<GameUserRecordData> row = GetRecord(kind);
    // A row whose raw value was never set also gives -1, since NO_RAW_VALUE and NO_TIME are equal.
    return row ? row->RawValue : NO_TIME;
}

std::string GameUserRecordDataCollection::GetFormattedTimeRecord(std::string_view kind) const {
    const Ref<GameUserRecordData> row = GetRecord(kind);
    return row ? StringFormatter::FormatMillisecondsInMSM(row->RawValue) : std::string(NO_TIME_TEXT);
}

void GameUserRecordDataCollection::SetTimeRecord(double value, std::string_view kind) {
    Ref<GameUserRecordData> row = GetRecord(kind);
    if (!row) {
        row = New<GameUserRecordData>();
        row->RelatedKey = std::string(kind);
        SetRecord(row);
    }
    // Changes the held row in place, so its player fields and its position in the list stay as
    // they were.
    row->RawValue = value;
}

void GameUserRecordDataCollection::CompareAndSetTimeRecord(double value, std::string_view kind) {
    const double held = GetTimeRecord(kind);
    // The first test is needed because -1 is lower than any real time: with nothing held, 61500 <
    // -1 is false and a first time would never be stored. With 61500 held, 60200 replaces it and
    // an equal time does not.
    if (held == NO_TIME || value < held) {
        SetTimeRecord(value, kind);
    }
}

Ref<GameUserRecordDataCollection> GameUserRecordDataCollection::Clone() const {
    auto copy = New<GameUserRecordDataCollection>();
    // Only the references are copied. SetRecord on one collection leaves the other alone, but
    // SetTimeRecord on a shared row shows in both.
    copy->mRows = mRows;
    return copy;
}

}  // namespace tl
