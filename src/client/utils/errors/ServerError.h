#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Value.h"

namespace tl {

class ContentGroup;
class UserContentValueObject;

/// The client's one error value: a failed server request, a failed platform login, a service that gave up, a
/// scene whose preparation timed out. Shown with its message and title keys, or parked for the next scene.
/// Callers compare with the named errors by identity or by `value`; copies never replace them.
class ServerError final : public virtual Object {
public:
    static const Ref<ServerError> Unknown;
    static const Ref<ServerError> NoReservationFound;
    static const Ref<ServerError> InvalidReservation;
    static const Ref<ServerError> GameNotFound;
    static const Ref<ServerError> GameModeIncompatibility;
    static const Ref<ServerError> FailedToCreateRoom;
    static const Ref<ServerError> RoomUserLimitReached;
    static const Ref<ServerError> UserNotConnected;
    static const Ref<ServerError> ContentNotFound;
    static const Ref<ServerError> ContentDeleted;
    static const Ref<ServerError> PlayGameFailed;
    static const Ref<ServerError> PlayGameTokenFailed;
    static const Ref<ServerError> PlayGameServerFailed;
    static const Ref<ServerError> PlayGameInvalidParameters;
    static const Ref<ServerError> PlayGameIterationFailed;
    static const Ref<ServerError> MessageRejected;
    static const Ref<ServerError> InvalidLayout;
    static const Ref<ServerError> UserNotFound;
    static const Ref<ServerError> ContentSaveFailed;
    static const Ref<ServerError> GenericInvalidParameters;
    static const Ref<ServerError> InvalidEmail;
    static const Ref<ServerError> DatabaseError;
    static const Ref<ServerError> FriendLimit;
    static const Ref<ServerError> NewsCommentLimit;
    static const Ref<ServerError> ContentNotCompatible;
    static const Ref<ServerError> NonExistingVmrUser;
    static const Ref<ServerError> ConnectedSomewhereElse;
    static const Ref<ServerError> LoginFailed;
    static const Ref<ServerError> ZoneLoginFailed;
    static const Ref<ServerError> PostLoginFailed;
    static const Ref<ServerError> GetAppSettingsFailed;
    static const Ref<ServerError> GetServerNodeFailed;
    static const Ref<ServerError> GetUserDataFailed;
    static const Ref<ServerError> InvalidAmazonData;
    static const Ref<ServerError> ForceNameChangeUnHandled;
    static const Ref<ServerError> RateLimited;
    static const Ref<ServerError> SceneCreationTimeOut;
    static const Ref<ServerError> NamingEmpty;
    static const Ref<ServerError> NamingEndingWithSpace;
    static const Ref<ServerError> NamingContainsEmail;
    static const Ref<ServerError> NamingMultipleSpaces;
    static const Ref<ServerError> NamingInvalidCharacters;
    static const Ref<ServerError> NamingTooShort;
    static const Ref<ServerError> NamingNotAllowed;
    static const Ref<ServerError> NamingContentSpecialCharacters;
    static const Ref<ServerError> NamingTooLong;
    static const Ref<ServerError> UserNameTaken;
    static const Ref<ServerError> WrongUserNameOrPassword;
    static const Ref<ServerError> NonAllowedName;
    static const Ref<ServerError> CaptchaRequired;
    static const Ref<ServerError> CaptchaValidationFailed;
    static const Ref<ServerError> CaptchaNotFound;
    static const Ref<ServerError> UserLocked;
    static const Ref<ServerError> ReCaptchaTimeout;
    static const Ref<ServerError> ReCaptchaInvalid;
    static const Ref<ServerError> ReCaptchaRequired;
    static const Ref<ServerError> NotAllowedToChat;

    ServerError(int32_t value, std::string_view locale, std::string_view title, tl::Value data = {})
        : value(value), locale(locale), title(title), data(std::move(data)) {}

    /// The named error of a server code; `Unknown` for a code that is not in the table.
    static Ref<ServerError> FromServerValue(int32_t value);
    /// The code table: each code to its named error. Copies made by the clone operations never enter it.
    static const std::unordered_map<int32_t, const Ref<ServerError>*>& ERRORS_LIST();
    /// The error of what the platform login reported: an `ErrorResponse`, a bare edge-error code, or else.
    static Ref<ServerError> FromRestError(const tl::Value& value);

    /// A copy whose message is localised with its first "{0}" replaced by the localised name of the group of
    /// the creation; a creation of no group leaves the message localised as it is.
    Ref<ServerError> CloneWithContent(const Ref<UserContentValueObject>& content) const;
    Ref<ServerError> CloneWithContentGroup(const Ref<ContentGroup>& contentGroup) const;
    Ref<ServerError> CloneWithData(const tl::Value& newData) const;

    const int32_t value;
    /// The message key; in a copy made for a content group, the finished message.
    const std::string locale;
    const std::string title;
    /// The parsed error body or a moderation sanction of a login failure; null otherwise.
    const tl::Value data;
};

}  // namespace tl
