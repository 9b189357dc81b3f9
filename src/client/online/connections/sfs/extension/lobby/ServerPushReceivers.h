#pragma once

#include <optional>
#include <string>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/receive/BaseReceiver.h"

namespace tl {

class PopupQueueHandler;
class VipProductCatalogItemValueObject;

/// Receives the push "mdc": a moderator removed one of the player's creations. The player is told why and, on
/// closing the notice, taken to the login.
class ModerationContentDeletedReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;
    /// The message key for a removed creation of a content group.
    static const char* MessageKeyOfGroup(int32_t group);
};

/// Receives the push "mubs": the player's behaviour status changed. The sanction model takes the new status and,
/// when it asks to be shown, the warning opens; a lock first ends every connection and leads to the login.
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

/// Receives the push "ppap": a product of the VIP products catalogue was granted to the player. A VIP period
/// first asks the platform for the new membership; a period or a package refills the wheel and shows the grant,
/// a content pack only the claims of its items.
class AsyncPurchaseReceive final : public BaseReceiver {
public:
    using BaseReceiver::BaseReceiver;

    void Apply(const std::string& command, const WireObject& params) override;

private:
    void onMembershipKnown(const std::optional<std::string>& tier, double secondsLeft);
    void onMembershipUnknown();
    static void ShowGrant(const Ref<VipProductCatalogItemValueObject>& product);
    static void QueueClaims(const Ref<VipProductCatalogItemValueObject>& product, const Ref<PopupQueueHandler>& queue);

    /// The VIP period whose membership the platform is asked for; a later grant replaces it.
    std::string mPendingProductId;
};

}  // namespace tl
