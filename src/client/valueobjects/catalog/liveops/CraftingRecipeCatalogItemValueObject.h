#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class BaseRequirement;

/// A crafting recipe: ingredients in; a catalogue item, an amount of currency or a random item out.
class CraftingRecipeCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view REWARD_TYPE_CONTENT = "Content";
    static constexpr std::string_view REWARD_TYPE_RANDOM = "Random";
    static constexpr std::string_view REWARD_TYPE_CURRENCY = "Currency";
    static constexpr int32_t INGREDIENT_SLOTS = 4;

    void LoadFromObject(const Value& object) override;
    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
    Ref<GameAction> GetBuyAction() const override;
    std::string GetVipOnlyLocale() const override { return "KT_VIP_CAN_CRAFT_RECIPES"; }
    std::string GetGoToShopLocale() const override { return "KT_GO_TO_CRAFTING"; }
    /// The produced content's preview, or the random reward's picture of its space; "_silhouette" appended once the
    /// recipe is held or while it is locked.
    std::string ViewId() const override;
    std::string OnGetPreviewViewId() override { return ViewId(); }
    /// The produced content's big preview, with the recipe's promotion prefix.
    std::string GetBigPreviewViewId() override;

    /// The ingredients by inventory id, built from the four slots on first use and kept for the item's life.
    const Ref<KeyValueCollection>& Ingredients();
    /// The type and amount of the first ingredient; none and 0 without ingredients.
    std::optional<std::string> GetIngredientType();
    int32_t GetIngredientValue();
    /// Whether the player holds every ingredient amount; true without ingredients.
    bool IsReadyForCrafting();

    /// Text id of the produced content; for a currency recipe "soft" or "hard".
    std::string ContentId;
    /// The item space of that content.
    CatalogSpace* ContentCatalogSpace = nullptr;
    std::optional<std::string> RewardType;
    bool Repeatable = false;
    int32_t Amount = 0;
    /// Whether the player must or must not be VIP; null without a filter.
    Ref<BaseRequirement> VipFilter;
    /// The game modes the recipe is offered in; 8 is the mine.
    std::vector<int32_t> GameModes;

private:
    struct IngredientSlot {
        std::optional<std::string> type;
        int32_t amount = 0;
    };

    IngredientSlot mSlots[INGREDIENT_SLOTS];
    Ref<KeyValueCollection> mIngredients;
};

}  // namespace tl
