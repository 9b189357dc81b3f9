#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Value.h"

namespace tl {

class BaseButton;
class BrowserBaseProvider;
class BrowserBasePopup;
class CategoryCatalogItemValueObject;
class DisplayObject;
class DynamicImage;
class ItemList;
class ItemRenderer;
class ScrollBar;
class TextField;

/// One row of the content browser: a title over an item list that its provider fills twelve items a page, asking
/// for the next page when the player reaches the last one. A row that stays empty shows its legend; a row with a
/// scroll bar of its own shows on it how much of the row is in view and where.
class BrowserCategoryDisplayer : public virtual Object {
public:
    static constexpr int32_t ITEMS_PER_PAGE = 12;
    static constexpr const char* TYPE_DEFAULT = "Default";
    static constexpr const char* TYPE_TWO_ROWS = "TwoRows";
    /// A row of a player's collectibles on the wall.
    static constexpr const char* TYPE_COLLECTIBLES = "Collectibles";
    static constexpr const char* EMPTY_LEGEND = "KT_BROWSER_EMPTY";
    /// Pixels within which a row counts as standing at a page's start.
    static constexpr double PAGE_TOLERANCE = 0.5;

    /// The components of one row container of the layout; any but the container and the list may be null.
    struct Components {
        Ref<DisplayObject> container;
        /// The holder of the title's parts; a list of them lays them out again when the title changes.
        Ref<DisplayObject> titleList;
        Ref<TextField> title;
        Ref<DynamicImage> titleIcon;
        Ref<TextField> titleIconText;
        Ref<ItemList> list;
        Ref<BaseButton> leftArrow;
        Ref<BaseButton> rightArrow;
        Ref<ScrollBar> scrollBar;
        Ref<TextField> emptyLegend;
    };

    BrowserCategoryDisplayer(std::string type, Components components);
    void OnConstructed() override;

    const std::string& type() const { return mType; }
    /// Rows that must not start with the create-content tile.
    virtual bool forceNoAppend() const { return false; }
    const Ref<DisplayObject>& container() const { return mComponents.container; }
    const Ref<ItemList>& list() const { return mComponents.list; }
    const Ref<BrowserBaseProvider>& provider() const { return mProvider; }
    const Ref<CategoryCatalogItemValueObject>& category() const { return mCategory; }
    int32_t index() const { return mIndex; }
    void setIndex(int32_t value) { mIndex = value; }
    bool loading() const { return mLoading; }
    /// The row's size along the browser's scrolling direction.
    double extent(bool horizontal) const;
    void setVisible(bool value);

    /// The popup that the row's taps act in.
    Weak<BrowserBasePopup> pPopup;
    /// The legend of an empty row; the common one when none is set.
    std::optional<std::string> pEmptyLegendText;

    /// Shows the row's category and fetches its first page.
    void Attach(const Ref<BrowserBaseProvider>& provider, const Ref<CategoryCatalogItemValueObject>& category,
                const std::optional<std::string>& shortcutTitle, const Value& extraParams = Value());
    /// Lets go of the provider and empties the row.
    void Detach();
    /// Fetches the row again from its first page, when its provider wants it.
    void ForceRefresh();
    virtual void Update(double time, double deltaTime);
    void Dispose();

protected:
    void fetchNextPage();
    void onPage(const Ref<BrowserBaseProvider>& provider, const Value::List& items);
    void onItemClick(const Ref<ItemRenderer>& renderer);
    void onVisibleChanged();
    void onLeft(const Ref<BaseButton>& button);
    void onRight(const Ref<BaseButton>& button);
    void showLegend(bool value);
    void updateArrows();
    void showTitle();
    /// Sizes the row's scroll bar to the cells it holds now.
    void fitScrollBar();
    /// The first page whose start lies at or beyond `scroll`, and the last whose start lies at or before it.
    int32_t firstPageAtOrAfter(double scroll) const;
    int32_t lastPageAtOrBefore(double scroll) const;
    std::string titleText() const;

    std::string mType;
    Components mComponents;
    Ref<BrowserBaseProvider> mProvider;
    Ref<CategoryCatalogItemValueObject> mCategory;
    std::optional<std::string> mShortcutTitle;
    Value mExtraParams;
    Value::List mScratch;
    int32_t mIndex = 0;
    int32_t mSkip = 0;
    bool mLoading = false;
    bool mReceivedAny = false;
};

}  // namespace tl
