/*
 * Gathers the products of one VIP category and answers for the tier's name, effects and daily
 * rewards. AddEntry collects raw texts, and the getters parse them when first asked. The first
 * product with a non-empty text decides it, so the order of the AddEntry calls matters and a later
 * SortEntries does not change the choice.
 */
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/managers/localization/Localize.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"

namespace tl {

namespace {

struct TierName {
    std::string_view tier;
    std::string_view textKey;
};

// Tiers are matched by exact, case-sensitive text. Two of them, "VIP" and "Lite VIP", share one
// text key.
constexpr TierName TIER_NAMES[] = {
    {"Super VIP", "VIPTIER_PRODUCT_NAME_SUPERVIP"}, {"Star VIP", "VIPTIER_PRODUCT_NAME_STARVIP"},
    {"VIP", "VIPTIER_PRODUCT_NAME_REGVIP"},         {"Lite VIP", "VIPTIER_PRODUCT_NAME_REGVIP"},
    {"Elite VIP", "VIPTIER_PRODUCT_NAME_ELITEVIP"},
};

// Returned as it stands, without localization, when the tier is missing or not in the table.
constexpr std::string_view PLAIN_TIER_NAME = "VIP";

}  // namespace

const Ref<KeyValueCollection>& VipProductGroup::LazyCollection::get() const {
    // The outer optional tells whether parsing was done, while the Ref inside may be null. A
    // missing text is thus remembered as null as well.
    if (!parsed) {
        parsed = raw ? KeyValueCollection::CreateFromString(*raw, true) : nullptr;
    }
    return *parsed;
}

void VipProductGroup::TakeIfFirst(LazyCollection& target, const std::optional<std::string>& text) {
    if (!target.raw && text && !text->empty()) {
        target.raw = text;
        // If a getter ran before any text arrived, a null is cached; dropping it lets the next
        // get() parse the new text.
        target.parsed.reset();
    }
}

void VipProductGroup::AddEntry(const Ref<VipProductCatalogItemValueObject>& entry) {
    Entries.push_back(entry);
    // Entries holds the product strongly, so the link back is weak; two strong links would keep
    // both objects alive forever.
    entry->Group = Weak<VipProductGroup>(Ref<VipProductGroup>(this));
    Tier = entry->Tier;
    TakeIfFirst(mEffects, entry->RawEffects);
    TakeIfFirst(mDailyRewardHard, entry->RawDailyRewardHard);
    TakeIfFirst(mDailyRewardSoft, entry->RawDailyRewardSoft);
}

void VipProductGroup::SortEntries() {
    // Products with equal shop order keep the order in which they were added.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const auto& a, const auto& b) { return a->ShopOrder < b->ShopOrder; });
}

std::string VipProductGroup::GetName() const {
    if (Tier) {
        for (const TierName& name : TIER_NAMES) {
            if (*Tier == name.tier) {
                return localize(name.textKey);
            }
        }
    }
    return std::string(PLAIN_TIER_NAME);
}

int32_t VipProductGroup::GetDailyReward(bool hard, std::string_view value) const {
    const Ref<KeyValueCollection>& rewards = hard ? DailyRewardHard() : DailyRewardSoft();
    return rewards ? ToInt32(rewards->GetValue(value)) : 0;
}

const Ref<KeyValueCollection>& VipProductGroup::Effects() const {
    return mEffects.get();
}

const Ref<KeyValueCollection>& VipProductGroup::DailyRewardHard() const {
    return mDailyRewardHard.get();
}

const Ref<KeyValueCollection>& VipProductGroup::DailyRewardSoft() const {
    return mDailyRewardSoft.get();
}

}  // namespace tl
