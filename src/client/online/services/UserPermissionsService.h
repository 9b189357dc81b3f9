#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of the feature permissions: accepting or having seen the terms, a parent's approval, and
/// the model as it stands. The server keeps the state of each feature; replies replace the model.
class UserPermissionsService final : public virtual Object {
public:
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    void AcceptTermsAndConditions(const Callback<void()>& callback, const ErrorCallback& error);
    void SeenTermsAndConditions(const Callback<void()>& callback, const ErrorCallback& error);
    /// The player's date of birth in ms since 1970 ("udb"); the reply replaces the permissions.
    void UpdateDateOfBirth(double date, const Callback<void()>& callback, const ErrorCallback& error);
    /// What the server keeps of the player's details ("pgud"): {"dob" when given, "pae"}.
    void GetDetailsForUser(const Callback<void(const Value&)>& callback, const ErrorCallback& error);
    void SendParentsFirstApproval(const std::string& email, const Callback<void()>& callback,
                                  const ErrorCallback& error);
    /// Answers at once, before returning, with the permission model in its current state.
    void GetPermissionsForUser(const std::string& profileId, const std::string& country,
                               const Callback<void(const Value&)>& callback, const ErrorCallback& error);
    /// An at sign followed, later on the same line, by a full stop.
    static bool IsEmailValid(const std::optional<std::string>& email);
};

}  // namespace tl
