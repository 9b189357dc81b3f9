#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

/// Receives the push "mdc": a moderator removed one of the player's creations. The player is told why and, on
/// closing the notice, taken to the login.
class ModerationContentDeletedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
    /// The message key for a removed creation of a content group.
    static const char* MessageKeyOfGroup(int32_t group);
};

/// Receives the push "mubs".
class ModerationUserBehaviorChangedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "pm".
class UserGamePermissionsChangedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

/// Receives the push "ppap".
class AsyncPurchaseReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
};

}  // namespace tl
