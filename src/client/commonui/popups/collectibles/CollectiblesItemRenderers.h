#pragma once

#include <optional>
#include <string>

#include "client/commonui/itemlist/LayoutItemRenderer.h"

namespace tl {

class BaseButton;
class CollectibleCatalogItemValueObject;
class CollectiblesPopup;
class CraftingRecipeCatalogItemValueObject;
class LazyDynamicImage;
class MiningUpgradesCatalogItemValueObject;
class TextField;

/// A kind of collectible on the redeem tab: its picture, how much of a batch the player holds, the material that a
/// batch becomes and the button that trades a batch.
class CollectiblesItemRenderer final : public LayoutItemRenderer<CollectiblesItemRenderer> {
public:
    static constexpr const char* LAYOUT = "collectibles_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "CollectiblesItemRenderer";
    static constexpr const char* REDEEM_BUTTON = "redeem_item_button";

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void onRedeem(const Ref<BaseButton>& button);
    /// The list makes its cells when it lays them out, so a cell finds the screen it stands in when it is pressed.
    Ref<CollectiblesPopup> owningPopup() const;

    Ref<CollectibleCatalogItemValueObject> mCollectible;
    Ref<BaseButton> mRedeemButton;
};

/// A crafting material that the player holds: its picture and the amount.
class CraftingMaterialItemRenderer final : public LayoutItemRenderer<CraftingMaterialItemRenderer> {
public:
    static constexpr const char* LAYOUT = "crafting_material_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "CraftingMaterialItemRenderer";

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
};

/// A recipe on the crafting and tools tabs: what it makes and how many, its ingredients with the amounts held, and
/// the button that opens the crafting confirmation.
class CraftingItemRenderer final : public LayoutItemRenderer<CraftingItemRenderer> {
public:
    static constexpr const char* LAYOUT = "crafting_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "CraftingItemRenderer";
    static constexpr const char* CRAFT_BUTTON = "craft_item_button";
    /// The cell has room for this many ingredients.
    static constexpr int32_t INGREDIENT_SLOTS = 4;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnInnerTap() override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void showIngredients();
    void onCraft(const Ref<BaseButton>& button);

    Ref<CraftingRecipeCatalogItemValueObject> mRecipe;
    Ref<BaseButton> mCraftButton;
};

/// One step of the bot's laser or storage on the upgrades tab: its picture, what it gives, and whether it is in use,
/// behind, the next for sale (with its price) or still out of reach.
class UpgradingItemRenderer final : public LayoutItemRenderer<UpgradingItemRenderer> {
public:
    static constexpr const char* LAYOUT = "upgrading_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "UpgradingItemRenderer";

    /// Where a step stands for the player's bot in this round.
    enum class StepState { InUse, Passed, Next, LockedByDepth, Later };
    static StepState StateOf(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnInnerTap() override;
    void OnClean() override;
    void OnInnerDispose() override;

private:
    void showState(StepState state);

    Ref<MiningUpgradesCatalogItemValueObject> mUpgrade;
};

}  // namespace tl
