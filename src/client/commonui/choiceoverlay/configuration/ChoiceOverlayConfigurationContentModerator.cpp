#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

constexpr const char* NOTES_TITLE = "KT_MODERATOR_CONTENT_NOTES_TITLE";
constexpr const char* NO_NOTES = "KT_MODERATOR_CONTENT_NO_NOTES";
constexpr const char* NAME_RESET = "KT_MODERATOR_CONTENT_NAME_RESET";
constexpr const char* PICTURE_REMOVED = "KT_MODERATOR_CONTENT_PICTURE_REMOVED";
constexpr const char* DELETE_QUESTION = "KT_MODERATOR_CONTENT_DELETE_QUESTION";
constexpr const char* DELETE_TITLE = "KT_MODERATOR_CONTENT_DELETE_TITLE";
constexpr const char* DELETED = "KT_MODERATOR_CONTENT_DELETED";

int32_t GroupOf(const Ref<UserContentValueObject>& content) {
    const Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    return group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        joined += joined.empty() ? line : "\n" + line;
    }
    return joined;
}

}  // namespace

ChoiceOverlayConfigurationContentModerator::ChoiceOverlayConfigurationContentModerator(
    Ref<UserContentValueObject> content, Ref<ChunkManager> chunkManager)
    : ChoiceOverlayConfiguration(nullptr, nullptr, 0), mContent(std::move(content)),
      mChunkManager(std::move(chunkManager)) {}

std::string ChoiceOverlayConfigurationContentModerator::title() const {
    return localizeWithParams(TITLE, {mContent ? mContent->ContentName : std::string()});
}

void ChoiceOverlayConfigurationContentModerator::ExecuteChoice(const std::string& choice) {
    const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
    if (!mContent || !moderation || mContent->ContentId <= 0) {
        return;
    }
    if (choice == CHOICE_NOTES) {
        showNotes();
    } else if (choice == CHOICE_NAME) {
        resetName();
    } else if (choice == CHOICE_PICTURE) {
        moderation->DeleteContentSnapshot(mContent);
        SimpleTextPopup::OpenWith(localizeWithParams(PICTURE_REMOVED, {mContent->ContentName}));
    } else if (choice == CHOICE_DELETE) {
        askToDelete();
    }
}

void ChoiceOverlayConfigurationContentModerator::showNotes() {
    const std::string name = mContent->ContentName;
    ServiceManager::pModerationService->GetModerationExtraInformation(
        static_cast<int32_t>(mContent->ContentId), GroupOf(mContent),
        Callback<void(const std::vector<std::string>&)>([name](const std::vector<std::string>& lines) {
            const std::string notes = JoinedLines(lines);
            SimpleTextPopup::OpenWith(notes.empty() ? localizeWithParams(NO_NOTES, {name}) : notes,
                                      localizeWithParams(NOTES_TITLE, {name}));
        }));
}

void ChoiceOverlayConfigurationContentModerator::resetName() {
    const std::string before = mContent->ContentName;
    ServiceManager::pModerationService->ResetContentName(mContent);
    SimpleTextPopup::OpenWith(localizeWithParams(NAME_RESET, {before, ModerationService::DefaultNameOf(mContent)}));
}

// Removing a creation cannot be undone, so it is asked first.
void ChoiceOverlayConfigurationContentModerator::askToDelete() {
    const Ref<UserContentValueObject> content = mContent;
    SimpleYesNoPopup::OpenWith(localizeWithParams(DELETE_QUESTION, {content->ContentName}), localize(DELETE_TITLE),
                               SimpleYesNoPopup::Answered([content](int32_t answer) {
                                   const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
                                   if (answer != SimpleYesNoPopup::RESPONSE_YES || !moderation) {
                                       return;
                                   }
                                   moderation->DeleteContent(content);
                                   LogInfo("moderation: creation {} removed", content->ContentId);
                                   SimpleTextPopup::OpenWith(localizeWithParams(DELETED, {content->ContentName}));
                               }));
}

}  // namespace tl
