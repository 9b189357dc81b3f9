/*
 * Fills one card per VIP tier from the catalog and sends a tap on a membership either to the web
 * shop or to a text saying how long to wait. OnComponentsCreated runs showTier for each tier,
 * which asks PerksOf and ProductsOf what to show and records every button with its product in
 * mProductButtons. A tap goes through onProduct, which looks its button up in that list, to buy,
 * where MayBuyAgain and ProductAddress decide the outcome. OnInnerDispose uses the same list to
 * take the handlers off.
 */
#include "client/commonui/popups/VipShopPopup.h"

#include <cmath>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double MINUTES_PER_HOUR = 60;

/// A perk's line: the effect it reads, its text, and what the effect's value becomes in the text's "{0}".
struct Perk {
    std::string_view effect;
    const char* text;
    // The effect's value is divided by this before it is rounded: a gift time of 180 with a
    // divisor of 60 reads as 3.
    double divisor;  // 0 for a line without a number
};

// The order here is the order of the lines on a card.
constexpr Perk PERKS[] = {
    {VipProductGroup::EFFECT_XP_BONUS, "KT_VIP_PERK_XP", 1},
    {VipProductGroup::EFFECT_SOFT_BONUS, "KT_VIP_PERK_COINS", 1},
    {VipProductGroup::EFFECT_GIFT_TIME, "KT_VIP_PERK_GIFT", MINUTES_PER_HOUR},
    {VipProductGroup::EFFECT_DAILY_REWARD, "KT_VIP_PERK_DAILY", 0},
    {VipProductGroup::EFFECT_VIP_WORLD_ACCESS, "KT_VIP_PERK_WORLDS", 0},
    {VipProductGroup::EFFECT_INFINITE_PARKOUR_LIVES, "KT_VIP_PERK_PARKOUR", 0},
};

// Accepts just ASCII characters that can stand in a query unescaped, because ProductAddress
// appends the id as it is. A "&" or a space in it would change or break the address. An empty id
// is refused too.
bool IsPlainProductId(std::string_view id) {
    if (id.empty()) {
        return false;
    }
    for (const char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// Rounds to the nearest whole number, halves away from zero, so 2.5 reads as 3.
std::string NumberText(double value) {
    return std::to_string(ToInt32(std::round(value)));
}

Ref<VipModel> Membership() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Vip : nullptr;
}

}  // namespace

void VipShopPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<VipShopPopup>(), ClassOf<BasePopupTransition>(),
                                              Value::MakeMap(), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> VipShopPopup::PerksOf(const VipProductGroup& group) {
    std::vector<std::string> lines;
    const Ref<KeyValueCollection>& effects = group.Effects();
    if (!effects) {
        return lines;
    }
    for (const Perk& perk : PERKS) {
        const double value = effects->GetValue(perk.effect);
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // values.
        if (!effects->HasKey(perk.effect) || !(value > 0)) {
            continue;
        }
        const std::string text = localize(perk.text);
        // A divisor of 0 marks a text without a number, so that line is taken unchanged and
        // nothing is divided by zero.
        lines.push_back(perk.divisor > 0 ? Text::ReplaceAll(text, "{0}", NumberText(value / perk.divisor)) : text);
    }
    return lines;
}

std::vector<Ref<VipProductCatalogItemValueObject>> VipShopPopup::ProductsOf(const VipProductGroup& group) {
    std::vector<Ref<VipProductCatalogItemValueObject>> products;
    for (const Ref<VipProductCatalogItemValueObject>& product : group.Entries) {
        // The content id is required because it is what the web shop address names. The size check
        // comes after the filters, so products that are not on sale use up none of the places.
        if (product->Purchasable && product->DurationDays > 0 && product->ContentId &&
            products.size() < static_cast<size_t>(PRODUCTS_PER_TIER)) {
            products.push_back(product);
        }
    }
    return products;
}

bool VipShopPopup::MayBuyAgain(double remainingMs, double limitMs) {
    // No time left, or NaN, lets the purchase through whatever the limit. With a limit of 3 days
    // (259,200,000 ms), a member with 2 days left may buy, while one with exactly 3 days left may
    // not, since the comparison is strict.
    return !(remainingMs > 0) || std::isnan(limitMs) || remainingMs < limitMs;
}

std::optional<std::string> VipShopPopup::ProductAddress(const std::optional<std::string>& shop,
                                                        std::string_view productId) {
    // The scheme is checked because the result goes straight to the system browser, which should
    // get web addresses and no other kind.
    if (!shop || !(shop->starts_with("https://") || shop->starts_with("http://")) || !IsPlainProductId(productId)) {
        return std::nullopt;
    }
    // An address that already has a query is extended with "&product=", one without gets
    // "?product=".
    return *shop + (shop->find('?') == std::string::npos ? "?product=" : "&product=") + std::string(productId);
}

void VipShopPopup::OnComponentsCreated() {
    for (int32_t index = 0; index < static_cast<int32_t>(TIERS.size()); ++index) {
        // The position in TIERS is also the suffix of the component names, so the tier at index 2
        // fills "tier_card_2". Reordering TIERS moves the tiers to other cards.
        showTier(index, CatalogsModel::pVipProductsCatalog->GetGroup(TIERS[index]));
    }
    mCloseButton = GetComponentByName<BaseButton>("close_button");
    if (mCloseButton) {
        mCloseButton->triggeredSignal()->add(Bind(this, &VipShopPopup::onClose));
    }
}

void VipShopPopup::showTier(int32_t index, const Ref<VipProductGroup>& group) {
    const std::string suffix = std::to_string(index);
    if (const Ref<DisplayObject> card = GetComponentByName<DisplayObject>("tier_card_" + suffix)) {
        // Set before the return below, so that a tier missing from the catalog hides its whole
        // card.
        card->setVisible(group != nullptr);
    }
    if (!group) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("tier_name_" + suffix)) {
        name->setText(group->GetName());
    }
    if (const Ref<TextField> perks = GetComponentByName<TextField>("tier_perks_" + suffix)) {
        std::string text;
        for (const std::string& line : PerksOf(*group)) {
            // The line break goes in front of each line but the first, which leaves none at the
            // end.
            text += (text.empty() ? "" : "\n") + line;
        }
        perks->setText(text);
    }
    const Ref<VipModel> membership = Membership();
    const bool yours = membership && membership->IsVip() && membership->CatalogItem == group;
    if (const Ref<DisplayObject> mark = GetComponentByName<DisplayObject>("tier_yours_" + suffix)) {
        mark->setVisible(yours);
    }
    const std::vector<Ref<VipProductCatalogItemValueObject>> products = ProductsOf(*group);
    for (int32_t slot = 0; slot < PRODUCTS_PER_TIER; ++slot) {
        // Tier first, then slot: the first product of tier 1 uses "tier_product_button_1_0" and
        // "tier_product_text_1_0".
        const std::string name = suffix + "_" + std::to_string(slot);
        const Ref<BaseButton> button = GetComponentByName<BaseButton>("tier_product_button_" + name);
        const Ref<TextField> label = GetComponentByName<TextField>("tier_product_text_" + name);
        // A tier with one product on sale fills slot 0 and hides the button and label of slot 1.
        const bool shown = slot < static_cast<int32_t>(products.size());
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(button), Ref<DisplayObject>(label)}) {
            if (part) {
                part->setVisible(shown);
            }
        }
        if (!shown) {
            continue;
        }
        if (label) {
            label->setText(Text::ReplaceAll(localize(DAYS_TEXT), "{0}", NumberText(products[slot]->DurationDays)));
        }
        if (button) {
            button->triggeredSignal()->add(Bind(this, &VipShopPopup::onProduct));
            // All product buttons share one handler, so this pair is what tells onProduct which
            // membership was tapped.
            mProductButtons.emplace_back(button, products[slot]);
        }
    }
}

void VipShopPopup::onProduct(const Ref<BaseButton>& button) {
    for (const auto& [shown, product] : mProductButtons) {
        if (shown == button) {
            buy(product);
        }
    }
}

// A member far from the end is told how long is left; anyone else goes to the web shop at the membership.
void VipShopPopup::buy(const Ref<VipProductCatalogItemValueObject>& product) {
    // Set before the checks, so the choice is kept even when the purchase is refused or there is
    // no address to open.
    mChosen = product;
    const Ref<VipModel> membership = Membership();
    // A player without a membership counts as having 0 ms left, which MayBuyAgain lets through.
    const double remaining = membership ? membership->GetRemainingTime() : 0;
    const double limit = CatalogsModel::pGameParameters->pVipDaysBeforePurchasingAgainMilliseconds;
    if (!MayBuyAgain(remaining, limit)) {
        SimpleTextPopup::OpenWith(
            Text::ReplaceAll(localize(NOT_YET_TEXT), "{0}", NumberText(std::ceil(remaining / MS_PER_DAY))));
        return;
    }
    const std::optional<std::string> address =
        ProductAddress(CatalogsModel::pGameParameters->pVipShopURL, product->ContentId.value_or(""));
    if (!address) {
        LogInfo("vip: the membership {} has no web shop address", product->Id);
        return;
    }
    LogInfo("vip: opening the web shop at the membership {}", product->Id);
    SystemBrowser::Open(*address);
}

void VipShopPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void VipShopPopup::OnInnerDispose() {
    // Goes through the buttons before the list is cleared, as the list is the only record here of
    // which ones got the handler.
    for (const auto& [button, product] : mProductButtons) {
        button->triggeredSignal()->remove(Bind(this, &VipShopPopup::onProduct));
    }
    mProductButtons.clear();
    if (mCloseButton) {
        // Empties the member and takes the handler off the button it held in one step.
        std::exchange(mCloseButton, nullptr)->triggeredSignal()->remove(Bind(this, &VipShopPopup::onClose));
    }
    mChosen = nullptr;
}

}  // namespace tl
