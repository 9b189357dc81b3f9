#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class Session;

/// The platform's services of the login's personal details: its e-mail address, and the password reset.
class EmailValidationService final : public virtual Object {
public:
    explicit EmailValidationService(Ref<Session> session);

    /// Registers a first address or changes it.
    void SetUserMail(const std::string& mail, bool firstMail, const Callback<void()>& success,
                     const Callback<void()>& error);
    /// {"loginId", "loginName", "email" or null}.
    void GetPersonalDetails(const Callback<void(const Value&)>& success, const Callback<void()>& error);
    void ResetPassword(const std::string& name, const std::string& mail, const std::string& site,
                       const Callback<void()>& success, const Callback<void()>& error);

private:
    Ref<Session> mSession;
};

}  // namespace tl
