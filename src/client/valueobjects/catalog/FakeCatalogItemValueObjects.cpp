/*
 * Supplies catalogue items that are built in code rather than read from catalogue rows. The
 * constructors fill the base fields, and overrides tell which catalogue space and buy type some of
 * them belong to. Several values live in function-level statics shared by the whole program: the
 * ticket cost, the last used fog and water colours, the gradient buffer and the gate keys. The
 * extra photos and floor colour items read `CatalogsModel::pGameParameters` while they are
 * constructed, so the game parameters must exist before either is made.
 */
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/services/BuyType.h"
#include "client/social/Friend.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

namespace {

constexpr std::string_view EXTRA_PHOTOS_CURRENCY = "hard";

// The membership tiers that count as VIP.
constexpr std::array<std::string_view, 5> VIP_TIERS = {"VIP", "Star VIP", "Elite VIP", "Super VIP", "Lite VIP"};

// Gate keys cycle through these tints, so that neighbouring key ids look different.
constexpr std::array<uint32_t, 6> GATE_KEY_COLORS = {0xE8412E, 0x2E86E8, 0xF5C431, 0x3CC35A, 0x9B5DE5, 0xFF8A30};

// Background colours are a pair with the top colour first; `VipBackground` keeps the same order.
std::vector<uint32_t> NormalBackground() {
    return {FakeBackgroundColorsCatalogItemValueObject::NORMAL_TOP,
            FakeBackgroundColorsCatalogItemValueObject::NORMAL_BOTTOM};
}

std::vector<uint32_t> VipBackground() {
    return {FakeBackgroundColorsCatalogItemValueObject::VIP_TOP,
            FakeBackgroundColorsCatalogItemValueObject::VIP_BOTTOM};
}

}  // namespace

FakeCurrencyCatalogItemValueObject::FakeCurrencyCatalogItemValueObject(std::string id, int32_t amount)
    : Amount(amount) {
    Id = std::move(id);
    // Any other id is kept with its amount, but gets no name or view id here.
    if (Id == ID_SOFT) {
        Name = "KT_RECIPE_BAG_OF_COINS";
        mViewId = "crafting.recipe.preview.crafting_reward_soft";
    } else if (Id == ID_HARD) {
        Name = "KT_RECIPE_BAG_OF_DIAMONDS";
        mViewId = "big_asset.reward_diamond_bag";
    }
}

CatalogSpace* FakeCurrencyCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_CURRENCY;
}

FakeWheelTicketCatalogItemValueObject::FakeWheelTicketCatalogItemValueObject(std::string id, int32_t uniqueId) {
    Id = std::move(id);
    UniqueId = uniqueId;
    Name = fmt::format("Wheel Ticket {}", uniqueId);
    mViewId = std::string(PREFIX) + Id;
    Purchasable = true;
    SharedCost();
}

CatalogSpace* FakeWheelTicketCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_WHEEL_TICKET;
}

const BuyType* FakeWheelTicketCatalogItemValueObject::GetBuyType() const {
    return &BuyType::WHEEL_TICKETS;
}

// One cost for all tickets, made empty on first use. `BuyCost` hands out this same collection
// whichever ticket is asked, so a change through `SetBuyCost` reaches tickets that already exist
// as well as later ones.
Ref<KeyValueCollection>& FakeWheelTicketCatalogItemValueObject::SharedCost() {
    static Ref<KeyValueCollection> shared = New<KeyValueCollection>();
    return shared;
}

const Ref<KeyValueCollection>& FakeWheelTicketCatalogItemValueObject::BuyCost() {
    return SharedCost();
}

void FakeWheelTicketCatalogItemValueObject::SetBuyCost(std::string_view currency, double amount) {
    // Emptied first so that the new price replaces the old one: after 100 "soft", setting 5 "hard"
    // must leave a cost of 5 "hard" alone, not both.
    SharedCost()->Clean();
    SharedCost()->AddValue(std::string(currency), amount);
}

// The season id is part of the asset name: season 3 gives "big_asset.ticket_3_wheel_ticket_icon".
// The two methods below build their names in the same way.
std::string FakeWheelTicketCatalogItemValueObject::GetReminderIcon(int32_t seasonId) {
    return fmt::format("big_asset.ticket_{}_wheel_ticket_icon", seasonId);
}

std::string FakeWheelTicketCatalogItemValueObject::GetCurrencyIcon(int32_t seasonId) {
    return fmt::format("wheel.ticket_{}_currency", seasonId);
}

std::string FakeWheelTicketCatalogItemValueObject::GetCurrencyIconMedium(int32_t seasonId) {
    return fmt::format("wheel.ticket_{}_currency_buy", seasonId);
}

FakeParkourCrystalCatalogItemValueObject::FakeParkourCrystalCatalogItemValueObject() {
    Id = std::string(ID);
    Name = "KT_RECIPE_PARKOUR_CRYSTAL_KEYS";
    mViewId = "crafting.recipe.preview.crafting_reward_parkour_crystal";
}

CatalogSpace* FakeParkourCrystalCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_EXTRA;
}

FakeExtraPhotosCatalogItemValueObject::FakeExtraPhotosCatalogItemValueObject() {
    Id = std::string(ID);
    const int32_t price = CatalogsModel::pGameParameters->pCameraModeMorePhotosPrice;
    // The cost is raw text of currency and amount, so a price of 5 gives "hard:5". A price of 0
    // writes no cost text at all.
    if (price != 0) {
        BuyCostRaw = fmt::format("{}:{}", EXTRA_PHOTOS_CURRENCY, price);
    }
}

CatalogSpace* FakeExtraPhotosCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_EXTRA;
}

const BuyType* FakeExtraPhotosCatalogItemValueObject::GetBuyType() const {
    return &BuyType::EXTRA_PHOTOS;
}

const std::vector<uint32_t>& FakeFogCatalogItemValueObject::DEFAULT_COLORS() {
    static const std::vector<uint32_t> colors = {DEFAULT_COLOR};
    return colors;
}

// Returned by non-const reference, so callers change the list in place and the choice lasts until
// the program ends. It starts with the default colour and is separate from the water list below.
std::vector<uint32_t>& FakeFogCatalogItemValueObject::LAST_USED_COLORS() {
    static std::vector<uint32_t> lastUsed = {DEFAULT_COLOR};
    return lastUsed;
}

// Repeats one colour as both ends of a gradient. The buffer is shared, so the returned reference
// shows the colour of the latest call: after a call with red and one with blue, both results read
// blue. A caller that needs the colours for longer has to copy them.
const std::vector<uint32_t>& FakeFogCatalogItemValueObject::ToGradientcolors(uint32_t color) {
    static std::vector<uint32_t> gradient(2);
    gradient[0] = color;
    gradient[1] = color;
    return gradient;
}

FakeFogCatalogItemValueObject::FakeFogCatalogItemValueObject() {
    Colorizable = true;
    mDefaultColors = DEFAULT_COLORS();
}

const std::vector<uint32_t>& FakeWaterCatalogItemValueObject::DEFAULT_COLORS() {
    static const std::vector<uint32_t> colors = {DEFAULT_COLOR};
    return colors;
}

std::vector<uint32_t>& FakeWaterCatalogItemValueObject::LAST_USED_COLORS() {
    static std::vector<uint32_t> lastUsed = {DEFAULT_COLOR};
    return lastUsed;
}

FakeWaterCatalogItemValueObject::FakeWaterCatalogItemValueObject() {
    // Unlike fog, water is not marked as colourable, yet it still carries a default colour.
    Colorizable = false;
    mDefaultColors = DEFAULT_COLORS();
}

FakeFloorColorsCatalogItemValueObject::FakeFloorColorsCatalogItemValueObject() {
    Colorizable = true;
    mDefaultColors = CatalogsModel::pGameParameters->pArenaFloorDefaultColors;
}

FakeBackgroundColorsCatalogItemValueObject::FakeBackgroundColorsCatalogItemValueObject() {
    Colorizable = true;
    mDefaultColors = NormalBackground();
}

std::vector<uint32_t> FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForOwnUser() {
    const UserModel* user = GameModels::pUser.get();
    // Without a user the normal background is used. A user that exists must have its `Vip` model
    // set, as it is read unchecked.
    return user && user->Vip->IsVip() ? VipBackground() : NormalBackground();
}

std::vector<uint32_t>
FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForUser(const std::optional<std::string>& tier) {
    // The tier must match a listed name exactly, including case and spaces: "Star VIP" counts,
    // "star vip" does not. No tier gives the normal background.
    const bool vipTier = tier && std::find(VIP_TIERS.begin(), VIP_TIERS.end(), *tier) != VIP_TIERS.end();
    return vipTier ? VipBackground() : NormalBackground();
}

std::vector<uint32_t>
FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForProfile(const Ref<IFriend>& profile) {
    // Two conditions apply: the membership must be VIP, and its tier is then still checked against
    // `VIP_TIERS`. A null profile or one that is not VIP passes no tier and so gets the normal
    // colours.
    return GetDefaultColorsForUser(profile && profile->membership().isVip() ? profile->membership().tier()
                                                                            : std::nullopt);
}

FakeVipPackageSkydomeCatalogItemValueObject::FakeVipPackageSkydomeCatalogItemValueObject(
    const Ref<BaseCatalogItemValueObject>& skydome)
    : pSkydome(skydome) {
    // The identity and colours are taken over once, so later changes to the skydome's own id, name
    // or view id do not show here. A null skydome leaves the base defaults.
    if (skydome) {
        Id = skydome->Id;
        UniqueId = skydome->UniqueId;
        Name = skydome->Name;
        mViewId = skydome->ViewId();
        setDefaultColors(skydome->DefaultColors());
    }
}

// Gives one shared object per key id, made on first request and kept until the program ends, so
// repeated calls with an id return the same object.
Ref<FakeGateKeyCatalogItemValueObject> FakeGateKeyCatalogItemValueObject::GetById(int32_t keyId) {
    static std::map<int32_t, Ref<FakeGateKeyCatalogItemValueObject>> keys;
    // Indexing adds a null entry for a new id, and the reference lets the new key be stored
    // straight into the map without a second lookup.
    Ref<FakeGateKeyCatalogItemValueObject>& key = keys[keyId];
    if (!key) {
        key = New<FakeGateKeyCatalogItemValueObject>(keyId);
    }
    return key;
}

FakeGateKeyCatalogItemValueObject::FakeGateKeyCatalogItemValueObject(int32_t keyId) {
    Id = fmt::format("gate_key_{}", keyId);
    // In C++ the remainder keeps the sign of `keyId`, so a negative one is negated to stay a valid
    // index: 8 and -8 both give 2, the tint 0xF5C431. Negating after the remainder also avoids
    // overflow for the lowest `int32_t`. The 6 must match the size of `GATE_KEY_COLORS`.
    const auto colorIndex = static_cast<std::size_t>(keyId < 0 ? -(keyId % 6) : keyId % 6);
    Color = GATE_KEY_COLORS[colorIndex];
    PickupResource = "KT_GATE_KEY_PICKED_UP";
}

}  // namespace tl
