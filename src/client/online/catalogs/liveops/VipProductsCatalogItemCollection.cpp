/*
 * Sorts the loaded VIP products into one group per category and answers lookups from those groups.
 * Loading puts the same product objects into a flat list, in the order read, and into the group
 * map; the queries by group, content id and exclusive content use the map alone, so they find
 * nothing before a load. The bonus multiplier stands apart: it is static and reads the current
 * player's VIP model instead of this catalogue.
 */
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

namespace {

constexpr double VIP_EFFECT_PERCENT = 100;

}  // namespace

void VipProductsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mGroups.clear();
    mProducts.clear();
    catalog::ForEachEntry(object, [this](const std::string& /*key*/, const Value& productObject) {
        auto product = New<VipProductCatalogItemValueObject>();
        product->LoadFromObject(productObject);
        mProducts.push_back(product);
        const std::string category = product->Category.value_or("");
        // The lookup inserts a null group for a new category, and the reference lets the
        // assignment below store the new group in the map itself.
        Ref<VipProductGroup>& group = mGroups[category];
        if (!group) {
            group = New<VipProductGroup>(category);
        }
        group->AddEntry(product);
    });
    // Sorting waits until each group is complete; GetExclusiveGameContent relies on it when it
    // takes the last entry as the highest in shop order.
    for (auto& [category, group] : mGroups) {
        group->SortEntries();
    }
}

Ref<VipProductGroup> VipProductsCatalogItemCollection::GetGroup(std::string_view groupId) const {
    const auto found = mGroups.find(groupId);
    return found == mGroups.end() ? nullptr : found->second;
}

Ref<VipProductCatalogItemValueObject>
VipProductsCatalogItemCollection::GetProductByContentId(std::string_view productId) const {
    for (const auto& [category, group] : mGroups) {
        for (const Ref<VipProductCatalogItemValueObject>& product : group->Entries) {
            // Groups are visited in category order, so with a duplicated content id the
            // alphabetically first category wins, not the product read first.
            if (product->ContentId && *product->ContentId == productId) {
                return product;
            }
        }
    }
    return nullptr;
}

std::optional<std::vector<Ref<BaseCatalogItemValueObject>>>
VipProductsCatalogItemCollection::GetExclusiveGameContent() const {
    const Ref<VipProductGroup> star = GetGroup(VipProductCatalogItemValueObject::CATEGORY_VIP_STAR);
    if (!star || star->Entries.empty()) {
        return std::nullopt;
    }
    return star->Entries.back()->GetExtraContent();
}

double VipProductsCatalogItemCollection::GetMyBonusMultiplier(std::string_view type) {
    const Ref<VipModel> vip = GameModels::pUser ? GameModels::pUser->Vip : nullptr;
    if (!vip || !vip->CatalogItem || !vip->CatalogItem->Effects()) {
        return 1;
    }
    // An effect value of 25 gives 1 + 25 / 100 = 1.25.
    return 1 + vip->CatalogItem->Effects()->GetValue(type) / VIP_EFFECT_PERCENT;
}

}  // namespace tl
