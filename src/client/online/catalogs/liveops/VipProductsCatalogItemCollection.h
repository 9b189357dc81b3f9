#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/NotBuiltYet.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductGroup.h"

namespace tl {

/// The VIP memberships on sale, grouped by category; a group carries the effects of its tier.
class VipProductsCatalogItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    static constexpr std::string_view KEY_CATEGORY = "Category";
    static constexpr std::string_view KEY_EFFECTS = "Effects";

    std::string_view catalogFileName() const override { return "vipProducts"; }

    /// The group of a category id, or null.
    Ref<VipProductGroup> GetGroup(std::string_view groupId) const {
        const auto found = mGroups.find(groupId);
        return found == mGroups.end() ? nullptr : found->second;
    }

protected:
    void OnLoadFromObject(const Value& object) override {
        TypedCatalogItemCollection::OnLoadFromObject(object);
        mGroups.clear();
        if (object.isMap()) {
            for (const auto& [key, product] : object.asMap()) {
                addToGroup(product);
            }
        }
        NotBuiltYet("VIP products catalogue: the keys of its items");
    }

private:
    void addToGroup(const Value& product) {
        const std::string category = product.get(KEY_CATEGORY).asText();
        Ref<VipProductGroup>& group = mGroups[category];
        if (!group) {
            group = New<VipProductGroup>(category);
        }
        const std::string effects = product.get(KEY_EFFECTS).asText();
        if (!group->RawEffects && !effects.empty()) {
            group->RawEffects = effects;
            group->Effects = KeyValueCollection::CreateFromString(effects, true);
        }
    }

    std::map<std::string, Ref<VipProductGroup>, std::less<>> mGroups;
};

}  // namespace tl
