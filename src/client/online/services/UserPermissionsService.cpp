/*
 * Sends the player's consent steps and personal details over the persistent connection, handing
 * the caller's error callback on unchanged. Nothing here writes the permission model;
 * GetPermissionsForUser only reads it and involves no server. SendParentsFirstApproval sends the
 * address as given, so a caller that wants it checked has to use IsEmailValid first.
 */
#include "client/online/services/UserPermissionsService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/UserGamePermissionsModel.h"

namespace tl {
namespace {

// Drops the reply's value for callers that only need to know it came. An empty callback stays
// empty, so the connection does not get a wrapper around nothing.
ExchangeCallback WithoutArgument(const Callback<void()>& callback) {
    if (!callback) {
        return nullptr;
    }
    return ExchangeCallback([callback](const Value&) { callback(); });
}

}  // namespace

void UserPermissionsService::AcceptTermsAndConditions(const Callback<void()>& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::PERMISSION_ACCEPT_T_C, WithoutArgument(callback), error);
}

void UserPermissionsService::SeenTermsAndConditions(const Callback<void()>& callback, const ErrorCallback& error) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::PERMISSION_SEEN_T_C, WithoutArgument(callback), error);
}

void UserPermissionsService::UpdateDateOfBirth(double date, const Callback<void()>& callback,
                                               const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::PERMISSION_UPDATE_DATE_OF_BIRTH, WithoutArgument(callback), error,
                                         Value::MakeList({Value(date)}));
}

void UserPermissionsService::GetDetailsForUser(const Callback<void(const Value&)>& callback,
                                               const ErrorCallback& error) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::PERMISSION_GET_USER_DETAILS, callback, error);
}

void UserPermissionsService::SendParentsFirstApproval(const std::string& email, const Callback<void()>& callback,
                                                      const ErrorCallback& error) {
    persistentConnection()->SendExchange(SFSCommand::PERMISSION_PARENTS_FIRST_APPROVAL_EMAIL, WithoutArgument(callback),
                                         error, Value::MakeList({Value(email)}));
}

// The profile id, country and error callback are ignored: whoever is asked for, the answer is the
// model held in GameModels.
void UserPermissionsService::GetPermissionsForUser(const std::string&, const std::string&,
                                                   const Callback<void(const Value&)>& callback, const ErrorCallback&) {
    if (callback) {
        callback(Value(GameModels::pPermissions));
    }
}

bool UserPermissionsService::IsEmailValid(const std::optional<std::string>& email) {
    if (!email || email->empty()) {
        return false;
    }
    const size_t at = email->find('@');
    if (at == std::string::npos) {
        return false;
    }
    const size_t lineEnd = email->find('\n', at);
    const size_t dot = email->find('.', at + 1);
    return dot != std::string::npos && (lineEnd == std::string::npos || dot < lineEnd);
}

}  // namespace tl
