/*
 * Turns catalogue entries into game modes that can be looked up by integer id or walked in shop
 * order. A load empties the ordered list but leaves the id map as it is. A mode's object therefore
 * survives reloads, and GetValueObject still finds an id that the newest object no longer lists.
 */
#include "client/online/catalogs/GameModesCatalogItemCollection.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

namespace tl {

Ref<GameModeCatalogItemValueObject> GameModesCatalogItemCollection::GetValueObject(int32_t id) const {
    const auto found = mModesById.find(id);
    return found == mModesById.end() ? nullptr : found->second;
}

void GameModesCatalogItemCollection::OnLoadFromObject(const Value& object) {
    // A mode keeps its object for its id across loads; two entries of one id load one object in turn.
    mModes.clear();
    catalog::ForEachEntry(object, [this](const std::string& key, const Value& modeObject) {
        const int32_t id = ToInt32(catalog::ParseNumberText(catalog::ReadText(modeObject, "Id").value_or("")));
        // The map's operator[] adds an empty slot for a new id, which is filled just below.
        Ref<GameModeCatalogItemValueObject>& kept = mModesById[id];
        if (!kept) {
            kept = New<GameModeCatalogItemValueObject>();
        }
        const Ref<GameModeCatalogItemValueObject> mode = kept;
        mode->LoadFromObject(modeObject);
        mValueObjects[key] = mode;
        mModesById[mode->UniqueId] = mode;
        mModes.push_back(mode);
    });
    // Modes with equal ShopOrder keep the order in which they were read.
    std::stable_sort(mModes.begin(), mModes.end(),
                     [](const auto& a, const auto& b) { return a->ShopOrder < b->ShopOrder; });
}

}  // namespace tl
