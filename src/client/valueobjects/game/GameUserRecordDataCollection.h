#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class GameUserRecordData;
class WireObject;

/// The best times of a parkour world, at most one row per kind, in the order they were set.
class GameUserRecordDataCollection final : public virtual Object {
public:
    static constexpr std::string_view KEY_ALL_TIME_BEST = "atb";
    static constexpr std::string_view KEY_DAILY_BEST = "db";
    static constexpr std::string_view KEY_PERSONAL_BEST = "pb";
    /// The time of a kind without a row.
    static constexpr double NO_TIME = -1;
    static constexpr std::string_view NO_TIME_TEXT = "--:--:--";

    static Ref<GameUserRecordDataCollection> FromSfsObject(const WireObject& object);

    const std::vector<Ref<GameUserRecordData>>& rawList() const { return mRows; }
    /// Replaces the row of the same kind; the new row goes to the end.
    void SetRecord(const Ref<GameUserRecordData>& row);
    Ref<GameUserRecordData> GetRecord(std::string_view kind) const;
    double GetTimeRecord(std::string_view kind) const;
    /// Minutes, seconds and hundredths, or "--:--:--" without a row of the kind.
    std::string GetFormattedTimeRecord(std::string_view kind) const;
    /// Sets the time of the kind's row, making an empty row of that kind when there is none.
    void SetTimeRecord(double value, std::string_view kind);
    /// Sets the time only when none is held or the new one is lower (better).
    void CompareAndSetTimeRecord(double value, std::string_view kind);
    /// A new collection whose list holds the same row objects.
    Ref<GameUserRecordDataCollection> Clone() const;
    void Clean() { mRows.clear(); }

private:
    std::vector<Ref<GameUserRecordData>> mRows;
};

}  // namespace tl
