#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseCatalogItemValueObject;
class BrowserBuyConfirmationDisplayer;
class BrowserRealViewGameContentDisplayer;
class ServerError;

/// Shows one catalogue item large and turns its action into the right transaction: use it when owned, buy it with
/// coins, diamonds or materials, craft it, or buy a mining upgrade. A purchase that went through is handed to the
/// running scene; one that did not gives back what it took and says so.
class BrowserBuyContentConfirmationPopup final : public BasePopup {
public:
    static constexpr const char* PARAM_CONTENT = "Content";
    static constexpr const char* LAYOUT = "browser_buy_content_confirmation_popup_json_sprite";
    static constexpr const char* NOT_ENOUGH_COINS = "KT_NOT_ENOUGH_COINS";
    static constexpr const char* NOT_ENOUGH_DIAMONDS = "KT_NOT_ENOUGH_DIAMONDS";
    static constexpr const char* VIP_ONLY = "KT_VIP_ONLY";
    /// The title of the notices that refuse a purchase, as the other refusals of a transaction have.
    static constexpr const char* REFUSAL_TITLE = "DLVMOBILE_OOPS";
    static constexpr const char* BUY_FAILED = "KT_BUY_FAILED";

    BrowserBuyContentConfirmationPopup();

    static void OpenWith(const Ref<BaseCatalogItemValueObject>& item);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "BrowserBuyContentConfirmationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

    void Enter() override;
    const Ref<BrowserBuyConfirmationDisplayer>& displayer() const { return mDisplayer; }
    const Ref<BrowserRealViewGameContentDisplayer>& tile() const { return mTile; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnCloseFromBlocker() override;
    void OnInnerDispose() override;

private:
    void onAction(const Ref<BaseCatalogItemValueObject>& item);
    void onClose(const Ref<BaseCatalogItemValueObject>& item);
    void buy(const Ref<BaseCatalogItemValueObject>& item, bool withMaterials);
    void craft(const Ref<BaseCatalogItemValueObject>& item);
    void upgrade(const Ref<BaseCatalogItemValueObject>& item);
    void onUpgraded(int32_t code);
    void onBought(int32_t code);
    void onBuyRefused();
    void onCrafted();
    void onCraftFailed(const Ref<ServerError>& error);
    /// The notice of a verdict that allows no transaction.
    static void ShowRefusal(const Ref<BaseCatalogItemValueObject>& item);

    Ref<BrowserRealViewGameContentDisplayer> mTile;
    Ref<BrowserBuyConfirmationDisplayer> mDisplayer;
    Ref<BaseCatalogItemValueObject> mBuying;
    /// The material and amount taken from the inventory for a purchase on its way; empty for none.
    std::string mTakenMaterial;
    int32_t mTakenAmount = 0;
};

}  // namespace tl
