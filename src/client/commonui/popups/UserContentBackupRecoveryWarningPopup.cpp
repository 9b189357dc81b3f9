/*
 * Asks whether to restore an autosaved creation, in words that fit its kind. Ask first has the
 * backup record loaded; only its success callback opens a SimpleYesNoPopup, at once or through the
 * given queue. The title and message keys come from one table searched by content group, and the
 * answer goes straight from the yes/no popup to the caller's callback.
 */
#include "client/commonui/popups/UserContentBackupRecoveryWarningPopup.h"

#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

struct KindTexts {
    const Ref<ContentGroup>* group;
    const char* title;
    const char* message;
};

// The rows hold the addresses of the ContentGroup statics, so each group is read at lookup and not
// while this table is built. The first row also serves as the default for content of no listed
// group, so its place matters.
const KindTexts KIND_TEXTS[] = {
    {&ContentGroup::CONTENT_GROUP_LEVEL, "KT_RESTORE_AUTOSAVE_TITLE_WORLD", "KT_RESTORE_AUTOSAVE_TEXT_WORLD"},
    {&ContentGroup::CONTENT_GROUP_LEVEL_PREFAB, "KT_RESTORE_AUTOSAVE_TITLE_PREFAB", "KT_RESTORE_AUTOSAVE_TEXT_PREFAB"},
    {&ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB, "KT_RESTORE_AUTOSAVE_TITLE_ROBOT_PART",
     "KT_RESTORE_AUTOSAVE_TEXT_ROBOT_PART"},
    {&ContentGroup::CONTENT_GROUP_VEHICLE, "KT_RESTORE_AUTOSAVE_TITLE_ROBOT", "KT_RESTORE_AUTOSAVE_TEXT_ROBOT"},
};

const KindTexts* TextsFor(const Ref<UserContentValueObject>& content) {
    const Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    for (const KindTexts& texts : KIND_TEXTS) {
        // Without the test of group, content with no group would match a row whose static is null
        // too.
        if (group && *texts.group == group) {
            return &texts;
        }
    }
    return nullptr;
}

/// Reads the record, then asks; a record that does not read asks nothing (the recovery erased it already).
void Ask(const Ref<PopupQueueHandler>& queue, const Callback<void(int32_t)>& callback) {
    // The queue and the callback are captured by value, since the answer may come after Ask has
    // returned.
    UserContentBackupRecovery::LoadBackupData(
        [queue, callback] {
            const Ref<UserContentValueObject>& content = UserContentBackupRecovery::pContentVO;
            const std::string title = UserContentBackupRecoveryWarningPopup::TitleKeyFor(content);
            const std::string message = UserContentBackupRecoveryWarningPopup::MessageKeyFor(content);
            if (queue) {
                SimpleYesNoPopup::OpenWithQueue(message, queue, title, callback);
            } else {
                SimpleYesNoPopup::OpenWith(message, title, callback);
            }
        },
        nullptr);
}

}  // namespace

std::string UserContentBackupRecoveryWarningPopup::TitleKeyFor(const Ref<UserContentValueObject>& content) {
    const KindTexts* texts = TextsFor(content);
    return texts ? texts->title : KIND_TEXTS[0].title;
}

std::string UserContentBackupRecoveryWarningPopup::MessageKeyFor(const Ref<UserContentValueObject>& content) {
    const KindTexts* texts = TextsFor(content);
    return texts ? texts->message : KIND_TEXTS[0].message;
}

void UserContentBackupRecoveryWarningPopup::OpenWith(const Callback<void(int32_t)>& callback) {
    Ask(nullptr, callback);
}

void UserContentBackupRecoveryWarningPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue,
                                                          const Callback<void(int32_t)>& callback) {
    Ask(queue, callback);
}

}  // namespace tl
