/*
 * Shows a moderator's menu for one player and sends the chosen action to the moderation service.
 * ExecuteChoice() is the single gate: it checks the record, the service and the player's id, and
 * the private helpers use them without checking again, so they must be reached through it.
 * Outcomes are reported in text popups. The callbacks capture copies of the name and id, or
 * nothing, and so do not depend on this overlay still existing when they run.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUserModerator.h"

#include "base/Log.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

// INVENTORY_LOADED, PICTURES_REMOVED, DELETE_QUESTION and DELETED are filled with the player's
// name as their one parameter; the other two texts take none.
constexpr const char* INVENTORY_LOADED = "KT_MODERATOR_USER_INVENTORY_LOADED";
constexpr const char* PICTURES_REMOVED = "KT_MODERATOR_USER_PICTURES_REMOVED";
constexpr const char* DELETE_QUESTION = "KT_MODERATOR_USER_DELETE_QUESTION";
constexpr const char* DELETE_TITLE = "KT_MODERATOR_USER_DELETE_TITLE";
constexpr const char* DELETED = "KT_MODERATOR_USER_DELETED";
constexpr const char* NO_REVIEW = "KT_MODERATOR_USER_NO_REVIEW";

// A profile without a username gives an empty name, so the texts can still be built.
std::string NameOf(const UserProfileValueObject& record) {
    return record.pUsername.value_or(std::string());
}

}  // namespace

// This menu has no parent browser or overlay and sits on layer 0.
ChoiceOverlayConfigurationUserModerator::ChoiceOverlayConfigurationUserModerator(Ref<UserProfileValueObject> record)
    : ChoiceOverlayConfiguration(nullptr, nullptr, 0), mRecord(std::move(record)) {}

std::string ChoiceOverlayConfigurationUserModerator::title() const {
    return localizeWithParams(TITLE, {mRecord ? NameOf(*mRecord) : std::string()});
}

void ChoiceOverlayConfigurationUserModerator::ExecuteChoice(const std::string& choice) {
    const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
    // An id of 0 or below stops here, before any request is made. The helpers below rely on this
    // check when they dereference the record and the service.
    if (!mRecord || !moderation || mRecord->pKTZActorId <= 0) {
        return;
    }
    if (choice == CHOICE_INVENTORY) {
        loadInventory();
    } else if (choice == CHOICE_PICTURES) {
        moderation->DeleteUserSnapshot(mRecord->pKTZActorId);
        // No callback is passed to the call above, so this message appears as soon as that call
        // returns.
        SimpleTextPopup::OpenWith(localizeWithParams(PICTURES_REMOVED, {NameOf(*mRecord)}));
    } else if (choice == CHOICE_DELETE) {
        askToDelete();
    } else if (choice == CHOICE_REVIEW) {
        openReview();
    }
}

void ChoiceOverlayConfigurationUserModerator::loadInventory() {
    // Copied because the callback may run after the record or this overlay is gone.
    const std::string name = NameOf(*mRecord);
    ServiceManager::pModerationService->LoadUsersInventory(
        mRecord->pKTZActorId,
        Callback<void()>([name] { SimpleTextPopup::OpenWith(localizeWithParams(INVENTORY_LOADED, {name})); }),
        Callback<void(const Ref<ServerError>&)>(
            [](const Ref<ServerError>& error) { SimpleTextPopup::ShowError(error ? error : ServerError::Unknown); }));
}

// Removing a player cannot be undone, so it is asked first.
void ChoiceOverlayConfigurationUserModerator::askToDelete() {
    const int32_t actorId = mRecord->pKTZActorId;
    const std::string name = NameOf(*mRecord);
    SimpleYesNoPopup::OpenWith(localizeWithParams(DELETE_QUESTION, {name}), localize(DELETE_TITLE),
                               SimpleYesNoPopup::Answered([actorId, name](int32_t answer) {
                                   // The service is fetched again because the answer comes later
                                   // than the check in ExecuteChoice(). Any answer other than yes
                                   // leaves the player untouched.
                                   const Ref<ModerationService>& moderation = ServiceManager::pModerationService;
                                   if (answer != SimpleYesNoPopup::RESPONSE_YES || !moderation) {
                                       return;
                                   }
                                   moderation->DeleteUser(actorId);
                                   LogInfo("moderation: player {} removed", actorId);
                                   SimpleTextPopup::OpenWith(localizeWithParams(DELETED, {name}));
                               }));
}

// The review opens only over the web, as every outside page does.
void ChoiceOverlayConfigurationUserModerator::openReview() {
    ServiceManager::pModerationService->GetSiftURL(
        Callback<void(const std::optional<std::string>&)>([](const std::optional<std::string>& address) {
            // The match is on the start of the text and is case-sensitive. A missing address, an
            // empty one or one with another scheme leads to the NO_REVIEW message instead.
            if (address && (address->starts_with("https://") || address->starts_with("http://"))) {
                SystemBrowser::Open(*address);
            } else {
                SimpleTextPopup::OpenWith(NO_REVIEW);
            }
        }));
}

}  // namespace tl
