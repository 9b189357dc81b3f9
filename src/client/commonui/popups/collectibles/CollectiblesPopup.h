#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BaseContainerDisplayer;
class CollectiblesPopupRedeemDisplayer;
class DisplayObject;
class DisplayObjectList;
class GameAction;
class TextField;

/// The player's collectibles screen. Outside the mine it offers two tabs, redeeming collected collectibles for
/// crafting materials and crafting items from them, with the player's coins and diamonds; inside the mine (and its
/// training) the bot's upgrades and the mining tools, with the mining tokens held.
class CollectiblesPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "collectibles_base_screen_json_sprite";
    static constexpr const char* NO_ACTIVITY_BAR_PATCH = "collectibles_base_screen_json_sprite_no_activity_bar_patch";
    static constexpr const char* PARAM_CATEGORY = "Category";
    static constexpr const char* PARAM_MINING = "Mining";

    static constexpr int32_t CATEGORY_REDEEM = 0;
    static constexpr int32_t CATEGORY_CRAFT = 1;
    static constexpr int32_t CATEGORY_UPGRADES = 2;
    static constexpr int32_t CATEGORY_TOOLS = 3;

    static constexpr const char* REDEEM_BUTTON = "redeem_button";
    static constexpr const char* CRAFT_BUTTON = "craft_button";
    static constexpr const char* UPGRADING_BUTTON = "upgrading_button";
    static constexpr const char* TOOL_BUTTON = "tool_button";
    static constexpr const char* CLOSE_BUTTON = "close_button";

    CollectiblesPopup();

    /// Opens the popup on the redeem tab, the crafting tab or the tools; inside the mine it opens its mining
    /// variant, where every category but the tools shows the upgrades.
    static void OpenRedeem();
    static void OpenCraft();
    static void OpenTools();
    /// Whether the popup now opened would show its mining variant.
    static bool IsMiningScene();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::optional<std::string> defaultPatchResourceId() const override;
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override { return "CollectiblesPopup"; }
    bool occludesScene() const override { return true; }
    bool isFullScreen() const override { return mActivityBarHidden; }
    void Enter() override;

    /// Shows the tab of the button, as its tap does.
    void OnCategory(const Ref<BaseButton>& button);
    /// The tab shown now, or null.
    const Ref<BaseContainerDisplayer>& currentDisplayer() const { return mCurrent; }
    /// The tab button of a tab, by its button's name; null when the layout lacks it.
    Ref<BaseButton> tabButton(const std::string& name) const;
    /// The displayer that a tab button selects.
    Ref<BaseContainerDisplayer> displayerOf(const std::string& buttonName) const;
    bool isMining() const { return mMining; }
    const Ref<CollectiblesPopupRedeemDisplayer>& redeemDisplayer() const { return mRedeem; }

protected:
    void OnComponentsCreated() override;
    void OnEntered() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    struct Tab {
        const char* button;
        Ref<BaseButton> pButton;
        Ref<BaseContainerDisplayer> pDisplayer;
    };

    static void OpenWith(int32_t category, bool isMiningMode);

    void onTabTapped(const Ref<BaseButton>& button);
    void onClose(const Ref<BaseButton>& button);
    void showCurrencies();
    void showMiningTokens();
    void onSoftCurrency(int32_t oldValue, int32_t newValue);
    void onHardCurrency(int32_t oldValue, int32_t newValue);
    void onTemporaryItemBought(const Ref<GameAction>& action, const Value& params);
    void placeTabs();
    Tab* tabOf(const std::string& buttonName);
    const Tab* tabOf(const std::string& buttonName) const;

    std::array<Tab, 4> mTabs;
    Ref<CollectiblesPopupRedeemDisplayer> mRedeem;
    Ref<BaseContainerDisplayer> mCurrent;
    Ref<DisplayObjectList> mTabList;
    Ref<DisplayObject> mCurrencyPanel;
    Ref<DisplayObject> mMiningCurrencyPanel;
    Ref<TextField> mSoftText;
    Ref<TextField> mHardText;
    Ref<TextField> mTokenText;
    bool mActivityBarHidden = false;
    bool mMining = false;
    bool mOverlayWasVisible = false;
    bool mListeningToCurrencies = false;
    bool mListeningToPurchases = false;
};

}  // namespace tl
