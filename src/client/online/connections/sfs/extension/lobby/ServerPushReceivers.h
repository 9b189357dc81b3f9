#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

/// Receives the push "mdc".
class ModerationContentDeletedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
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
