#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "base/Value.h"
#include "client/game/components/objects/IUpdateable.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class ItemListDynamicSizeHelper;
class ItemListInfo;
class ItemListItemInfo;
class ItemListScrollProvider;
class ItemRenderer;
class Quad;
class Sprite;

/// A virtualised list or grid of data objects in a clipped rectangle: a fixed set of cells, made once, is bound
/// only to the records that the scroll position needs and recycled as the player scrolls. Items lie in lines along
/// the scroll axis (columns for a horizontal list, rows for a vertical one); scrolling is the scroll provider's.
class ItemList final : public IDisposable, public IUpdateable {
public:
    using RendererClass = ClassOf<Object>;
    using ItemClick = Callback<void(const Ref<ItemRenderer>&)>;

    /// Lengths are pixels, already scaled by the layout.
    ItemList(const Ref<Sprite>& container, const RendererClass& rendererClass, double padding, double topPadding,
             double leftPadding, double width = -1, double height = -1, bool horizontal = true,
             bool forcePageFill = false, bool snapToPage = false, bool circularPaging = false,
             bool enableDesktopScroll = true);
    ~ItemList() override;
    void OnConstructed() override;

    /// The visible rectangle in pixels; -1 when not given.
    int32_t pContainerWidth = -1;
    int32_t pContainerHeight = -1;
    std::string name;
    /// Forced size, stored for the layout reader; -1 when not forced.
    double forceWidth = -1;
    double forceHeight = -1;

    // Data.
    /// Replaces the data (a list value; null gives an empty list), pads the last page and goes to `page` at once.
    void FillWithData(const Value& items, int32_t page = 0);
    void Clean();
    void InsertItem(const Value& item);
    /// Appended when `index` equals the count; a negative index counts from the end.
    void InsertItemAt(const Value& item, int32_t index);
    void InsertItems(const Value& items);
    void UnshiftItem(const Value& item);
    /// Puts each element at the front in turn (so they end up reversed), keeping the view on the same items.
    void UnshiftItems(const Value& items);
    /// Removes a record of this list, or the first record whose data is the given object or equal plain value.
    void RemoveItem(const Value& item);
    void RemoveItemInfo(const Ref<ItemListItemInfo>& record);
    void RemoveItems(const std::vector<Ref<ItemListItemInfo>>& records);
    void RemoveByIndex(int32_t index);
    /// Re-binds every visible cell to its record, so that changed data objects show their new state.
    void RefreshCurrentData();

    // Lookups.
    const std::vector<Ref<ItemListItemInfo>>& data() const { return mData; }
    Ref<ItemListItemInfo> GetItemInfoByIndex(int32_t index) const;
    Ref<ItemListItemInfo> GetLatestItemInfo() const;
    Ref<ItemListItemInfo> GetItemInfoByData(const Value& item) const;
    const std::vector<Ref<ItemRenderer>>& visibleItems() const { return mVisibleRenderers; }
    const std::vector<Ref<ItemRenderer>>& availableItems() const { return mAvailableRenderers; }
    Ref<ItemRenderer> GetItemRendererByData(const Value& item) const;
    Ref<ItemRenderer> GetItemRendererByIndex(int32_t index) const;
    Ref<ItemListItemInfo> GetFirstVisibleItem() const;
    /// Whether a visible cell shows the record's data and overlaps the clip window along the scroll axis.
    bool IsItemVisible(const Ref<ItemListItemInfo>& record) const;

    // Paging and scrolling, through the scroll provider.
    void GoToPage(int32_t page, bool immediate = false);
    void NextPage();
    void PrevPage();
    void NextRowOrColumn();
    void PrevRowOrColumn();
    bool HasNextPage() const;
    bool HasPrevPage() const;
    void SetScrollPercent(double value, bool fingerLifted = false);
    /// Whether the content may be pulled beyond its ends and spring back.
    void setAllowOverFlow(bool value);
    void GoToItemPage(const Ref<ItemListItemInfo>& record, bool immediate = false);
    void GoToItem(const Ref<ItemListItemInfo>& record, bool immediate = false);
    const Ref<ItemListScrollProvider>& scrollProvider() const { return mScrollProvider; }
    /// The sizes of cells that differ in length; null for a list of equal cells.
    const Ref<ItemListDynamicSizeHelper>& dynamicSizeHelper() const { return mDynamicSizeHelper; }
    int32_t maxScroll() const;
    int32_t currentPage() const;
    int32_t pages() const;
    int32_t itemsPerPage() const;
    int32_t itemsPerColumn() const;
    int32_t itemsPerRow() const;
    int32_t activeColumns() const;
    int32_t activeRows() const;
    double itemWidth() const { return mItemWidth; }
    double itemHeight() const { return mItemHeight; }
    int32_t itemPadding() const;
    int32_t listTopPadding() const;
    int32_t listLeftPadding() const;
    bool horizontal() const { return mHorizontalScroll; }
    const Ref<ItemListInfo>& info() const { return mInfo; }

    // Presentation.
    void setX(double value);
    void setY(double value);
    void setVisible(bool value);
    /// The container's bounds in its parent's space without the touch area; one shared rectangle, overwritten by
    /// the next call.
    const Rectangle& bounds();
    const Rectangle& rawBounds();
    const Ref<Sprite>& container() const { return mContainer; }
    void DisableClipRect();
    void setOnItemClick(const ItemClick& callback);
    const Ref<CustomSignal<>>& onVisibleListChanged();
    bool hasExtraData(std::string_view key) const;
    Value getExtraData(std::string_view key) const;
    void setExtraData(std::string_view key, const Value& value);

    /// The scroll provider's step, then the visible cells' when they ask for it.
    void Update(double time, double deltaTime) override;
    void Dispose() override;
    /// Recomputes the visible range and rebinds cells; `force` places them even when the range is unchanged.
    void UpdateVisibleItems(bool force = false);

private:
    void buildRenderers();
    void fillPaging();
    void createScrollProvider(bool snapToPage, bool enableDesktopScroll);
    Ref<ItemRenderer> makeRenderer() const;
    Ref<ItemListItemInfo> makeRecord(const Value& data) const;
    void releaseAllRecords();
    void reindex();
    void resetLastRange();
    void afterDataChange(bool force);
    void placeItems();
    void moveWindow();
    void onScrollChanged(double scroll);
    void onScrollStarted();
    void releaseRenderer(const Ref<ItemRenderer>& renderer);
    /// Frees the visible cell bound to a record that leaves the list.
    void unbindRecord(const ItemListItemInfo& record);
    void bindRenderer(const Ref<ItemListItemInfo>& record);
    bool hasRecordInView(const ItemListItemInfo& record) const;
    int32_t findRecordIndex(const Value& item) const;
    static bool SameData(const Value& a, const Value& b);
    const Rectangle& boundsWithoutTouchArea(bool raw);

    Ref<Sprite> mContainer;
    double mOriginX = 0;
    double mOriginY = 0;
    bool mHorizontalScroll = true;
    bool mForcePageFill = false;
    bool mSnapToPage = false;
    bool mCircularPaging = false;
    bool mEnableDesktopScroll = true;
    int32_t mPadding = 0;
    int32_t mTopPadding = 0;
    int32_t mLeftPadding = 0;
    RendererClass mRendererClass;
    double mItemWidth = 0;
    double mItemHeight = 0;
    bool mUpdateableRenderers = false;
    Ref<ItemListInfo> mInfo;
    int32_t mRendererCount = 0;
    std::vector<Ref<ItemListItemInfo>> mData;
    std::vector<Ref<ItemRenderer>> mVisibleRenderers;
    std::vector<Ref<ItemRenderer>> mAvailableRenderers;
    // Working lists of the range update, kept so that scrolling allocates nothing.
    std::vector<Ref<ItemRenderer>> mLeavingRenderers;
    std::vector<Ref<ItemListItemInfo>> mArrivingRecords;
    int32_t mLastStart = -1;
    int32_t mLastEnd = -1;
    Ref<Quad> mTouchArea;
    Ref<ItemListDynamicSizeHelper> mDynamicSizeHelper;
    Ref<ItemListScrollProvider> mScrollProvider;
    Value mExtraData;
    Ref<CustomSignal<>> mVisibleListChanged;
    ItemClick mItemClick;
    Rectangle mBoundsHelper;
    bool mDisposed = false;
};

}  // namespace tl
