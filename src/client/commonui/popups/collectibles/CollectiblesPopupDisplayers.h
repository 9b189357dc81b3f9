#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/commonui/ui/BaseContainerDisplayer.h"

namespace tl {

class BaseCatalogItemValueObject;
class CollectibleCatalogItemValueObject;
class CollectorMachineView;
class ItemList;
class PlovetteJSONSprite;
class TextField;

/// A tab of the collectibles popup that lists catalogue items: it fills its lists when first shown, and while it is
/// shown it follows the player's holdings, refilling once a frame at most after they changed.
class CollectiblesPopupListDisplayer : public BaseContainerDisplayer {
public:
    void Show() override;
    void Hide() override;
    void Update(double time, double deltaTime) override;

protected:
    CollectiblesPopupListDisplayer(std::string_view containerName, const Ref<PlovetteJSONSprite>& popup);

    /// Fills the tab's lists from the catalogues and the player's holdings.
    virtual void Refresh() = 0;
    void FillData() override { Refresh(); }
    void OnDispose() override;

    /// Shows `items` in `list`: the cells are only re-bound when the same items are listed again, so that the
    /// page stays where the player left it.
    static void ShowItems(const Ref<ItemList>& list, const std::vector<Ref<BaseCatalogItemValueObject>>& items);
    /// Shows the legend of an empty tab exactly when `empty`.
    void ShowEmptyLegend(bool empty);

    Ref<PlovetteJSONSprite> mPopup;

private:
    void listen(bool value);
    void onInventoryChanged(const std::optional<std::string>& id);
    void onCurrencyChanged(int32_t oldValue, int32_t newValue);

    std::string mEmptyLegend;
    bool mListening = false;
    bool mDirty = false;
};

/// The redeem tab: each kind of collectible that can be traded, with how many of a batch the player holds and the
/// crafting material a batch becomes, and below them the materials held.
class CollectiblesPopupRedeemDisplayer final : public CollectiblesPopupListDisplayer {
public:
    static constexpr const char* CONTAINER = "redeem_container";
    static constexpr const char* LIST = "collectibles_item_list";
    static constexpr const char* MATERIALS_LIST = "crafting_material_item_list";

    static constexpr const char* MACHINE_IMAGE = "collector_machine_render_to_texture";

    explicit CollectiblesPopupRedeemDisplayer(const Ref<PlovetteJSONSprite>& popup);

    /// Readies the collector machine's live view once the popup stands still.
    void SetupCamera();
    /// Trades one batch of the kind, when the player holds a whole batch; false otherwise.
    static bool Redeem(const Ref<CollectibleCatalogItemValueObject>& collectible);
    /// The machine shows a trade that was made.
    void OnTraded();
    /// The kinds listed, in the list's order.
    static std::vector<Ref<BaseCatalogItemValueObject>> RedeemableKinds();
    void Update(double time, double deltaTime) override;

    const Ref<CollectorMachineView>& machineView() const { return mMachine; }

protected:
    void Refresh() override;
    void OnDispose() override;

private:
    Ref<ItemList> mList;
    Ref<ItemList> mMaterials;
    Ref<CollectorMachineView> mMachine;
};

/// The crafting tab: the recipes offered to the player, each with what it makes and its ingredients.
class CollectiblesPopupCraftingDisplayer : public CollectiblesPopupListDisplayer {
public:
    static constexpr const char* CONTAINER = "crafting_container";
    static constexpr const char* LIST = "crafting_item_list";

    explicit CollectiblesPopupCraftingDisplayer(const Ref<PlovetteJSONSprite>& popup);

    /// The recipes listed: those offered to the player, of the mine or of everywhere else.
    static std::vector<Ref<BaseCatalogItemValueObject>> RecipesFor(bool miningRecipes);

protected:
    CollectiblesPopupCraftingDisplayer(std::string_view containerName, std::string_view listName,
                                       const Ref<PlovetteJSONSprite>& popup, bool miningRecipes);
    void Refresh() override;

private:
    Ref<ItemList> mList;
    bool mMiningRecipes;
};

/// The mine's tools tab: the recipes of the mine, crafted for the round with its tokens and crystals.
class CollectiblesPopupToolsDisplayer final : public CollectiblesPopupCraftingDisplayer {
public:
    static constexpr const char* CONTAINER = "tools_container";
    static constexpr const char* LIST = "tools_item_list";

    explicit CollectiblesPopupToolsDisplayer(const Ref<PlovetteJSONSprite>& popup);
};

/// The mine's upgrades tab: the steps of the bot's laser and of its storage, one row each, with the step in use, the
/// next one for sale and those further on.
class CollectiblesPopupUpgradeDisplayer final : public CollectiblesPopupListDisplayer {
public:
    static constexpr const char* CONTAINER = "upgrading_container";
    static constexpr const char* LASER_LIST = "upgrading_item_list_laser";
    static constexpr const char* STORAGE_LIST = "upgrading_item_list_storage";

    explicit CollectiblesPopupUpgradeDisplayer(const Ref<PlovetteJSONSprite>& popup);

    /// The steps of an upgrade type, lowest first.
    static std::vector<Ref<BaseCatalogItemValueObject>> StepsOf(std::string_view upgradeType);

protected:
    void Refresh() override;

private:
    Ref<ItemList> mLaser;
    Ref<ItemList> mStorage;
};

}  // namespace tl
