#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"

namespace tl {

class PopupQueueHandler;

/// The promotions of game content that the lobby shows after its introduction, and the marks of those already
/// shown, kept per player and country in the local store. Promotions that share a bundle type form a group, of
/// which one, drawn at random, is offered at a time; they are in neither dictionary.
class ContentPromotionsCatalogItemCollection final
    : public TypedCatalogItemCollection<ContentPromotionCatalogItemValueObject> {
public:
    using PromotionList = std::vector<Ref<ContentPromotionCatalogItemValueObject>>;

    static constexpr double ONE_DAY_MS = 86'400'000;
    /// From this local hour on, an afternoon promotion may show.
    static constexpr int32_t AFTERNOON_FROM_HOUR = 16;

    std::string_view catalogFileName() const override { return "contentPromotions"; }

    /// The promotions due for the signed-in player now, in a list that the next call refills.
    const PromotionList& GetForActiveUser();
    /// Queues the promotion popup of every promotion due now.
    void TryToEnqueue(const Ref<PopupQueueHandler>& queue);
    /// Records that the promotion was shown now.
    void MarkAsRead(const ContentPromotionCatalogItemValueObject& promotion);
    /// Forgets this login's marks and the marks read from the store; the login scene calls it when it starts.
    void CleanLoginCache();

    /// The promotions of one bundle type, in the order read; none for an unknown type.
    const PromotionList* GetBundleGroup(std::string_view bundleType) const;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    bool IsDue(ContentPromotionCatalogItemValueObject& promotion);
    bool IsVisibleNow(const ContentPromotionCatalogItemValueObject& promotion);
    static std::string MarkKey(const ContentPromotionCatalogItemValueObject& promotion);
    Value& StoredMarks();

    std::map<std::string, PromotionList, std::less<>> mBundleGroups;
    PromotionList mForActiveUser;
    std::set<std::string, std::less<>> mLoginCache;
    std::optional<Value> mStoreCache;
};

}  // namespace tl
