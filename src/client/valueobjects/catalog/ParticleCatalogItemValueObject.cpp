/*
 * Reads the settings of one particle effect on top of the base catalogue fields.
 */
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"

#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

void ParticleCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // NaN stands for a duration that was not given, which keeps it distinct from a real 0.
    Duration = ReadNumber(object, "Duration", std::numeric_limits<double>::quiet_NaN());
    WorldPositions = ReadBool(object, "WorldPositions");
    AreaType = ReadText(object, "AreaType").value_or("");
    RandomizeArea = ReadBool(object, "RandomizeArea");
    Bounds = ReadInt(object, "Bounds", DEFAULT_BOUNDS);
}

}  // namespace tl
