#include "client/online/services/ModerationService.h"

#include "base/Json.h"
#include "base/Text.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

constexpr int32_t MIN_NAME_UNITS = 3;

// Beyond ASCII letters, digits and white space, what user names may hold.
constexpr std::u32string_view USER_NAME_EXTRA =
    U"$<>!#%&/()=?{}[]'\u00A4\u20AC\u00A7\u00A3"
    U"ÀÁÂÄÇÉÈÊËÍÎÏÓÔÖÚÙÛÜßàáâäçéèêëíïîóôöúùûüÿýĄąĆćĘęĞğİıŁłŃńŚśŞşŠšŹźŻżŽžæÆåÅøØñÑÝŒœ";
// What creation names, comments and messages may hold beyond that.
constexpr std::u32string_view CONTENT_EXTRA = U",.:;*\"\u2018\u2019^\u00A8\\_-~+\u00B4`|";

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// White space as regular expressions know it: the ASCII kinds and the Unicode space separators.
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool CharacterRule::matches(char32_t character) const {
    if (IsAsciiLetterOrDigit(character) || IsWhiteSpace(character)) {
        return false;
    }
    if (USER_NAME_EXTRA.find(character) != std::u32string_view::npos) {
        return false;
    }
    return !(mAllowsPunctuation && mExtraAllowed.find(character) != std::u32string_view::npos);
}

bool CharacterRule::matchesAny(std::string_view text) const {
    // Every allowed character is in the basic plane, so a surrogate unit is always a character not allowed.
    for (char16_t unit : Text::ToUtf16(text)) {
        if (matches(unit)) {
            return true;
        }
    }
    return false;
}

const CharacterRule ModerationService::USER_NAME_UNICODE_CHARACTERS_REG_EXP{std::u32string_view(), false};
const CharacterRule ModerationService::USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP{CONTENT_EXTRA, true};

Ref<ServerError> ModerationService::ValidateName(std::string_view name) {
    if (name.empty()) {
        return ServerError::NamingEmpty;
    }
    if (Text::Utf16Length(name) < MIN_NAME_UNITS) {
        return ServerError::NamingTooShort;
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return ServerError::NamingEndingWithSpace;
    }
    if (USER_NAME_UNICODE_CHARACTERS_REG_EXP.matchesAny(name)) {
        return ServerError::NamingInvalidCharacters;
    }
    if (name.find("  ") != std::string_view::npos) {
        return ServerError::NamingMultipleSpaces;
    }
    return nullptr;
}

void ModerationService::IsUserValid(const Callback<void(const Value&)>& callback,
                                    const Callback<void(const Ref<ServerError>&)>& error) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::MODERATION_VALIDATE_USER, callback, error);
}

void ModerationService::DeleteContent(const Ref<UserContentValueObject>& content) {
    if (!content) {
        return;
    }
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    persistentConnection()->SendOnly(
        SFSCommand::MODERATION_DELETE_CONTENT,
        Value::MakeList({Value(content->ContentId),
                         Value(group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value),
                         Value(content->OwnerId)}));
}

namespace {

HalvaneRequest::SuccessCallback Judged(const IModerationService::Answer& callback) {
    return HalvaneRequest::SuccessCallback(
        [callback](const Value& reply) { callback(FilterTextOutput::fromObject(reply)); });
}

HalvaneRequest::FailureCallback Unjudged(const IModerationService::Answer& callback, const std::string& text) {
    return HalvaneRequest::FailureCallback([callback, text](const Ref<RestError>&) {
        auto refused = New<FilterTextOutput>();
        refused->OriginalText = text;
        callback(refused);
    });
}

}  // namespace

void ModerationService::filterText(const Ref<FilterTextInput>& input, const Answer& callback) {
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    const Ref<SocialSession> session = platform ? platform->GetSession() : nullptr;
    if (!session || session->getHalvaneModerationURL().empty()) {
        Unjudged(callback, input->Text)(nullptr);
        return;
    }
    HalvaneRequest::sendHalvaneRequest(session->getHalvaneModerationURL() + "v1/filter", std::nullopt,
                                       session->getHalvaneAccessToken(), Judged(callback), HalvaneRequest::POST,
                                       StringifyJson(input->toObject()), Unjudged(callback, input->Text),
                                       New<JsonReplyParser>(), HalvaneRequest::JSON);
}

void ModerationService::filterAndSendChatMessage(const Ref<FilterTextInput>& input, int64_t conversationId,
                                                 const Answer& callback) {
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    if (!platform || !platform->msgService()) {
        Unjudged(callback, input->Text)(nullptr);
        return;
    }
    platform->msgService()->sendNewMessageServiceMessage(conversationId, input->toObject(), Judged(callback),
                                                         Unjudged(callback, input->Text));
}

}  // namespace tl
