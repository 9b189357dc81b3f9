#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

namespace tl {

class KeyValueCollection;
class UserPrefabValueObject;

/// The ready-made prefabs that every player may place, as prefab records of game content, in shop order.
class PrefabsCatalogItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    using PrefabList = std::vector<Ref<UserPrefabValueObject>>;

    /// Ready-made prefabs take content ids from here up: -9999 plus their shop order.
    static constexpr int32_t GAME_CONTENT_ID_BASE = -9999;

    std::string_view catalogFileName() const override { return "worldPrefabs"; }

    const PrefabList& valueObjects() const { return mValueObjectsList; }
    /// A new list of the prefabs that carry one of the tags, each once; none for no or empty tags.
    std::optional<PrefabList> GetByTags(const std::vector<std::string>& tags) const;
    Ref<UserPrefabValueObject> GetValueObject(std::string_view id) const;
    /// The first prefab whose content id equals the unique id.
    Ref<UserPrefabValueObject> GetPrefabByUniqueId(int32_t uniqueId) const;
    /// The prefabs stored under the keys of the collection, in its order.
    PrefabList& GetValuesObjectByKeyCollection(const KeyValueCollection& collection, PrefabList& out = SharedList());

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    static PrefabList& SharedList();

    PrefabList mValueObjectsList;
    std::map<std::string, Ref<UserPrefabValueObject>, std::less<>> mPrefabs;
};

}  // namespace tl
