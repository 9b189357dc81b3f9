/*
 * Loads a passive skill's record and fills the placeholders of its localized description with its
 * own property values. Loading must come first, since it collects the property names that the
 * description later looks up.
 */
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "base/Value.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"

namespace tl {

void VehiclePassiveSkillCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    // Rewritten in place after the base load: a raw 160 becomes 160 / 16 = 10, and a description
    // naming this property shows 10.
    if (HasProperty(SKILL_PROPERTY_MIN_DISTANCE)) {
        SetPropertyAsNumber(SKILL_PROPERTY_MIN_DISTANCE,
                            GetPropertyAsNumber(SKILL_PROPERTY_MIN_DISTANCE) / MIN_DISTANCE_DIVISOR);
    }
    // Keys count from 1 but placeholders from 0, so "Property_1" fills "{0}".
    for (size_t index = 0; index < mPropertyNames.size(); ++index) {
        mPropertyNames[index] = catalog::ReadText(object, fmt::format("Property_{}", index + 1)).value_or("");
    }
}

CatalogSpace* VehiclePassiveSkillCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_BATTLE_POWERS;
}

std::string VehiclePassiveSkillCatalogItemValueObject::GetFormattedDescription() const {
    std::string text = localize(Description);
    for (size_t index = 0; index < mPropertyNames.size(); ++index) {
        if (mPropertyNames[index].empty()) {
            continue;
        }
        // Doubled braces print as single ones, so index 2 searches for "{2}".
        text = Text::ReplaceFirst(text, fmt::format("{{{}}}", index),
                                  std::to_string(GetPropertyAsInt(mPropertyNames[index])));
    }
    return text;
}

bool VehiclePassiveSkillCatalogItemValueObject::IsEmptySlot() const {
    return GetPropertyAsInt(SKILL_EMPTY_SLOT) == 1;
}

}  // namespace tl
