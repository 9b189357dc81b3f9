#include "client/valueobjects/user/UserContentValueObject.h"

#include "base/Numbers.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

UserContentValueObject::UserContentValueObject() : Stats(New<KeyValueCollection>(true)) {}

bool UserContentValueObject::isOwn() const {
    return GameModels::pUser && OwnerId == GameModels::pUser->ActorId;
}

bool UserContentValueObject::CompareAndApplyStats(const Ref<UserContentValueObject>& newContent) {
    if (newContent.get() == this) {
        return true;
    }
    if (!newContent || !Stats || !newContent->Stats || !newContent->Stats->pValuesList) {
        return false;
    }
    bool changed = false;
    const KeyValueCollection::Entries entries = *newContent->Stats->pValuesList;
    for (const auto& entry : entries) {
        const int32_t fresh = ToInt32(entry->pValue);
        if (fresh != ToInt32(Stats->GetValue(entry->pKey))) {
            Stats->SetKeyValue(entry->pKey, fresh);
            changed = true;
        }
    }
    return changed;
}

}  // namespace tl
