/*
 * Indexes the video adverts by country and placement while loading and answers whether the player
 * can watch one. The platform is filtered once, at load, so lookups meet no adverts of another
 * edition; advert support, the player's country and Purchasable are checked at each lookup.
 * IsAdAvailable builds on GetAdForPlacement and then asks the player's VideoAds model about the
 * advert's Limit.
 */
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"

#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/VideoAdsModel.h"

namespace tl {

namespace {

constexpr std::string_view PLATFORM_MOBILE = "Mobile";
constexpr std::string_view PLATFORM_WEB = "Desktop-Web";

}  // namespace

bool GameVideoAdItemCollection::RunsOnThisEdition(const GameVideoAdValueObject& ad) {
    if (OSConfig::IsMobile()) {
        return ad.Platform == PLATFORM_MOBILE;
    }
    if (OSConfig::IsWeb()) {
        return ad.Platform == PLATFORM_WEB;
    }
    // The installed desktop edition takes every advert, whatever its platform.
    return true;
}

void GameVideoAdItemCollection::OnLoadFromObject(const Value& object) {
    mByCountry.clear();
    catalog::ForEachEntry(object, [this](const std::string& country, const Value& ads) {
        // Keys that differ only in case, such as "de" and "DE", share one set of placements
        // instead of replacing each other.
        Placements& placements = mByCountry[Text::ToUpperAscii(country)];
        catalog::ForEachElement(ads, [&placements](const Value& entry) {
            auto ad = New<GameVideoAdValueObject>();
            ad->LoadFromObject(entry);
            if (RunsOnThisEdition(*ad)) {
                // A later advert for the same country and placement replaces the earlier one.
                placements[ad->Placement.value_or("")] = ad;
            }
        });
    });
}

Ref<GameVideoAdValueObject> GameVideoAdItemCollection::GetAdForPlacement(std::string_view placement) const {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!GameAdsController::IsVideoAdSupported() || !user || !user->Country) {
        return nullptr;
    }
    // The catalogue writes its countries in capitals, the player's country comes in small letters.
    const auto country = mByCountry.find(Text::ToUpperAscii(*user->Country));
    if (country == mByCountry.end()) {
        return nullptr;
    }
    const auto ad = country->second.find(placement);
    // An advert that is not purchasable stays in the index but is answered with null, just like an
    // unknown placement.
    return ad != country->second.end() && ad->second->Purchasable ? ad->second : nullptr;
}

bool GameVideoAdItemCollection::IsAdAvailable(std::string_view placement) const {
    const Ref<GameVideoAdValueObject> ad = GetAdForPlacement(placement);
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a VideoAds model the answer is false, even where GetAdForPlacement returns an
    // advert.
    return ad && user && user->VideoAds && user->VideoAds->IsPlacementAvailable(std::string(placement), ad->Limit);
}

}  // namespace tl
