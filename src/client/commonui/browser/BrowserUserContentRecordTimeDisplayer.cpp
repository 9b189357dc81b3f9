/*
 * Fills one row of a popup's best-times panel from a record. The constructor looks the row's
 * fields up by a prefix made from the kind and blanks them; each later SetRecordData rewrites all
 * of them. A field the layout lacks stays null and is skipped.
 */
#include "client/commonui/browser/BrowserUserContentRecordTimeDisplayer.h"

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// An unknown kind falls back to the personal row, just as KIND_PERSONAL does.
std::string BrowserUserContentRecordTimeDisplayer::PrefixOf(int32_t kind) {
    switch (kind) {
    case KIND_ALL_TIME:
        return "all_time";
    case KIND_DAILY:
        return "daily";
    default:
        return "personal";
    }
}

// Zero counts as a time and is formatted; a negative value means that there is none.
std::string BrowserUserContentRecordTimeDisplayer::TimeOf(const Ref<GameUserRecordData>& record) {
    if (!record || record->RawValue < 0) {
        return NO_TIME;
    }
    return StringFormatter::FormatMillisecondsInMSM(record->RawValue);
}

BrowserUserContentRecordTimeDisplayer::BrowserUserContentRecordTimeDisplayer(const Ref<DynamicSprite>& popup,
                                                                             int32_t kind) {
    const std::string prefix = PrefixOf(kind) + "_best_";
    mName = popup->GetComponentByName<TextField>(prefix + "name_text");
    mLevel = popup->GetComponentByName<TextField>(prefix + "level_text");
    mTime = popup->GetComponentByName<TextField>(prefix + "time_text");
    mFlag = popup->GetComponentByName<DynamicImage>(prefix + "flag_image");
    // Clears whatever the layout itself holds, so the row reads as empty until a record arrives.
    SetRecordData(nullptr);
}

void BrowserUserContentRecordTimeDisplayer::SetRecordData(const Ref<GameUserRecordData>& record) {
    // Must agree with the test in TimeOf, or a holder could stand beside "--:--:--". A RawValue of
    // -1 blanks name and level and hides the flag.
    const bool held = record && record->RawValue >= 0;
    if (mTime) {
        mTime->setText(TimeOf(record));
    }
    if (mName) {
        mName->setText(held ? record->UserName : std::string());
    }
    if (mLevel) {
        mLevel->setText(held && record->UserLevel > 0 ? std::to_string(record->UserLevel) : std::string());
    }
    if (mFlag) {
        if (held && !record->SocialRegion.empty()) {
            mFlag->setVisible(true);
            mFlag->Load(FLAG_PREFIX + record->SocialRegion);
        } else {
            mFlag->setVisible(false);
        }
    }
}

void BrowserUserContentRecordTimeDisplayer::Dispose() {
    mName = nullptr;
    mLevel = nullptr;
    mTime = nullptr;
    mFlag = nullptr;
}

}  // namespace tl
