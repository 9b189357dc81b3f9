/*
 * Loads the quests and indexes each one by unique id and by path, so that lookups need no scan of
 * the catalogue. Both indexes are cleared and refilled on each load.
 */
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"

#include <algorithm>

#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

Ref<QuestsCatalogItemValueObject> QuestsCatalogItemCollection::GetValueObject(int32_t uniqueId) const {
    const auto found = mByUniqueId.find(uniqueId);
    return found == mByUniqueId.end() ? nullptr : found->second;
}

const QuestsCatalogItemCollection::QuestList& QuestsCatalogItemCollection::QuestsOfPath(int32_t path) const {
    // A static empty list gives the reference something to point to after the call when the path
    // is unknown.
    static const QuestList NONE;
    const auto found = mByPath.find(path);
    return found == mByPath.end() ? NONE : found->second;
}

bool QuestsCatalogItemCollection::HasAnyDailyQuestForPath(int32_t path) const {
    const QuestList& quests = QuestsOfPath(path);
    return std::any_of(quests.begin(), quests.end(), [](const Ref<QuestsCatalogItemValueObject>& quest) {
        return quest->Type == QuestsCatalogItemValueObject::TYPE_DAILY_QUEST;
    });
}

void QuestsCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mByUniqueId.clear();
    mByPath.clear();
    catalog::ForEachEntry(object, [this](const std::string& key, const Value& itemObject) {
        Ref<QuestsCatalogItemValueObject> quest = New<QuestsCatalogItemValueObject>();
        // The quest is filled before it is indexed, because its unique id and path serve as keys.
        // If two entries share a unique id, the later one wins there, but both stay in their path
        // lists.
        quest->LoadFromObject(itemObject);
        mValueObjects[key] = quest;
        mByUniqueId[quest->UniqueId] = quest;
        mByPath[quest->Path].push_back(quest);
    });
}

}  // namespace tl
