#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseCatalogItemValueObject;
class BrowserBuyConfirmationDisplayer;
class BrowserRealViewGameContentDisplayer;
class PopupQueueHandler;

/// One item granted with a VIP membership, shown with its live tile over turning sun rays, claimed from the lobby
/// with its one button. An item the player owns already shows the diamonds given instead. The popups come one
/// item after another through the lobby's queue; a refused claim drops what the queue still holds.
class ClaimVipPurchasedItemPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "vip_claim_item_popup_json_sprite";
    static constexpr const char* BACKGROUND = "big_asset.effect_gradient_background_01";
    /// Radians the sun rays turn a millisecond, against the clock.
    static constexpr double SUNRAYS_SPEED = -0.001;

    static void OpenWith(const Ref<PopupQueueHandler>& queue, const Ref<BaseCatalogItemValueObject>& content);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "ClaimVipPurchasedItemPopup"; }
    bool closeAfterBlockerClick() const override { return false; }
    std::vector<std::string> dynamicDependencies() const override { return {BACKGROUND}; }
    void Enter() override;

    /// The item on show: the granted one, or the diamonds given for one already owned.
    const Ref<BaseCatalogItemValueObject>& shownItem() const { return mShownItem; }
    bool claiming() const { return mClaiming; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* PARAM_QUEUE = "Queue";

    void onClaim(const Ref<BaseCatalogItemValueObject>& item);
    void onClaimAnswered(bool granted);
    void onLobbyConnectionChanged();

    Ref<BaseCatalogItemValueObject> mItem;
    Ref<BaseCatalogItemValueObject> mShownItem;
    Ref<PopupQueueHandler> mQueue;
    Ref<BrowserBuyConfirmationDisplayer> mConfirmation;
    Ref<BrowserRealViewGameContentDisplayer> mTile;
    Ref<DisplayObject> mSunrays;
    Ref<BaseButton> mYayButton;
    Callback<void()> mConnectionChanged;
    bool mClaiming = false;
    bool mAnswered = false;
};

}  // namespace tl
