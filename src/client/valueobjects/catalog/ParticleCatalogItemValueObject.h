#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One particle effect: its model (the view id), how long it plays, its coordinates, spawn area and bounds.
class ParticleCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t DEFAULT_BOUNDS = 64;

    void LoadFromObject(const Value& object) override;

    /// How long an effect spawned for automatic removal plays.
    double Duration = std::numeric_limits<double>::quiet_NaN();
    /// The particles live in world coordinates.
    bool WorldPositions = false;
    int32_t Bounds = DEFAULT_BOUNDS;
    bool RandomizeArea = false;
    /// Spawn area given to every emitter ("box", "sphere"); empty leaves the emitters' own.
    std::string AreaType;
};

}  // namespace tl
