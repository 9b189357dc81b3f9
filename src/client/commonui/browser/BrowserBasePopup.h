#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BasePopupTransition;
class BrowserCategoryDisplayer;
class BrowserConfiguration;
class BrowserDynamicView;
class BrowserSearchCategoryDisplayer;
class BrowserTopCategoryItemRenderer;
class CategoryCatalogItemValueObject;
class DisplayObject;
class DisplayObjectList;
class Gesture;
class GestureState;
class ItemList;
class ItemRenderer;
class PrivateModeDisplayer;
class ScrollBar;
class ScrollableArea;
class SmartInputText;
class Sprite;
class SwipeGesture;
class TextField;

/// The content browser: the item categories of its configuration's owner as tabs, the current tab's own categories
/// as rows, each row filled by its provider; a search panel on search tabs, the balances, help and close.
class BrowserBasePopup : public BasePopup {
public:
    static constexpr const char* PARAM_BROWSER_CONFIGURATION = "BrowserConfiguration";
    static constexpr const char* PARAM_INITIAL_CATEGORY_INDEX = "InitialCategoryIndex";
    static constexpr int32_t NO_INITIAL_CATEGORY = -1;
    static constexpr double SCROLL_BAR_MOUSE_WHEEL_MULTIPLIER = 7.5;
    static constexpr int32_t MIN_SEARCH_LENGTH = 3;
    static constexpr double SNAP_DURATION = 250;
    /// A swipe of snap mode goes at least this share of a row's extent; any speed will do.
    static constexpr double SNAP_SWIPE_SHARE = 0.2;
    static constexpr double SNAP_SWIPE_MIN_VELOCITY = 100000;
    static constexpr const char* PRIVATE_MODE_CONTAINER = "private_mode_container";
    static constexpr const char* KEY_TWO_ROWS = "two_rows";
    /// The row containers of collectibles are "collectibles_1" and on; a layout holds at most this many.
    static constexpr const char* KEY_COLLECTIBLES = "collectibles_";
    static constexpr int32_t MAX_COLLECTIBLES_ROWS = 4;
    /// The backdrop and the band of tabs, which reach to the stage's edges on a stage wider than the browser.
    static constexpr const char* BACKDROP = "browser_backdrop";
    static constexpr const char* TOP_BAND = "browser_top_band";

    BrowserBasePopup();

    /// Opens a browser on layer 0, with the browser's own transition when none is given.
    static void OpenWith(const Ref<BrowserConfiguration>& configuration, int32_t initialCategory = NO_INITIAL_CATEGORY,
                         const ClassOf<BasePopupTransition>& transition = ClassOf<BasePopupTransition>());
    /// Closes every open browser.
    static void CloseAll();
    /// Closes the browsers of a player's content, the last opened first; true when one was closed.
    static bool CloseRelatedToUsers();
    static bool CloseRelatedTo(const std::string& profileId);

    std::optional<std::string> resourceId() const override;
    std::vector<std::string> dynamicDependencies() const override;
    std::string popupName() const override;
    bool occludesScene() const override { return true; }
    /// The browser stands below the activity bar while the bar is shown, and takes the whole stage without it.
    bool isFullScreen() const override;
    bool closeAfterBlockerClick() const override { return false; }

    const Ref<BrowserConfiguration>& configuration() const { return mConfiguration; }
    bool IsRelatedTo(const std::string& profileId) const;
    Ref<BrowserCategoryDisplayer> GetCategoryDisplayer(int32_t index) const;
    const std::vector<Ref<BrowserCategoryDisplayer>>& activeRenderers() const { return mActiveRenderers; }
    const Ref<BrowserSearchCategoryDisplayer>& searchDisplayer() const { return mSearchDisplayer; }
    void OpenTabExternally(int32_t index);
    void OpenTabWithCategory(const Ref<CategoryCatalogItemValueObject>& category);
    /// A row's cell was tapped: the item is used, bought, opened or its shortcut run.
    virtual void OnItemChosen(const Value& data);
    /// Starts a search with the input's text.
    void StartSearch();
    double maximumScroll() const { return mMaximumScroll; }
    int32_t currentItemIndex() const { return mCurrentItemIndex; }
    /// The switch between public and private play, when the layout has its place.
    const Ref<PrivateModeDisplayer>& privateMode() const { return mPrivateMode; }

    Ref<ItemList> pTabList;
    Ref<CategoryCatalogItemValueObject> pLastCategory;

    void Enter() override;

protected:
    void RegisterDisplayerForCategory(const std::string& kind, const std::string& categoryId);
    std::string GetDisplayerTypeForCategory(const std::string& categoryId) const;
    void TweenToDir(int32_t direction);
    int32_t AddToIndex(int32_t direction) const;
    void CreateCategoryRenderers();
    void OnTopTapClicked(const Ref<ItemRenderer>& renderer);

    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    Ref<BrowserCategoryDisplayer> makeRowDisplayer(const std::string& key);
    void releaseActiveRows();
    void growOverTheActivityBar();
    void coverTheStageWidth();
    void layoutRows();
    void placeRowList(double position);
    void setUpSnapping(bool horizontal);
    void onSnapSwipe(const Ref<Gesture>& gesture, const GestureState& state, const GestureState& old);
    void onScrolled(double scroll);
    void onScrollBar(double fraction);
    void onForceRefresh();
    void onCurrencyChanged();
    void onClose(const Ref<BaseButton>& button);
    void onHelp(const Ref<BaseButton>& button);
    void onSearchButton(const Ref<BaseButton>& button);
    void onSearchAction(Ref<SmartInputText> input);
    void onClearSearch(const Ref<BaseButton>& button);
    void onRecentSearch(const Ref<ItemRenderer>& renderer);
    std::vector<Ref<BrowserTopCategoryItemRenderer>> visibleTabs() const;
    Ref<CategoryCatalogItemValueObject> firstRowOf(const Ref<CategoryCatalogItemValueObject>& tab) const;
    void updateSnapTween(double deltaTime);

    Ref<BrowserConfiguration> mConfiguration;
    std::vector<Ref<CategoryCatalogItemValueObject>> mCurrentCategories;
    std::vector<Ref<BrowserCategoryDisplayer>> mActiveRenderers;
    std::map<std::string, std::vector<Ref<BrowserCategoryDisplayer>>, std::less<>> mAvailableRenderersPerType;
    std::map<std::string, std::string, std::less<>> mDisplayerTypePerCategory;
    Ref<BrowserSearchCategoryDisplayer> mSearchDisplayer;
    std::optional<std::string> mLastSearch;
    double mMaximumScroll = 0;
    Ref<ScrollableArea> mScrollArea;
    int32_t mCurrentItemIndex = 0;
    bool mSnapping = false;
    double mSnapFrom = 0;
    double mSnapTo = 0;
    double mSnapElapsed = 0;
    std::vector<Ref<SwipeGesture>> mSnapSwipes;
    Ref<PrivateModeDisplayer> mPrivateMode;

    Ref<DisplayObject> mTabContainer;
    Ref<BrowserDynamicView> mBaseUi;
    Ref<DisplayObject> mBottomBackground;
    Ref<ScrollBar> mScrollBar;
    Ref<DisplayObject> mCurrencyButton;
    Ref<TextField> mSoftText;
    Ref<TextField> mHardText;
    Ref<DisplayObject> mSearchPanel;
    Ref<SmartInputText> mSearchInput;
    Ref<TextField> mSearchEmptyText;
    Ref<DisplayObject> mRecentPanel;
    Ref<ItemList> mRecentList;
    Ref<Sprite> mRowClip;
    Ref<DisplayObjectList> mRowList;
    Ref<CustomSignal<>> mRefreshSignal;
};

}  // namespace tl
