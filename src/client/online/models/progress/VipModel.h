#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class BaseCatalogItemValueObject;
class IFriend;
class PopupQueueHandler;
class VipProductGroup;
class WireObject;

/// The player's VIP membership: the tier the platform reports, the seconds left, the tier's product group with its
/// effects, the end on the device clock, and the granted VIP items waiting for their claim popup. The membership
/// counts only while a group is set and the lobby connection is up.
class VipModel final : public virtual Object {
public:
    /// The expiry is checked once per this much frame time.
    static constexpr double UPDATE_CHECK_INTERVAL = 1000;
    static constexpr double NOT_FIXED = -1;

    VipModel();

    std::optional<std::string> Tier;
    double SecondsLeft = 0;
    Ref<VipProductGroup> CatalogItem;
    /// Ms since the epoch on the device clock; -1 while not fixed.
    double EndingTimestamp = NOT_FIXED;
    std::vector<Ref<BaseCatalogItemValueObject>> UnclaimedPackageItems;
    /// The membership was set up or its end was fixed.
    Ref<CustomSignal<>> Changed;
    Ref<CustomSignal<>> PackagePurchased;

    void Setup(const std::optional<std::string>& tier, double secondsLeft);
    void Initialize() { Setup(Tier, SecondsLeft); }
    double GetRemainingTime() const;
    bool IsVip() const { return GetRemainingTime() > 0; }
    /// An effect of the tier's group; 0 when the group does not name it or there is no group.
    double GetEffectValue(std::string_view effect) const;
    /// Ms since the epoch of the end, counted from now with the seconds of the last setup; none unless VIP.
    std::optional<double> GetExpirationDate() const;
    void Update(double time, double deltaTime);
    void AddToUnclaimedItems(const std::vector<Ref<BaseCatalogItemValueObject>>& items);
    /// Appends the unclaimed items of "uvr".
    void FillWith(const WireObject& reply);
    /// Queues a claim popup for every unclaimed item, pets last, and empties the list.
    void ShowUnclaimedItemsPopupIn(const Ref<PopupQueueHandler>& queue);
    /// The logout: the membership ends without notice and the waiting items of the player go.
    void Clean();

    /// The product group id of a tier text; empty for a text outside the table.
    static std::string_view GroupIdOfTier(const std::optional<std::string>& tier);

private:
    void onLobbyConnectionChanged();
    bool fixEndIfConnected();
    static Ref<IFriend> ownProfile();
    void setOwnProfileMembership(const std::optional<std::string>& tier);
    void cleanOwnProfileMembership();

    double mLastUpdateCheck = -1;
    Callback<void()> mOnLobbyConnectionChanged;
};

}  // namespace tl
