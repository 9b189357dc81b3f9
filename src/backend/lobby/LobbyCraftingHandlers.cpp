/*
 * Turns held materials into a recipe's reward, and held collectibles into one unit of a crafting
 * material. Both handlers look the catalogue row up by the unique id "u", run their checks, and
 * only then take the cost and give the reward, so a refusal leaves the holdings as they were.
 * Balances and holdings change through LobbyShopHandlers, which takes ingredients as pairs of id
 * and amount. A recipe that may be crafted once is remembered as a holding under the recipe's own
 * id.
 */
#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

constexpr const char* RECIPES = "craftingRecipes";
constexpr const char* MATERIALS = "craftingMaterials";
constexpr const char* COLLECTIBLES = "collectibles";
constexpr const char* REWARD_CONTENT = "Content";
constexpr const char* REWARD_RANDOM = "Random";
constexpr const char* REWARD_CURRENCY = "Currency";
constexpr const char* RECIPE_FOR_VIP_ONLY = "VIP_ONLY";
constexpr const char* LEVEL_RULE = "level";
// Slots count from 1, and the key puts a literal 0 before the number: slot 4 reads
// "Ingredient_04_Type", while a slot 10 would read "Ingredient_010_Type".
constexpr int32_t INGREDIENT_SLOTS = 4;
constexpr int32_t CRAFTED_MARK = 1;
constexpr int32_t REDEEMED_AMOUNT = 1;

// The catalogue of each content type that rewards name.
struct ContentCatalogue {
    const char* contentType;
    const char* catalogue;
};
constexpr ContentCatalogue CONTENT_CATALOGUES[] = {
    {"Block", "gameBlocks"},          {"Body", "carBodies"},
    {"Weapon", "carWeapons"},         {"BodySkin", "carBodySkins"},
    {"WeaponSkin", "carWeaponSkins"}, {"Skydome", "worldSkydomes"},
    {"Landscape", "worldLandscapes"}, {"WorldItem", "worldItems"},
    {"ZozozaVadm", "zozozaVadms"},    {"CraftingMaterial", MATERIALS},
    {"Collectible", COLLECTIBLES},    {"PetAccessory", "petAccessories"},
};

// Slots are independent: one without a type or with an amount of 0 or less is skipped, and later
// slots still count. The same type in two slots stays two entries, and a recipe without
// ingredients gives an empty list.
LobbyShopHandlers::Amounts IngredientsOf(const CatalogPrice& recipe) {
    LobbyShopHandlers::Amounts ingredients;
    for (int32_t slot = 1; slot <= INGREDIENT_SLOTS; ++slot) {
        const std::string prefix = "Ingredient_0" + std::to_string(slot);
        const std::string type = recipe.text(prefix + "_Type");
        const int32_t amount = static_cast<int32_t>(recipe.number(prefix + "_Amount"));
        if (!type.empty() && amount > 0) {
            ingredients.emplace_back(type, amount);
        }
    }
    return ingredients;
}

// The recipe's own rules: its VIP filter and its level rule.
bool MayCraft(const LobbyRequest& request, const CatalogPrice& recipe) {
    const bool vip = !request.claims.vipTier.empty();
    const std::string filter = recipe.text("VipFilter");
    if (filter == RECIPE_FOR_VIP_ONLY && !vip) {
        return false;
    }
    // Only the level rule is judged here; other rule names pass unread. The value is the lowest
    // level that passes, so a rule of 5 refuses level 4 and admits level 5.
    for (const auto& [rule, value] : CatalogPrices::ParseCost(recipe.text("BuyRules"))) {
        if (rule == LEVEL_RULE && request.account.level < value) {
            return false;
        }
    }
    return true;
}

// A purchasable item of the content type's catalogue, at random; empty when there is none.
std::string RandomContentOf(const LobbyRequest& request, const CatalogPrice& recipe) {
    const std::vector<std::string> ids =
        request.prices.PurchasableIds(std::string(LobbyCatalogueOfContentType(recipe.text("ContentType"))));
    if (ids.empty()) {
        return {};
    }
    // The early return above keeps an empty list from reaching the index draw.
    return ids[RandomCustom::Index(ids.size())];
}

// The two arrays run in parallel, one element each, so the amount in "rca" belongs to the id at
// the same place in "rci".
void ReplyContentReward(LobbyRequest& request, const std::string& id, int32_t amount) {
    WireObject reply;
    reply.putArray("rci", {WireValue::Text(id)});
    reply.putArray("rca", {WireValue::Int(amount)});
    reply.putText("mri", id);
    request.Reply(std::move(reply));
}

}  // namespace

// Matches the name exactly, case included. The view returned points at string constants, so it
// stays valid for the whole run.
std::string_view LobbyCatalogueOfContentType(const std::string& contentType) {
    for (const ContentCatalogue& entry : CONTENT_CATALOGUES) {
        if (contentType == entry.contentType) {
            return entry.catalogue;
        }
    }
    return {};
}

void LobbyCraftingHandlers::CraftItem(LobbyRequest& request) {
    std::optional<std::pair<std::string, const CatalogPrice*>> found =
        request.prices.FindByUniqueId(RECIPES, request.params.getInt("u"));
    const AccountRow& account = request.account;
    // The lookup result is tested first because the later conditions dereference it.
    if (!found || !found->second->purchasable || !MayCraft(request, *found->second)) {
        LogInfo("lobby: actor {} may not craft recipe {}", account.actorId, request.params.getInt("u"));
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const std::string& recipeId = found->first;
    const CatalogPrice& recipe = *found->second;
    const bool repeatable = recipe.number("Repeatable") != 0;
    const LobbyShopHandlers::Amounts ingredients = IngredientsOf(recipe);
    // The recipe's own id in the inventory is the mark that an earlier craft left, so a one-time
    // recipe is refused from then on.
    if ((!repeatable && request.store.InventoryAmount(account.actorId, recipeId) > 0) ||
        !LobbyShopHandlers::CanAfford(request, ingredients)) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    const std::string rewardType = recipe.text("RewardType");
    // A negative amount is raised to 0, so a grant cannot turn into a deduction.
    const int32_t amount = std::max(static_cast<int32_t>(recipe.number("Amount")), 0);
    // The random item is drawn before payment, so a content type with nothing to give is refused
    // without costing the materials.
    const std::string contentId =
        rewardType == REWARD_RANDOM ? RandomContentOf(request, recipe) : recipe.text("ContentId");
    if ((rewardType != REWARD_CONTENT && rewardType != REWARD_RANDOM && rewardType != REWARD_CURRENCY) ||
        contentId.empty()) {
        request.Fail(LobbyService::ERROR_INVALID_PARAMETERS);
        return;
    }
    // Nothing below this step refuses the request; a new check belongs above it, or a player could
    // pay and receive nothing.
    LobbyShopHandlers::Pay(request, ingredients);
    if (!repeatable) {
        LobbyShopHandlers::Grant(request, recipeId, CRAFTED_MARK);
    }
    LobbyShopHandlers::Grant(request, contentId, amount);
    // For a currency, "rca" is a plain number and not an array as in the content reply. The push
    // follows with the balances as they stand after both the payment and the grant.
    if (rewardType == REWARD_CURRENCY) {
        WireObject reply;
        reply.putInt("rca", amount);
        request.Reply(std::move(reply));
        request.PushToCaller("uvm", LobbyShopHandlers::UserValues(request.account));
        return;
    }
    ReplyContentReward(request, contentId, amount);
}

void LobbyCraftingHandlers::RedeemCollectibles(LobbyRequest& request) {
    std::optional<std::pair<std::string, const CatalogPrice*>> found =
        request.prices.FindByUniqueId(COLLECTIBLES, request.params.getInt("u"));
    // Refusals in this handler end without a reply or a failure, unlike those of CraftItem.
    if (!found || found->second->number("Redeemable") == 0) {
        return;
    }
    const CatalogPrice& collectible = *found->second;
    const std::string material = collectible.text("RedeemReward");
    // At least one collectible is taken: a minimum of 0 costs 1, a minimum of 5 costs 5, and
    // either way a single unit of the material is given.
    const LobbyShopHandlers::Amounts cost = {
        {found->first, std::max(static_cast<int32_t>(collectible.number("MinRedeemAmount")), 1)}};
    // The reward must exist in the materials catalogue before anything is taken, so a collectible
    // that names no known material costs nothing.
    if (request.prices.Catalogue(MATERIALS).count(material) == 0 || !LobbyShopHandlers::CanAfford(request, cost)) {
        LogInfo("lobby: actor {} cannot redeem {}", request.account.actorId, found->first);
        return;
    }
    LobbyShopHandlers::Pay(request, cost);
    LobbyShopHandlers::Grant(request, material, REDEEMED_AMOUNT);
}

}  // namespace tl::backend
