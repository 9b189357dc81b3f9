#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"

namespace tl {

/// The VIP products, grouped by category: a group carries the effects and daily rewards of its tier. Products
/// are found through their groups, not by id.
class VipProductsCatalogItemCollection final : public TypedCatalogItemCollection<VipProductCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "vipProducts"; }

    /// The group of a category id, or null.
    Ref<VipProductGroup> GetGroup(std::string_view groupId) const;
    /// The first product whose content id matches, or null.
    Ref<VipProductCatalogItemValueObject> GetProductByContentId(std::string_view productId) const;
    /// A new list of the reward items of the Star VIP product of the highest shop order: the VIP-exclusive items;
    /// none when that group is missing or its product's bundle is not found.
    std::optional<std::vector<Ref<BaseCatalogItemValueObject>>> GetExclusiveGameContent() const;
    /// 1 + the effect's value in the player's VIP group / 100; 1 for a player without a group.
    static double GetMyBonusMultiplier(std::string_view type);

    /// Every product in the order read.
    const std::vector<Ref<VipProductCatalogItemValueObject>>& products() const { return mProducts; }

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    std::map<std::string, Ref<VipProductGroup>, std::less<>> mGroups;
    std::vector<Ref<VipProductCatalogItemValueObject>> mProducts;
};

}  // namespace tl
