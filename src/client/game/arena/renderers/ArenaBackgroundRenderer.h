#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class Mesh3D;

/// The landscape around a world: a meadow (or beach, or rock) a little below the world's floor that rolls into
/// hills towards the horizon, in the colours of the world's landscape theme. Centred under the world.
class ArenaBackgroundRenderer final : public CustomPivot3D {
public:
    /// The ground around the world lies this many cells below the top of the world's floor row.
    static constexpr int32_t GROUND_DROP_CELLS = 2;
    /// How far the landscape reaches from the world's centre, in world units; the fog hides its edge.
    static constexpr double REACH = 2600;

    ArenaBackgroundRenderer(std::string_view name, int32_t layer);

    /// The footprint of the world that the landscape leaves free, in world units, and the cell size.
    void setFootprint(double width, double depth, double gridSize);
    /// Shows the landscape of a landscape resource ("world.landscape.THEME.level_THEME").
    void Load(const std::string& resourceId);
    const std::string& resourceId() const { return mResourceId; }
    void Dispose();

    /// The theme named by a landscape or sky dome resource id: the part after its two leading words.
    static std::string ThemeOfResource(std::string_view resourceId);

private:
    void Rebuild();

    Ref<Mesh3D> mMesh;
    std::string mResourceId;
    double mWidth = 0;
    double mDepth = 0;
    double mGridSize = 16;
    int32_t mLayer;
};

}  // namespace tl
