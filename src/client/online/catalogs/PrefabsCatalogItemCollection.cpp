/*
 * Turns the catalogue object into prefab records and holds the same records twice: in a list
 * sorted by content id and in a map by entry key. Lookups by tag and by content id walk the list,
 * while text lookups, including those for a key collection, use the map. Each load rebuilds both.
 */
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"

#include <algorithm>

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

// One list serves all calls that pass no list of their own, so the next such call overwrites the
// result of the last.
PrefabsCatalogItemCollection::PrefabList& PrefabsCatalogItemCollection::SharedList() {
    static PrefabList shared;
    return shared;
}

void PrefabsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    using namespace catalog;
    mValueObjectsList.clear();
    mPrefabs.clear();
    ForEachEntry(object, [this](const std::string& key, const Value& prefabObject) {
        auto prefab = New<UserPrefabValueObject>();
        prefab->IsGameContent = true;
        prefab->GameContentId = ReadText(prefabObject, "Id").value_or("");
        prefab->ContentName = ReadText(prefabObject, "Name").value_or("");
        prefab->GameContentViewId = ReadText(prefabObject, "ViewId").value_or("");
        // Shop order 5 gives -9994; ids stay negative while the shop order is below 9999.
        prefab->ContentId = GAME_CONTENT_ID_BASE + ReadInt(prefabObject, "ShopOrder");
        prefab->Tags = ReadWordList(prefabObject, "Tags");
        mValueObjectsList.push_back(prefab);
        // Text lookups match the entry's key, even where its "Id" text differs.
        mPrefabs[key] = prefab;
    });
    // Stable, so prefabs of equal shop order keep the order they were read in, and the lookup by
    // content id returns the first of them.
    std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(),
                     [](const auto& a, const auto& b) { return a->ContentId < b->ContentId; });
}

std::optional<PrefabsCatalogItemCollection::PrefabList>
PrefabsCatalogItemCollection::GetByTags(const std::vector<std::string>& tags) const {
    // No tags asked gives no list at all, while tags that no prefab carries give an empty list.
    if (tags.empty()) {
        return std::nullopt;
    }
    PrefabList found;
    for (const auto& prefab : mValueObjectsList) {
        if (!prefab->Tags) {
            continue;
        }
        const bool tagged = std::any_of(tags.begin(), tags.end(), [&prefab](const std::string& tag) {
            return std::find(prefab->Tags->begin(), prefab->Tags->end(), tag) != prefab->Tags->end();
        });
        if (tagged) {
            found.push_back(prefab);
        }
    }
    return found;
}

Ref<UserPrefabValueObject> PrefabsCatalogItemCollection::GetValueObject(std::string_view id) const {
    const auto found = mPrefabs.find(id);
    return found == mPrefabs.end() ? nullptr : found->second;
}

Ref<UserPrefabValueObject> PrefabsCatalogItemCollection::GetPrefabByUniqueId(int32_t uniqueId) const {
    for (const auto& prefab : mValueObjectsList) {
        if (prefab->ContentId == uniqueId) {
            return prefab;
        }
    }
    return nullptr;
}

PrefabsCatalogItemCollection::PrefabList&
PrefabsCatalogItemCollection::GetValuesObjectByKeyCollection(const KeyValueCollection& collection, PrefabList& out) {
    out.clear();
    // A collection without a list counts as empty. Keys without a prefab are skipped, so the
    // result can be shorter than the collection, and a repeated key adds its prefab again.
    for (const auto& pair : collection.pValuesList.value_or(KeyValueCollection::Entries())) {
        if (Ref<UserPrefabValueObject> prefab = GetValueObject(pair->pKey)) {
            out.push_back(std::move(prefab));
        }
    }
    return out;
}

}  // namespace tl
