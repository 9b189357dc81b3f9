/*
 * Reads three small kinds of live content from the catalogue and does the little work they need. A
 * video advert turns its ids into an address by filling the template held in the game parameters,
 * which must be loaded before an address is asked for. A power-up only adds its own keys to the
 * base's, and a photo filter hands its unique id to the shared filter code.
 */
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"

#include <limits>

#include "base/Text.h"

#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/utils/bitmapdata/SnapshotFilters.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr std::string_view PLACEMENT_ID_FIELD = "{placement_id}";
constexpr std::string_view DOMAIN_ID_FIELD = "{domain_id}";
constexpr std::string_view ADVERT_URL_SCHEME_SEPARATOR = "://";

}  // namespace

// Replaces every field that has a key here; FakeAdUrl has none, so a value set on it survives a
// reload.
void GameVideoAdValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BundleId = ReadText(object, "BundleId");
    Placement = ReadText(object, "Placement");
    Platform = ReadText(object, "Platform");
    SoftCurrency = ReadInt(object, "SoftCurrency");
    HardCurrency = ReadInt(object, "HardCurrency");
    WheelSpin = ReadInt(object, "WheelSpin");
    Xp = ReadInt(object, "Xp");
    Limit = ReadInt(object, "Limit");
    Purchasable = ReadBool(object, "Purchasable");
    PlacementId = ReadText(object, "PlacementId");
    DomainId = ReadText(object, "DomainId");
}

// Missing ids are filled in as empty text and no error is reported, so ask IsValid first when a
// usable address matters.
std::string GameVideoAdValueObject::GetUrl() const {
    // Without an address template the advert has no address.
    std::string url = CatalogsModel::pGameParameters->pVideoAdsURLTemplate.value_or("");
    // A template without a scheme lies below the backend that the client was given.
    if (!url.empty() && url.find(ADVERT_URL_SCHEME_SEPARATOR) == std::string::npos) {
        // The slash is added only when the template lacks one: "ads/x" and "/ads/x" give the same
        // address. The emptiness test above also guards front(), which needs at least one
        // character.
        url = BackendAddresses::Backend() + (url.front() == '/' ? "" : "/") + url;
    }
    // The ids come from the catalogue: encoded, neither can change the address beyond its own field.
    url = Text::ReplaceFirst(url, PLACEMENT_ID_FIELD, Text::PercentEncode(PlacementId.value_or("")));
    url = Text::ReplaceFirst(url, DOMAIN_ID_FIELD, Text::PercentEncode(DomainId.value_or("")));
    return url;
}

bool GameVideoAdValueObject::IsValid() const {
    return PlacementId && !PlacementId->empty() && DomainId && !DomainId->empty();
}

void PowerUpCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    RandomSpawn = ReadBool(object, "RandomSpawn");
    CollisionRange = ReadInt(object, "CollisionRange");
    // A missing key gives NaN, not the field's initial 0, so an absent modifier stays distinct
    // from a real zero; test it with isnan, because NaN equals nothing.
    Modifier = ReadNumber(object, "Modifier", std::numeric_limits<double>::quiet_NaN());
}

Ref<Bitmap> PhotoFilterCatalogItemValueObject::ApplyEffect(const Bitmap& picture) const {
    return SnapshotFilters::ApplyFilterById(UniqueId, picture);
}

}  // namespace tl
