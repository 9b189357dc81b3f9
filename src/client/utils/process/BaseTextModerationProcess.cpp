/*
 * Settles one text through local checks, then a lookup in an answer cache that all instances
 * share, then a request through `UserBehaviorControl`. `Configure` fills the request record before
 * `Execute` reads it. Local refusals and service answers go through `answer`, which may add them
 * to the cache; a cache hit skips that step. Each path ends in `deliverWhenReady`, and the
 * caller's callback runs from `OnContext3DReady`.
 */
#include "client/utils/process/BaseTextModerationProcess.h"

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/inputtext/IRedifyableTextInputComponent.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ModerationService.h"
#include "client/social/UserBehaviorResult.h"
#include "client/social/userbehavior/IModerationService.h"
#include "client/social/userbehavior/PasswordCheck.h"
#include "client/social/userbehavior/UserBehaviorControl.h"

namespace tl {

BaseTextModerationProcess::BaseTextModerationProcess(Ref<IRedifyableTextInputComponent> textfield, std::string text,
                                                     std::string context)
    : mTextfield(std::move(textfield)), mText(std::move(text)), mInput(New<FilterTextInput>()) {
    mInput->Location = std::move(context);
}

void BaseTextModerationProcess::OnConstructed() {
    IContext3DListener::OnConstructed();
    // `Configure` is virtual: called from the constructor it would run the base version only,
    // while from here a subclass's override is reached and can add its own request fields.
    Configure();
}

void BaseTextModerationProcess::Configure() {
    if (GameModels::pUser) {
        mInput->ActorDisplayName = GameModels::pUser->UserName;
    }
    mInput->Text = mText;
}

std::deque<Ref<UserBehaviorResult>>& BaseTextModerationProcess::Cache() {
    // Allocated once and never destroyed, so the cache stays usable by code that runs during
    // program exit.
    static auto* cache = new std::deque<Ref<UserBehaviorResult>>();
    return *cache;
}

void BaseTextModerationProcess::ClearCache() {
    Cache().clear();
}

std::optional<std::string> BaseTextModerationProcess::cacheKey() const {
    // With a text field the key is what the field holds at the moment of the call, not the text
    // given to the constructor.
    return mTextfield ? mTextfield->text() : mText;
}

Ref<UserBehaviorResult> BaseTextModerationProcess::cached() const {
    const std::optional<std::string> key = cacheKey();
    if (!key || key->empty()) {
        return nullptr;
    }
    for (const Ref<UserBehaviorResult>& result : Cache()) {
        if (result->message == *key) {
            return result;
        }
    }
    return nullptr;
}

void BaseTextModerationProcess::Execute(const Callback<void(const Ref<UserBehaviorResult>&)>& callback) {
    mCallback = callback;
    const std::string& text = mInput->Text;
    const std::optional<std::string> password = GameModels::pUser ? GameModels::pUser->Password : std::nullopt;
    // These checks come before the cache lookup, so a text with the player's current password is
    // refused even when an answer for it is stored. A single space counts as empty.
    const bool maySend =
        !PasswordCheck::containsUserPassword(text, password) && !PasswordCheck::containsWordPassword(text) &&
        !ModerationService::USER_NAME_UNICODE_CHARACTERS_REG_EXP.matchesAny(text) && !text.empty() && text != " ";
    if (!maySend) {
        answer(UserBehaviorResult::DEFAULT_FAILURE);
        return;
    }
    if (const Ref<UserBehaviorResult> known = cached()) {
        mResult = known;
        deliverWhenReady();
        return;
    }
    // The callback owns a reference, so the process outlives its caller's interest until the
    // answer callback is released.
    Ref<BaseTextModerationProcess> self(this);
    const UserBehaviorControl::ResultCallback answered(
        [self](const Ref<UserBehaviorResult>& result) { self->answer(result); });
    const Ref<UserBehaviorControl>& control = UserBehaviorControl::getInstance();
    if (mTextfield) {
        control->inputUserBehaviorFilterAndLog(mTextfield, answered, mInput->RecipientProfileId, mInput->Location,
                                               false, 0, mInput->RecipientActorDisplayName, mInput->ContentId,
                                               mInput->ParentContentId);
    } else {
        control->executeModerationRequest(text, nullptr, answered, mInput->RecipientProfileId, mInput->Location, false,
                                          0, mInput->RecipientActorDisplayName, mInput->ContentId,
                                          mInput->ParentContentId);
    }
}

void BaseTextModerationProcess::answer(const Ref<UserBehaviorResult>& result) {
    // Set before delivery, because `OnContext3DReady` takes no argument and reads the result from
    // here.
    mResult = result;
    if (!cached()) {
        Cache().push_back(result);
        // Entries leave in order of arrival: with a limit of 10, the eleventh pushes out the
        // first, and a cache hit does not renew an entry's place.
        if (Cache().size() > CACHE_SIZE) {
            Cache().pop_front();
        }
    }
    deliverWhenReady();
}

void BaseTextModerationProcess::deliverWhenReady() {
    if (ApplicationStateHandler::context) {
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    } else {
        OnContext3DReady();
    }
}

void BaseTextModerationProcess::OnContext3DReady() {
    if (mCallback) {
        mCallback(mResult);
    }
}

ModerateChatMessageProcess::ModerateChatMessageProcess(Ref<IRedifyableTextInputComponent> textfield, std::string text,
                                                       std::string location)
    : BaseTextModerationProcess(std::move(textfield), std::move(text), std::move(location)) {}

}  // namespace tl
