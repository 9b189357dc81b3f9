#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"

namespace tl {

class BaseCatalogItemValueObject;
class CategoryCatalogItemValueObject;
class DynamicImage;
class ItemList;
class TextField;
class ZozozaVadmCatalogItemValueObject;

/// One category tab of the social items page: its icon and name, highlighted while chosen.
class ZozozaVadmsCategoryItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "social_items_category_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ZozozaVadmsCategoryItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    void SetSelected(bool selected);
    Ref<CategoryCatalogItemValueObject> category() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    bool mSelected = false;
};

/// One social item of the page: its picture and name, how many the player holds or what it costs, and while the
/// item's effect on the player runs, the time it still has.
class ZozozaVadmsItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "social_items_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "ZozozaVadmsItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    Ref<ZozozaVadmCatalogItemValueObject> item() const;
    /// Shows the cooldown of the player's running use again from now.
    void ResetCooldown();

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnUpdate(double time, double deltaTime) override;

private:
    void showCooldown();
};

/// The social items page of the social actions panel: category tabs above the social items that the game mode
/// allows, those the player holds first. A tap uses a held item, explains a level lock or offers to buy it.
class ZozozaVadmsBarDisplayer final : public BaseContainerDisplayer {
public:
    static constexpr const char* CONTAINER = "social_items_container";
    static constexpr const char* INVENTORY_OWNER = "social_items_inventory";
    static constexpr const char* TAG_ALL = "all";
    /// The player's activity while the page shows.
    static constexpr int32_t ACTIVITY_SOCIAL_ITEMS = 316;

    explicit ZozozaVadmsBarDisplayer(const Ref<PlovetteJSONSprite>& panel);

    void Show() override;
    void Hide() override;
    void ResetCooldownFor(const Ref<BaseCatalogItemValueObject>& item);
    void SelectCategory(const Ref<CategoryCatalogItemValueObject>& category);

    const Ref<CategoryCatalogItemValueObject>& selectedCategory() const { return mSelected; }
    const std::vector<Ref<CategoryCatalogItemValueObject>>& categories() const { return mCategories; }
    /// The items shown, in their order.
    const std::vector<Ref<ZozozaVadmCatalogItemValueObject>>& items() const { return mItems; }

protected:
    void FillData() override;
    void OnDispose() override;

private:
    void onCategoryTap(const Ref<ItemRenderer>& renderer);
    void onItemTap(const Ref<ItemRenderer>& renderer);
    void onInventoryChanged(const std::optional<std::string>& id);
    void fillItems();
    static int32_t CurrentGameMode();

    Ref<ItemList> mTabs;
    Ref<ItemList> mList;
    std::vector<Ref<CategoryCatalogItemValueObject>> mCategories;
    std::vector<Ref<ZozozaVadmCatalogItemValueObject>> mItems;
    Ref<CategoryCatalogItemValueObject> mSelected;
    Weak<ZozozaVadmsCategoryItemRenderer> mSelectedTab;
    bool mListening = false;
};

}  // namespace tl
