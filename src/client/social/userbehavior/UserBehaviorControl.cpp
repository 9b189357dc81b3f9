/*
 * Takes a text from an input component or directly from the caller, asks the moderation service
 * about it and returns a result through a callback. The component path locks the input, answers an
 * empty text itself and passes the rest to `executeModerationRequest`, which builds the request
 * and picks the service call. One shared lambda handles the answer: it unlocks the input, marks a
 * refused text and then notifies the caller. The lock doubles as the guard against a second
 * request from the same input while one is pending.
 */
#include "client/social/userbehavior/UserBehaviorControl.h"

#include "client/commonui/ui/inputtext/IRedifyableTextInputComponent.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/MingleronHandler.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/session/Session.h"
#include "client/social/userbehavior/IModerationService.h"

namespace tl {

// The object is created once and never deleted, but its service and session are replaced on every
// call. Code that keeps the reference sees those changes too, and both are null while there is no
// handler.
const Ref<UserBehaviorControl>& UserBehaviorControl::getInstance() {
    static auto* instance = new Ref<UserBehaviorControl>(New<UserBehaviorControl>(nullptr, nullptr));
    // The platform client's parts, as they are now: they exist once it is initialised.
    const Ref<MingleronHandler> handler =
        ServiceManager::pSocialService ? ServiceManager::pSocialService->handler() : nullptr;
    (*instance)->moderationService = handler ? handler->moderationService() : nullptr;
    (*instance)->session = handler ? Ref<Session>(handler->GetSession()) : nullptr;
    return *instance;
}

UserBehaviorControl::UserBehaviorControl(Ref<IModerationService> moderationService, Ref<Session> session)
    : moderationService(std::move(moderationService)), session(std::move(session)) {}

void UserBehaviorControl::inputUserBehaviorFilterAndLog(
    const Ref<IRedifyableTextInputComponent>& input, const ResultCallback& callback,
    const std::optional<std::string>& receiverProfileId, const std::optional<std::string>& location, bool oneToOne,
    int64_t conversationId, const std::optional<std::string>& receiverName, const std::optional<std::string>& contentId,
    const std::optional<std::string>& parentContentId) {
    // A locked input is left alone and the callback is not called, so a caller must not count on
    // an answer for every call.
    if (!input->isEnabled()) {
        return;
    }
    // From here each path has to unlock the input again: the empty-text branch does so itself, the
    // others leave it to the answer lambda.
    input->disableUserInput();
    const std::string text = input->text().value_or("");
    // An empty text is reported as not OK without asking the service, and the input is not marked
    // red.
    if (text.empty()) {
        input->enableUserInput();
        auto output = New<FilterTextOutput>();
        output->IsMessageOk = false;
        output->OriginalText = text;
        if (callback) {
            callback(output->toUserBehaviorResult());
        }
        return;
    }
    executeModerationRequest(text, input, callback, receiverProfileId, location, oneToOne, conversationId, receiverName,
                             contentId, parentContentId);
}

void UserBehaviorControl::executeModerationRequest(
    const std::string& text, const Ref<IRedifyableTextInputComponent>& input, const ResultCallback& callback,
    const std::optional<std::string>& receiverProfileId, const std::optional<std::string>& location, bool oneToOne,
    int64_t conversationId, const std::optional<std::string>& receiverName, const std::optional<std::string>& contentId,
    const std::optional<std::string>& parentContentId) {
    auto request = New<FilterTextInput>();
    // Without a session the name stays unset, and `FilterTextInput::toObject` then omits its key.
    if (session) {
        request->ActorDisplayName = session->userName();
    }
    request->Location = location;
    request->Text = text;
    request->RecipientProfileId = receiverProfileId;
    request->RecipientActorDisplayName = receiverName;
    request->ContentId = contentId;
    request->ParentContentId = parentContentId;
    // Input and callback are captured by value, since the answer may come after this call has
    // returned. The caller's callback runs last, so it finds the input already unlocked and
    // marked, and may start a new request from it.
    auto answer = [input, callback](const Ref<FilterTextOutput>& output) {
        const Ref<UserBehaviorResult> result = output->toUserBehaviorResult();
        if (input) {
            input->enableUserInput();
            if (!result->isSafe) {
                input->redify();
            }
        }
        if (callback) {
            callback(result);
        }
    };
    if (!moderationService) {
        // Without the platform client nothing can judge the text: it counts as refused.
        answer(New<FilterTextOutput>());
        return;
    }
    // Only the one-to-one call uses `conversationId`; for other texts it is ignored.
    if (oneToOne) {
        moderationService->filterAndSendChatMessage(request, conversationId, IModerationService::Answer(answer));
    } else {
        moderationService->filterText(request, IModerationService::Answer(answer));
    }
}

}  // namespace tl
