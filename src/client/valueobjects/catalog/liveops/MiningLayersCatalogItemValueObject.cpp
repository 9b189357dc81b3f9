/*
 * Reads the fog and sky dome of a mine layer, and derives its resource id from the base view id.
 */
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

void MiningLayersCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    FogColor = ToUint32(ReadNumber(object, FOG_COLOR, 0));
    FogIntensity = ReadInt(object, FOG_INTENSITY);
    SkydomeId = ReadText(object, SKYDOME);
}

// A base view id of "ice" becomes "mining_layer.ice"; the stored id stays without the prefix.
std::string MiningLayersCatalogItemValueObject::ViewId() const {
    return std::string(VIEW_PREFIX) + BaseCatalogItemValueObject::ViewId();
}

}  // namespace tl
