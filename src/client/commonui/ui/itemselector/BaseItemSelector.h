#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/ClassOf.h"
#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class BaseItemSelectorItemData;
class BaseItemSelectorItemRenderer;
class ChunkManager;
class ItemList;
class ItemListItemInfo;
class NotificationIcon;
class Scale9Image;

/// The row of entries through which the player picks what an editor builds with. At most one entry is selected;
/// an entry pairs an item with a colour list, so one block can sit in the bar in several colours. The owner calls
/// `InitManually` once; the start-up fill takes the saved entries, else the defaults, then a preselected item.
class BaseItemSelector : public DynamicSprite {
public:
    /// The floor of the cap on default entries.
    static constexpr int32_t MIN_AMOUNT_OF_ITEMS = 7;

    BaseItemSelector();
    bool autoInit() const override { return false; }

    Ref<ItemList> pItemList;
    Ref<Scale9Image> pBackground;
    Ref<BaseButton> pShopButton;
    Ref<NotificationIcon> pShopButtonNotificationIcon;
    /// Sent with the tapped renderer, after the renderer's own part of the tap.
    Ref<CustomSignal<const Ref<BaseItemSelectorItemRenderer>&>> pItemClick;
    Ref<CustomSignal<>> pItemSelectedChanged;

    /// Selects an equal entry already in the bar, or adds the entry (in front, or at `index`) and selects it.
    /// Answers the renderer now showing it, or null when none does (off screen, or selected already).
    virtual Ref<BaseItemSelectorItemRenderer> AddOrSelect(const Ref<BaseItemSelectorItemData>& entry,
                                                          bool select = true, bool fakeTap = true, int32_t index = -1,
                                                          bool shouldHighlight = true);
    /// Puts the entry in the place of the selected one and selects it.
    void OverwriteCurrentWith(const Ref<BaseItemSelectorItemData>& entry);
    /// The first entry in bar order whose item is of the class, or null.
    Ref<BaseItemSelectorItemData> GetItemDataByContent(const ClassOf<Object>& clazz) const;
    const Ref<BaseItemSelectorItemData>& selectedItem() const { return mSelected; }
    /// The selected entry's first colour, or -1.
    int64_t currentColor() const;
    /// Binds every visible renderer again, so counters and previews follow the world.
    void Refresh();
    void setNotificationVisible(bool visible);
    /// The entries in bar order.
    std::vector<Ref<BaseItemSelectorItemData>> entries() const;
    /// The entry's renderer when one shows it within the list's clipping, else null.
    Ref<BaseItemSelectorItemRenderer> VisibleRendererOf(const Ref<BaseItemSelectorItemData>& entry) const;
    bool Contains(const Ref<BaseItemSelectorItemData>& entry) const;
    void RemoveEntry(const Ref<BaseItemSelectorItemData>& entry);

    /// The stored form of the content's bar, made from its game object and voxels.
    Bytes ToByteArray(const Ref<Object>& gameObject, const Ref<ChunkManager>& chunkManager) const;
    /// The entries that stored bytes hold, or null.
    static std::optional<std::vector<Ref<BaseItemSelectorItemData>>> FromByteArray(const Bytes& bytes);

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// The entries restored for the content being edited; none gives the defaults.
    virtual std::optional<std::vector<Ref<BaseItemSelectorItemData>>> savedValues() const { return std::nullopt; }
    /// Items for a bar without saved entries.
    virtual std::vector<Ref<Object>> defaultValues() const { return {}; }
    /// Whether the session's preselected item may enter.
    virtual bool IsValidForSelector(const Ref<Object>& /*item*/) const { return false; }
    /// Where a new entry goes: in front of all.
    virtual void InsertItem(const Ref<BaseItemSelectorItemData>& entry);
    virtual void OnVisibleItemsChanged() {}
    /// The cell class of the list.
    virtual ClassOf<Object> rendererClass() const;

    int32_t IndexOf(const Ref<BaseItemSelectorItemData>& entry) const;
    void ScrollToIndex(int32_t index, bool animated);

private:
    void startUpFill();
    void onListTap(const Ref<ItemRenderer>& renderer);
    void applyBundleRule(const Ref<BaseItemSelectorItemData>& entry);
    Ref<ItemListItemInfo> recordOf(const Ref<BaseItemSelectorItemData>& entry) const;

    Ref<BaseItemSelectorItemData> mSelected;
};

}  // namespace tl
