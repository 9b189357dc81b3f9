/*
 * Builds the ready-made prefab entries that follow the player's own. AppendData walks the prefab
 * catalogue, looks up each prefab's embedded voxels through GetPrefabDataFor and adds a fresh
 * record for those that have some.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserVMRPrefabsFallbackPolicy.h"

#include <string>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

// The lookup key is KEY_PREFIX followed directly by the view id, so the embedded collection's keys
// must keep that form.
std::shared_ptr<const Bytes> BrowserVMRPrefabsFallbackPolicy::GetPrefabDataFor(std::string_view viewId) {
    return EmbeddedPrefabCollection::GetInstance()->Get(std::string(EmbeddedPrefabCollection::KEY_PREFIX) +
                                                        std::string(viewId));
}

// Gives a present but empty list, which differs from std::nullopt.
std::optional<Value::List> BrowserVMRPrefabsFallbackPolicy::GenerateDefaultData() {
    return Value::List();
}

// Adds behind whatever the list already holds, and leaves it untouched while there is no
// catalogue.
void BrowserVMRPrefabsFallbackPolicy::AppendData(Value::List& list) {
    const Ref<PrefabsCatalogItemCollection>& catalogue = CatalogsModel::pPrefabsCatalog;
    if (!catalogue) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    for (const Ref<UserPrefabValueObject>& prefab : catalogue->valueObjects()) {
        const std::shared_ptr<const Bytes> data = GetPrefabDataFor(prefab->GameContentViewId);
        // A catalogue prefab that the game ships no voxels for could only open empty: it is left out.
        if (!data || data->empty()) {
            continue;
        }
        // A new object is filled so that the catalogue's own record keeps its owner and data.
        auto entry = New<UserPrefabValueObject>();
        entry->ContentId = prefab->ContentId;
        entry->ContentName = prefab->ContentName;
        // Without a user model the owner is 0.
        entry->OwnerId = user ? user->ActorId : 0;
        entry->ChunkData = *data;
        entry->ChunkDataVersion = PREFAB_DATA_VERSION;
        entry->IsGameContent = true;
        entry->GameContentId = prefab->GameContentId;
        entry->GameContentViewId = prefab->GameContentViewId;
        entry->LayoutId = std::string(PREFAB_LAYOUT);
        list.push_back(Value(entry));
    }
}

}  // namespace tl
