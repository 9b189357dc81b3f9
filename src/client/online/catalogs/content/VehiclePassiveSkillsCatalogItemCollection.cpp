#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"

#include "base/Value.h"

namespace tl {

double VehiclePassiveSkillsCatalogItemCollection::GetMaximumShield() const {
    using Skill = VehiclePassiveSkillCatalogItemValueObject;
    int32_t total = 0;
    for (const Ref<Skill>& skill : mValueObjectsList) {
        if (!skill->HasProperty(Skill::SKILL_PROPERTY_SHIELD_AMOUNT)) {
            continue;
        }
        // An amount of 50 with 3 stacks adds 150; without a stack property it adds 50.
        const int32_t stacks =
            skill->HasProperty(Skill::SKILL_MAX_STACKS) ? skill->GetPropertyAsInt(Skill::SKILL_MAX_STACKS) : 1;
        total += skill->GetPropertyAsInt(Skill::SKILL_PROPERTY_SHIELD_AMOUNT) * stacks;
    }
    return total;
}

BaseCatalogItemCollection::ItemList& VehiclePassiveSkillsCatalogItemCollection::GetNewSkillSlot(ItemList& out) const {
    // Every call appends this same object, so a change made to it through one list shows in all
    // others.
    static auto* placeholder = [] {
        auto* slot =
            new Ref<VehiclePassiveSkillCatalogItemValueObject>(New<VehiclePassiveSkillCatalogItemValueObject>());
        (*slot)->LoadFromObject(Value());
        (*slot)->SetPropertyAsInt(VehiclePassiveSkillCatalogItemValueObject::SKILL_EMPTY_SLOT, 1);
        return slot;
    }();
    out.push_back(*placeholder);
    return out;
}

}  // namespace tl
