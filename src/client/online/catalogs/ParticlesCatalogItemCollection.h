#pragma once

#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"

namespace tl {

/// The particle effects by id, which the particle manager spawns.
class ParticlesCatalogItemCollection final : public TypedCatalogItemCollection<ParticleCatalogItemValueObject> {
public:
    std::string_view catalogFileName() const override { return "particle"; }
};

}  // namespace tl
