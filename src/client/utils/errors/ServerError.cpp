/*
 * Builds the client's named errors, finds them by server code and turns what a platform login
 * reports into one of them. A plain server code goes through the table of FromServerValue. A login
 * result goes through FromRestError, which picks a named error directly, maps an edge code, or
 * hands a response body to LoginFailureFromBody. The named errors are shared and immutable, so
 * details of a single failure travel in a copy made by one of the clone methods. Such a copy keeps
 * its code but is a new object.
 */
#include "client/utils/errors/ServerError.h"

#include <unordered_map>

#include "base/Json.h"
#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/ErrorResponse.h"
#include "client/social/RestError.h"

namespace tl {

// Doubles as the fallback: a server code outside the table, an edge code outside the edge list and
// a login value of no recognised shape all end here.
const Ref<ServerError> ServerError::Unknown = New<ServerError>(-1, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
// Several errors share this message key, so the text shown can't tell them apart; only the code or
// the object itself can.
const Ref<ServerError> ServerError::NoReservationFound =
    New<ServerError>(1, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::InvalidReservation =
    New<ServerError>(2, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GameNotFound = New<ServerError>(3, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GameModeIncompatibility =
    New<ServerError>(4, "KT_FAIL_JOIN_GAME_COMPATIBILITY", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::FailedToCreateRoom =
    New<ServerError>(5, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::RoomUserLimitReached =
    New<ServerError>(6, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::UserNotConnected = New<ServerError>(7, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ContentNotFound =
    New<ServerError>(8, "KT_FAIL_CONTENT_DELETED", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ContentDeleted =
    New<ServerError>(9, "KT_FAIL_CONTENT_DELETED", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PlayGameFailed =
    New<ServerError>(10, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PlayGameTokenFailed =
    New<ServerError>(11, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PlayGameServerFailed =
    New<ServerError>(12, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PlayGameInvalidParameters =
    New<ServerError>(13, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PlayGameIterationFailed =
    New<ServerError>(14, "KT_CANNOT_JOIN_GAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::MessageRejected =
    New<ServerError>(15, "SOCIAL_ITEM_SIGN_TEXT_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::InvalidLayout = New<ServerError>(16, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::UserNotFound = New<ServerError>(17, "KT_FAIL_USER_DELETED", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ContentSaveFailed =
    New<ServerError>(18, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GenericInvalidParameters =
    New<ServerError>(19, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::InvalidEmail = New<ServerError>(20, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::DatabaseError = New<ServerError>(21, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::FriendLimit = New<ServerError>(22, "KT_FRIEND_LIMIT", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NewsCommentLimit =
    New<ServerError>(23, "KT_COMMENTS_LIMIT_REACHED", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ContentNotCompatible =
    New<ServerError>(24, "KT_FAIL_CONTENT_INCOMPATIBLE", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NonExistingVmrUser = New<ServerError>(40, "", "");
const Ref<ServerError> ServerError::ConnectedSomewhereElse =
    New<ServerError>(1000, "KT_LOGGED_IN_ELSEWHERE", "KT_ERROR_POPUP_TITLE");
// FromRestError reports a login failure with details as a copy of this one, so such a result
// matches by its value 10000 and not by identity.
const Ref<ServerError> ServerError::LoginFailed = New<ServerError>(10000, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ZoneLoginFailed =
    New<ServerError>(10001, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::PostLoginFailed =
    New<ServerError>(10002, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GetAppSettingsFailed =
    New<ServerError>(10003, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GetServerNodeFailed =
    New<ServerError>(10004, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::GetUserDataFailed =
    New<ServerError>(10005, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::InvalidAmazonData =
    New<ServerError>(10006, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ForceNameChangeUnHandled =
    New<ServerError>(10007, "KT_FORCE_NAME_CHANGE_UNHANDLED", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::RateLimited =
    New<ServerError>(10008, "KT_RATE_LIMITER_POPUP", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::SceneCreationTimeOut =
    New<ServerError>(20000, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingEmpty =
    New<ServerError>(30000, "QT_ACCOUNT_NOUSERNAME", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingEndingWithSpace =
    New<ServerError>(30001, "USERNAME_MUST_NOT_END_WITH_SPACE", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingContainsEmail =
    New<ServerError>(30002, "KT_USERNAME_EMAIL", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingMultipleSpaces =
    New<ServerError>(30003, "USERNAME_MORE_THAN_ONE_SPACE", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingInvalidCharacters =
    New<ServerError>(30004, "DLVMOBILE_USERNAME_INVALID_CHARACTERS", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingTooShort =
    New<ServerError>(30005, "KT_NAMING_ERROR_MORE_THAN_TWO", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingNotAllowed =
    New<ServerError>(30006, "SOCIAL_ITEM_SIGN_TEXT_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingContentSpecialCharacters =
    New<ServerError>(30007, "KT_NAMING_ERROR_SPECIAL", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NamingTooLong =
    New<ServerError>(30008, "HLV_USERNAME_RULE_TOO_LONG", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::UserNameTaken =
    New<ServerError>(40000, "QT_ACCOUNT_USERNAMETAKEN", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::WrongUserNameOrPassword =
    New<ServerError>(40001, "QT_WRONGUSERNAMEORPASSWORD", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::NonAllowedName =
    New<ServerError>(40002, "NAME_NOT_ALLOWED", "KT_ERROR_POPUP_TITLE");
// The codes jump from 40002 to 40004, and a server code of 40003 therefore resolves to Unknown.
const Ref<ServerError> ServerError::CaptchaRequired =
    New<ServerError>(40004, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::CaptchaValidationFailed =
    New<ServerError>(40005, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::CaptchaNotFound =
    New<ServerError>(40006, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::UserLocked = New<ServerError>(40007, "KT_GENERAL_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ReCaptchaTimeout =
    New<ServerError>(40008, "KT_CAPTCHA_TIMED_OUT_ERROR", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ReCaptchaInvalid =
    New<ServerError>(40009, "KT_CAPTCHA_INVALID", "KT_ERROR_POPUP_TITLE");
const Ref<ServerError> ServerError::ReCaptchaRequired = New<ServerError>(40010, "", "");
const Ref<ServerError> ServerError::NotAllowedToChat =
    New<ServerError>(50000, "QT_YOU_ARE_NOT_ALLOWED_TOCHAT", "KT_ERROR_POPUP_TITLE");

namespace {

// Matched against the type of an ErrorResponse, not against its data.
constexpr std::string_view SERVER_ERROR_INVALID_CREDENTIALS = "LOGIN_INVALID_CREDENTIALS";
// Stands in the localised text, not in the key, so it can be replaced only after localisation.
constexpr std::string_view SERVER_ERROR_CONTENT_PLACEHOLDER = "{0}";
// The "Code" of a login error body that carries a moderation sanction.
constexpr double SERVER_ERROR_SANCTION_CODE = -4;

}  // namespace

// Built on first use, so that it never waits on the order in which files initialise.
const std::unordered_map<int32_t, const Ref<ServerError>*>& ServerError::ERRORS_LIST() {
    // The initialiser of a function-level static runs once, even when several threads arrive
    // together; later calls only read the finished map.
    static const auto* table = [] {
        // The map is never deleted, so the reference handed out stays valid until the process
        // ends.
        auto* built = new std::unordered_map<int32_t, const Ref<ServerError>*>();
        // An error left out of this list can still be used by name, but FromServerValue answers
        // its code with Unknown. A new named error therefore needs an entry here besides its
        // declaration and definition.
        for (const Ref<ServerError>* error : {
                 &ServerError::Unknown,
                 &ServerError::NoReservationFound,
                 &ServerError::InvalidReservation,
                 &ServerError::GameNotFound,
                 &ServerError::GameModeIncompatibility,
                 &ServerError::FailedToCreateRoom,
                 &ServerError::RoomUserLimitReached,
                 &ServerError::UserNotConnected,
                 &ServerError::ContentNotFound,
                 &ServerError::ContentDeleted,
                 &ServerError::PlayGameFailed,
                 &ServerError::PlayGameTokenFailed,
                 &ServerError::PlayGameServerFailed,
                 &ServerError::PlayGameInvalidParameters,
                 &ServerError::PlayGameIterationFailed,
                 &ServerError::MessageRejected,
                 &ServerError::InvalidLayout,
                 &ServerError::UserNotFound,
                 &ServerError::ContentSaveFailed,
                 &ServerError::GenericInvalidParameters,
                 &ServerError::InvalidEmail,
                 &ServerError::DatabaseError,
                 &ServerError::FriendLimit,
                 &ServerError::NewsCommentLimit,
                 &ServerError::ContentNotCompatible,
                 &ServerError::NonExistingVmrUser,
                 &ServerError::ConnectedSomewhereElse,
                 &ServerError::LoginFailed,
                 &ServerError::ZoneLoginFailed,
                 &ServerError::PostLoginFailed,
                 &ServerError::GetAppSettingsFailed,
                 &ServerError::GetServerNodeFailed,
                 &ServerError::GetUserDataFailed,
                 &ServerError::InvalidAmazonData,
                 &ServerError::ForceNameChangeUnHandled,
                 &ServerError::RateLimited,
                 &ServerError::SceneCreationTimeOut,
                 &ServerError::NamingEmpty,
                 &ServerError::NamingEndingWithSpace,
                 &ServerError::NamingContainsEmail,
                 &ServerError::NamingMultipleSpaces,
                 &ServerError::NamingInvalidCharacters,
                 &ServerError::NamingTooShort,
                 &ServerError::NamingNotAllowed,
                 &ServerError::NamingContentSpecialCharacters,
                 &ServerError::NamingTooLong,
                 &ServerError::UserNameTaken,
                 &ServerError::WrongUserNameOrPassword,
                 &ServerError::NonAllowedName,
                 &ServerError::CaptchaRequired,
                 &ServerError::CaptchaValidationFailed,
                 &ServerError::CaptchaNotFound,
                 &ServerError::UserLocked,
                 &ServerError::ReCaptchaTimeout,
                 &ServerError::ReCaptchaInvalid,
                 &ServerError::ReCaptchaRequired,
                 &ServerError::NotAllowedToChat,
             }) {
            // The key comes from the error itself, so code and entry can't drift apart. emplace
            // keeps the first entry of a repeated key, so a new error that reuses a code would
            // never be found by that code. The mapped value is the address of the static Ref,
            // which lets a lookup return the shared object.
            built->emplace((*error)->value, error);
        }
        return built;
    }();
    return *table;
}

namespace {

// The platform's edge-error codes that the login reports as a bare integer.
const Ref<ServerError>* EdgeErrorOf(int32_t code) {
    // Edge codes are a separate numbering from the server codes in the table: edge code -10 leads
    // to the error whose own value is 40002, and -103 to the one with 40009.
    static const std::pair<int32_t, const Ref<ServerError>*> edges[] = {
        {-10, &ServerError::NonAllowedName},           {-100, &ServerError::CaptchaRequired},
        {-101, &ServerError::CaptchaValidationFailed}, {-102, &ServerError::CaptchaNotFound},
        {-103, &ServerError::ReCaptchaInvalid},        {-104, &ServerError::ReCaptchaRequired},
    };
    for (const auto& [edge, error] : edges) {
        if (edge == code) {
            return error;
        }
    }
    // The result is never a null pointer, which lets FromRestError dereference it unchecked.
    return &ServerError::Unknown;
}

// A login failure whose platform error carries a response body: a sanction, the parsed body, or nothing.
Ref<ServerError> LoginFailureFromBody(const std::string& body) {
    // An empty body still counts as a login failure, only without data. The result is a copy here
    // too, so each path through this function gives a new object with the code of LoginFailed.
    if (body.empty()) {
        return ServerError::LoginFailed->CloneWithData({});
    }
    Result<Value> parsed = ParseJson(body);
    // A body that isn't valid JSON is treated like an empty one; its text is dropped.
    if (!parsed) {
        return ServerError::LoginFailed->CloneWithData({});
    }
    const Value& object = parsed.value();
    // The checks run from left to right, so a key is read only from a map and a number only from a
    // numeric value. A body of {"Code": -4} passes, while {"Code": "-4"} holds text and falls
    // through to the plain copy below.
    if (object.isMap() && object.get("Code").isNumber() &&
        object.get("Code").asNumber() == SERVER_ERROR_SANCTION_CODE) {
        // The model reads the whole body, not just its code, and must be filled before it is
        // wrapped as the data of the error.
        auto sanction = New<TovrinCategorisationModel>();
        sanction->FromRestError(object);
        return ServerError::LoginFailed->CloneWithData(Value(sanction));
    }
    // Any other valid JSON is kept as parsed, even when it isn't a map, so readers of data must
    // check its type first.
    return ServerError::LoginFailed->CloneWithData(object);
}

}  // namespace

Ref<ServerError> ServerError::FromServerValue(int32_t value) {
    const auto& table = ERRORS_LIST();
    auto found = table.find(value);
    // Both outcomes return a shared named error, not a copy, so the caller may compare by
    // identity: 10008 gives RateLimited itself, 40003 gives Unknown itself.
    return found == table.end() ? Unknown : *found->second;
}

// Tries the richest form first: a whole ErrorResponse, then a bare number, then Unknown for the
// rest.
Ref<ServerError> ServerError::FromRestError(const tl::Value& value) {
    if (auto response = value.asObjectOf<ErrorResponse>()) {
        // The type is tested before the data, so with this type whatever the response carries as
        // data is ignored.
        if (response->type == SERVER_ERROR_INVALID_CREDENTIALS) {
            return WrongUserNameOrPassword;
        }
        // Only a RestError whose data is text has a body to parse; with other data it goes on to
        // the checks below.
        if (auto restError = response->data.asObjectOf<RestError>(); restError && restError->data.isText()) {
            return LoginFailureFromBody(restError->data.asText());
        }
        // Here the sanction arrives as a finished model, so no parsing is needed. The result has
        // the same form as that of a body with the sanction code: LoginFailed with the model as
        // data.
        if (auto sanction = response->data.asObjectOf<TovrinCategorisationModel>()) {
            return LoginFailed->CloneWithData(Value(sanction));
        }
        // A response with neither a body nor a sanction ends as Unknown, not as LoginFailed.
        return Unknown;
    }
    if (value.isNumber()) {
        // The number is read as an edge code, never as a server code: -100 gives CaptchaRequired,
        // but 40004, that error's own value, gives Unknown.
        return *EdgeErrorOf(value.asInt());
    }
    return Unknown;
}

// Only finds the group of the content; the message is built by CloneWithContentGroup.
Ref<ServerError> ServerError::CloneWithContent(const Ref<UserContentValueObject>& content) const {
    return CloneWithContentGroup(ContentGroup::GetByContent(content));
}

// The finished text takes the place of the key in the copy's locale. Call this on an error whose
// locale is still a key, since the method localises that field again.
Ref<ServerError> ServerError::CloneWithContentGroup(const Ref<ContentGroup>& contentGroup) const {
    std::string message = localize(locale);
    if (contentGroup) {
        // The group's name is a key as well and is localised before it goes in. A text "This {0}
        // is gone" with the name "level" becomes "This level is gone".
        message = Text::ReplaceFirst(message, SERVER_ERROR_CONTENT_PLACEHOLDER, localize(contentGroup->singularName));
    }
    // Code, title and data carry over, so the copy still matches the original by value.
    return New<ServerError>(value, message, title, data);
}

// Keeps locale as a key, unlike the content copies. The fields are const, so the details of one
// failure never reach the shared error or a later failure.
Ref<ServerError> ServerError::CloneWithData(const tl::Value& newData) const {
    return New<ServerError>(value, locale, title, newData);
}

}  // namespace tl
