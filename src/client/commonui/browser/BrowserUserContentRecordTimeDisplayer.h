#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class DynamicImage;
class DynamicSprite;
class GameUserRecordData;
class TextField;

/// One best time of a parkour world in a popup's best-times panel: who holds it (name, level and country flag)
/// and the time, or "--:--:--" and no holder when nobody has run the course.
class BrowserUserContentRecordTimeDisplayer final : public virtual Object {
public:
    static constexpr int32_t KIND_ALL_TIME = 1;
    static constexpr int32_t KIND_DAILY = 2;
    static constexpr int32_t KIND_PERSONAL = 3;
    static constexpr const char* NO_TIME = "--:--:--";
    static constexpr const char* FLAG_PREFIX = "flag.";

    /// The fields of the panel's row of that kind, named "<kind>_best_name_text", "_level_text", "_time_text"
    /// and "_flag_image" with the kind "all_time", "daily" or "personal".
    BrowserUserContentRecordTimeDisplayer(const Ref<DynamicSprite>& popup, int32_t kind);

    void SetRecordData(const Ref<GameUserRecordData>& record);
    void Dispose();

    static std::string PrefixOf(int32_t kind);
    /// The text of a record's time: "--:--:--" without a record or a time.
    static std::string TimeOf(const Ref<GameUserRecordData>& record);

private:
    Ref<TextField> mName;
    Ref<TextField> mLevel;
    Ref<TextField> mTime;
    Ref<DynamicImage> mFlag;
};

}  // namespace tl
