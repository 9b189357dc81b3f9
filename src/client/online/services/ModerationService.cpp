/*
 * Checks names against character rules, sends moderation commands to the game server and passes
 * reports and texts to the social platform. The name check is local and needs no connection. The
 * commands use the persistent connection, either without a reply or with one that is unpacked from
 * a Value into the caller's type. Text filtering goes through a web request or the message service
 * instead, and there Judged and Unjudged turn success and failure alike into a FilterTextOutput
 * for the same callback.
 */
#include "client/online/services/ModerationService.h"

#include "base/Json.h"
#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/online/services/moderation/ModerationValidateUserNameServlet.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/MingleronHandler.h"
#include "client/social/RestError.h"
#include "client/social/msgservice/MsgService.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"
#include "client/social/userbehavior/HalvaneModerationService.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

// Counted in UTF-16 units, not bytes: an accented letter such as é is two bytes in UTF-8 but one
// unit, and an emoji outside the basic plane is two units.
constexpr int32_t MIN_NAME_UNITS = 3;

// Beyond ASCII letters, digits and white space, what user names may hold.
constexpr std::u32string_view USER_NAME_EXTRA =
    U"$<>!#%&/()=?{}[]'\u00A4\u20AC\u00A7\u00A3"
    U"ÀÁÂÄÇÉÈÊËÍÎÏÓÔÖÚÙÛÜßàáâäçéèêëíïîóôöúùûüÿýĄąĆćĘęĞğİıŁłŃńŚśŞşŠšŹźŻżŽžæÆåÅøØñÑÝŒœ";
// What creation names, comments and messages may hold beyond that.
constexpr std::u32string_view CONTENT_EXTRA = U",.:;*\"\u2018\u2019^\u00A8\\_-~+\u00B4`|";

// Accented letters are not covered here; they pass only because USER_NAME_EXTRA lists them.
bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// White space as regular expressions know it: the ASCII kinds and the Unicode space separators.
bool IsWhiteSpace(char32_t c) {
    // The range from tab to carriage return includes the line feed, so a line break counts as
    // white space too.
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// True means the character is forbidden, as for an expression that searches for bad characters.
// With the two rules defined below, '!' passes under both, ',' passes only under the content rule,
// and '@' is in neither list and matches under both.
bool CharacterRule::matches(char32_t character) const {
    if (IsAsciiLetterOrDigit(character) || IsWhiteSpace(character)) {
        return false;
    }
    if (USER_NAME_EXTRA.find(character) != std::u32string_view::npos) {
        return false;
    }
    // The extra list counts only while the flag is set; a rule with a list but no flag still
    // forbids those characters.
    return !(mAllowsPunctuation && mExtraAllowed.find(character) != std::u32string_view::npos);
}

// The scan ends at the first forbidden unit. An empty text gives false, so a caller that refuses
// empty text has to test for it separately, as ValidateName does.
bool CharacterRule::matchesAny(std::string_view text) const {
    // Every allowed character is in the basic plane, so a surrogate unit is always a character not allowed.
    for (char16_t unit : Text::ToUtf16(text)) {
        if (matches(unit)) {
            return true;
        }
    }
    return false;
}

// This rule adds nothing to the shared set, so "Max-1" is refused for its hyphen, while the
// content rule below accepts it.
const CharacterRule ModerationService::USER_NAME_UNICODE_CHARACTERS_REG_EXP{std::u32string_view(), false};
const CharacterRule ModerationService::USER_CONTENT_OR_MESSAGES_UNICODE_CHARACTERS_REG_EXP{CONTENT_EXTRA, true};

// Returns null for an acceptable name, otherwise the error of the first broken rule, so the order
// of the tests decides what is reported. A space followed by one letter is too short before it is
// badly spaced, and "Ab@  c" has invalid characters before it has multiple spaces.
Ref<ServerError> ModerationService::ValidateName(std::string_view name) {
    if (name.empty()) {
        return ServerError::NamingEmpty;
    }
    if (Text::Utf16Length(name) < MIN_NAME_UNITS) {
        return ServerError::NamingTooShort;
    }
    // front() and back() need a non-empty view, which the tests above guarantee.
    if (name.front() == ' ' || name.back() == ' ') {
        return ServerError::NamingEndingWithSpace;
    }
    if (USER_NAME_UNICODE_CHARACTERS_REG_EXP.matchesAny(name)) {
        return ServerError::NamingInvalidCharacters;
    }
    // A longer run of spaces contains this pair as well, so three in a row are also caught.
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
    // A content without a known group is still deleted, under CONTENT_GROUP_ANY. The name and
    // snapshot resets below differ: they send nothing without an exact group.
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    persistentConnection()->SendOnly(
        SFSCommand::MODERATION_DELETE_CONTENT,
        Value::MakeList({Value(content->ContentId),
                         Value(group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value),
                         Value(content->OwnerId)}));
}

void ModerationService::LoadUsersInventory(int32_t actorId, const Callback<void()>& callback,
                                           const Callback<void(const Ref<ServerError>&)>& error) {
    // Set when the request is made, not when it succeeds, so it names the last user asked for even
    // if the server refuses.
    pLastUserLoadedInventory = actorId;
    // The reply's value is dropped; the caller learns only that the load is done. An empty
    // callback stays empty instead of being wrapped, because the wrapper would call it
    // unconditionally. The other wrapped replies in this class follow the same pattern.
    ExchangeCallback onLoaded = callback ? ExchangeCallback([callback](const Value&) { callback(); }) : nullptr;
    persistentConnection()->SendExchange(SFSCommand::MODERATION_GET_USER_INVENTORY, onLoaded, error,
                                         Value::MakeList({Value(actorId)}));
}

// Picks the name by group: a photo's default is built with its owner's name, a pet takes the name
// of its catalogue kind, and other groups use their localized default. An unknown group gives an
// empty string, a case ResetContentName excludes before it calls.
std::string ModerationService::DefaultNameOf(const Ref<UserContentValueObject>& content) {
    Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    if (!group) {
        return std::string();
    }
    if (group == ContentGroup::CONTENT_GROUP_PHOTO) {
        return localizeWithUsername(group->defaultName, content->OwnerName);
    }
    if (group == ContentGroup::CONTENT_GROUP_PETS) {
        // A record in the pets group that is not a UserPetValueObject is treated like an unknown
        // kind: the lookup is skipped and kind stays null.
        Ref<UserPetValueObject> pet = As<UserPetValueObject>(content);
        Ref<BaseCatalogItemValueObject> kind =
            pet ? CatalogsModel::pPetsCatalog->GetByUniqueId(pet->CatalogUniqueId) : nullptr;
        // The kind's name as the catalogue holds it; a pet of an unknown kind keeps the pets' default name.
        return kind ? kind->Name : localize(group->defaultName);
    }
    return localize(group->defaultName);
}

void ModerationService::ResetContentName(const Ref<UserContentValueObject>& content) {
    Ref<ContentGroup> group = content ? ContentGroup::GetByContent(content) : nullptr;
    if (!group) {
        return;
    }
    // The replacement name is worked out on this side, so the request carries the finished text
    // and not a localization key.
    persistentConnection()->SendOnly(
        SFSCommand::MODERATION_RESET_CONTENT_NAME,
        Value::MakeList({Value(content->ContentId), Value(group->value), Value(DefaultNameOf(content))}));
}

void ModerationService::DeleteContentSnapshot(const Ref<UserContentValueObject>& content) {
    Ref<ContentGroup> group = content ? ContentGroup::GetByContent(content) : nullptr;
    if (!group) {
        return;
    }
    persistentConnection()->SendOnly(SFSCommand::MODERATION_DELETE_CONTENT_SNAPSHOT,
                                     Value::MakeList({Value(content->ContentId), Value(group->value)}));
}

void ModerationService::DeleteUserSnapshot(int32_t actorId) {
    persistentConnection()->SendOnly(SFSCommand::MODERATION_DELETE_USER_SNAPSHOT, Value::MakeList({Value(actorId)}));
}

void ModerationService::DeleteUser(int32_t actorId) {
    persistentConnection()->SendOnly(SFSCommand::MODERATION_DELETE_USER, Value::MakeList({Value(actorId)}));
}

void ModerationService::GetOffenderSubObject(int32_t contentId,
                                             const Callback<void(const std::optional<PrefabAreaConfig>&)>& callback) {
    ExchangeCallback onBounds = callback ? ExchangeCallback([callback](const Value& cube) {
        // A reply that is not a map means there is no area and becomes nullopt, so the caller must
        // test the optional before using it. A refusal is not passed on, as no error callback is
        // given.
        if (!cube.isMap()) {
            callback(std::nullopt);
            return;
        }
        callback(PrefabAreaConfig(cube.get("x").asInt(), cube.get("y").asInt(), cube.get("z").asInt(),
                                  cube.get("size").asInt(), cube.get("floor").asInt()));
    })
                                         : nullptr;
    persistentConnection()->SendExchange(SFSCommand::MODERATION_GET_OFFENDER_SUB_OBJECT, onBounds, nullptr,
                                         Value::MakeList({Value(contentId)}));
}

void ModerationService::GetSiftURL(const Callback<void(const std::optional<std::string>&)>& callback) {
    ExchangeCallback onAddress = callback ? ExchangeCallback([callback](const Value& address) {
        // Only a text reply counts as an address; another kind of value reaches the caller as
        // nullopt.
        callback(address.isText() ? std::optional<std::string>(address.asText()) : std::nullopt);
    })
                                          : nullptr;
    persistentConnection()->SendExchangeNoParams(SFSCommand::MODERATION_GET_SIFT_URL, onAddress, nullptr);
}

void ModerationService::checkUserName(const std::string& name, const std::string& country,
                                      const Callback<void(bool)>& callback) {
    // Creating the servlet is the whole call: no reference is kept here, and the callback is
    // handed over to it.
    New<ModerationValidateUserNameServlet>(name, country, callback);
}

void ModerationService::halvaneContentReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                                             const Callback<void()>& success, const Callback<void()>& failure) {
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    // Without a social service the failure callback runs before this method returns, so a caller
    // must be ready for its answer during the call. Once the service exists, its handler and
    // moderation service are taken as present.
    if (!social) {
        if (failure) {
            failure();
        }
        return;
    }
    social->handler()->pHalvaneModerationService()->halvaneContentReport(arguments, reason, success, failure);
}

void ModerationService::halvaneUserReport(const Ref<ModerationReportArguments>& arguments, const std::string& reason,
                                          const Callback<void()>& success, const Callback<void()>& failure) {
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (!social) {
        if (failure) {
            failure();
        }
        return;
    }
    social->handler()->pHalvaneModerationService()->halvaneUserReport(arguments, reason, success, failure);
}

// This report goes to the game server over the persistent connection, so it does not depend on the
// social service as the two reports above do.
void ModerationService::reportToVMRServer(const Ref<ModerationReportArguments>& arguments, int32_t contentType) {
    if (!arguments) {
        return;
    }
    persistentConnection()->SendOnly(SFSCommand::SEND_REPORT, Value::MakeList({Value(arguments), Value(contentType)}));
}

void ModerationService::SetModerationContentCategory(int32_t contentId, int32_t contentGroup, int32_t category) {
    persistentConnection()->SendOnly(SFSCommand::SET_MODERATION_CONTENT_CATEGORY,
                                     Value::MakeList({Value(contentId), Value(contentGroup), Value(category)}));
}

void ModerationService::GetModerationExtraInformation(int32_t contentId, int32_t contentGroup,
                                                      const Callback<void(const std::vector<std::string>&)>& callback) {
    ExchangeCallback onTexts = callback ? ExchangeCallback([callback](const Value& list) {
        std::vector<std::string> texts;
        // The texts keep the order of the reply, and an empty list still reaches the callback, as
        // an empty vector.
        for (const Value& text : list.asList()) {
            texts.push_back(text.asText());
        }
        callback(texts);
    })
                                        : nullptr;
    persistentConnection()->SendExchange(SFSCommand::GET_MODERATION_EXTRA_INFORMATION, onTexts, nullptr,
                                         Value::MakeList({Value(contentId), Value(contentGroup)}));
}

namespace {

// The callback is captured by value because the reply can arrive after the requesting method has
// returned.
HalvaneRequest::SuccessCallback Judged(const IModerationService::Answer& callback) {
    return HalvaneRequest::SuccessCallback(
        [callback](const Value& reply) { callback(FilterTextOutput::fromObject(reply)); });
}

// A failure still produces an answer: a new FilterTextOutput in which only OriginalText is set, so
// the caller can tell which text got no verdict. The error itself is dropped. The text is copied
// so that it does not depend on the input's lifetime.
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
    // Both a session and its moderation address are needed. Without them the answer comes through
    // the same adapter as a failed request, but before this method returns. The input is read on
    // either path and must not be null.
    if (!session || session->getHalvaneModerationURL().empty()) {
        Unjudged(callback, input->Text)(nullptr);
        return;
    }
    // The path is appended without a separator, so the address has to end with a slash: "base/"
    // becomes "base/v1/filter".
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
    // The message service takes the input in its object form, while filterText sends it as JSON
    // text. Both adapters are the same, so a caller handles the answers of the two methods alike.
    platform->msgService()->sendNewMessageServiceMessage(conversationId, input->toObject(), Judged(callback),
                                                         Unjudged(callback, input->Text));
}

}  // namespace tl
