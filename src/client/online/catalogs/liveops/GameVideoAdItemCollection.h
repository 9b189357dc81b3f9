#pragma once

#include <map>
#include <string>
#include <string_view>

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

namespace tl {

/// The rewarded video adverts by country and placement, as far as they run on this edition.
class GameVideoAdItemCollection final : public TypedCatalogItemCollection<BaseCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "videoAds"; }

    /// The offered advert of a placement in the player's country; null without an advert player or an offer.
    Ref<GameVideoAdValueObject> GetAdForPlacement(std::string_view placement) const;
    /// Whether the placement has an advert and the player may watch it once more.
    bool IsAdAvailable(std::string_view placement) const;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    using Placements = std::map<std::string, Ref<GameVideoAdValueObject>, std::less<>>;
    static bool RunsOnThisEdition(const GameVideoAdValueObject& ad);

    std::map<std::string, Placements, std::less<>> mByCountry;
};

}  // namespace tl
