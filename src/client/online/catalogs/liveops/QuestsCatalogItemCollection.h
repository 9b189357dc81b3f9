#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

namespace tl {

/// Every quest that a player can be given, by its unique id, and the quests of each path.
class QuestsCatalogItemCollection final : public BaseLoadeableCatalogItemCollection {
public:
    using QuestList = std::vector<Ref<QuestsCatalogItemValueObject>>;

    std::string_view catalogFileName() const override { return "quests"; }

    /// The quest of a unique id, or null.
    Ref<QuestsCatalogItemValueObject> GetValueObject(int32_t uniqueId) const;
    Ref<BaseCatalogItemValueObject> GetByUniqueId(int32_t uniqueId) const override { return GetValueObject(uniqueId); }
    const std::map<int32_t, Ref<QuestsCatalogItemValueObject>>& valueObjects() const { return mByUniqueId; }
    /// The quests of a path in the catalogue's order; empty for a path without quests.
    const QuestList& QuestsOfPath(int32_t path) const;
    /// Whether the path holds a daily quest.
    bool HasAnyDailyQuestForPath(int32_t path) const;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    std::map<int32_t, Ref<QuestsCatalogItemValueObject>> mByUniqueId;
    std::map<int32_t, QuestList> mByPath;
};

}  // namespace tl
