#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// The request "atc": the player accepts the terms; the reply's "pm" replaces the feature permissions.
class UserGamePermissionsAcceptTCExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_ACCEPT_T_C; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserGamePermissionsAcceptTCExchange"; }
};

/// The request "stc": the player saw the changed terms; the reply's "pm" replaces the feature permissions.
class UserGamePermissionsSeenTCExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_SEEN_T_C; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserGamePermissionsSeenTCExchange"; }
};

/// The request "udb": the player's date of birth ("d", ms since 1970); the reply's "pm" replaces the feature
/// permissions.
class UserGamePermissionsUpdateDateOfBirthExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_UPDATE_DATE_OF_BIRTH; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserGamePermissionsUpdateDateOfBirthExchange"; }
};

/// The request "gpfu": the feature permissions as the server keeps them; the reply's "pm" replaces the model.
class UserGamePermissionsGetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_GET_FOR_USER; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserGamePermissionsGetExchange"; }
};

/// The request "pfae": a parent's e-mail address for approval; the reply's "pm" replaces the feature
/// permissions.
class UserGamePermissionsSendFirstParentsApprovalExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_PARENTS_FIRST_APPROVAL_EMAIL; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserGamePermissionsSendFirstParentsApprovalExchange"; }
};

/// The request "pgud": what the server keeps of the player's details for the permissions. The callback receives
/// {"dob" the date of birth in ms, absent when none was given; "pae" whether a parent's approval was asked}.
class UserDetailsGetExchange final : public BaseRequestExchange {
public:
    std::optional<std::string> command() const override { return SFSCommand::PERMISSION_GET_USER_DETAILS; }
    bool exchange() const override { return true; }
    void FillParams(WireObject& params, const Value& args) override;
    Value ProcessResponse(const WireObject& reply) override;
    std::string ToString() const override { return "UserDetailsGetExchange"; }
};

}  // namespace tl
