#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One layer of the mine: the resource of its voxel data, its fog and its sky dome.
class MiningLayersCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view FOG_COLOR = "FogColor";
    static constexpr std::string_view FOG_INTENSITY = "FogIntensity";
    static constexpr std::string_view SKYDOME = "Skydome";
    static constexpr std::string_view VIEW_PREFIX = "mining_layer.";

    /// 0xRRGGBB.
    uint32_t FogColor = 0;
    /// 0 or less: the layer has no fog of its own.
    int32_t FogIntensity = 0;
    std::optional<std::string> SkydomeId;

    void LoadFromObject(const Value& object) override;
    /// The resource id of the layer's voxel data.
    std::string ViewId() const override;
};

}  // namespace tl
