#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class DynamicMesh;
class Mesh3D;
class Pivot3D;
class WorldRim;

/// The landscape around a world: a meadow (or beach, or rock) a little below the world's floor, in the colours of
/// the world's landscape theme, with the theme's model standing on it (its hills, trees, rocks and peaks). A theme
/// without a model rolls the ground itself into hills towards the horizon. Centred under the world.
class ArenaBackgroundRenderer final : public CustomPivot3D {
public:
    /// The ground around the world lies this many cells below the top of the world's floor row.
    static constexpr int32_t GROUND_DROP_CELLS = 2;
    /// How far the landscape reaches from the world's centre, in world units; the fog hides its edge.
    static constexpr double REACH = 2600;
    /// The radius around their origin that landscape models leave free for the world; a model is scaled up,
    /// never down, until that circle holds the world's footprint and its bank.
    static constexpr double MODEL_CLEARANCE = 800;

    ArenaBackgroundRenderer(std::string_view name, int32_t layer);

    /// The footprint of the world that the landscape leaves free, in world units, and the cell size.
    void setFootprint(double width, double depth, double gridSize);
    /// The world's rim, behind which the pieces of the ground and of the model drop out of the frames that cannot
    /// show them; set before `Load`.
    void setRim(const Ref<WorldRim>& rim) { mRim = rim; }
    /// Shows the landscape of a landscape resource ("world.landscape.THEME.level_THEME"): the ground in the
    /// theme's colours and the theme's model, loaded when it is not in memory yet.
    void Load(const std::string& resourceId);
    /// The theme's model while one is shown; null otherwise.
    const Ref<DynamicMesh>& model() const { return mModel; }
    /// How much the model is scaled so that its free circle holds the world.
    double ModelScale() const;
    const std::string& resourceId() const { return mResourceId; }
    void Dispose();

    /// The theme named by a landscape or sky dome resource id: the part after its two leading words.
    static std::string ThemeOfResource(std::string_view resourceId);

private:
    void Rebuild();
    void ShowModel();
    /// Hangs each mesh of the loaded model below a node of its own that the rim may hide, then the model in place.
    void OnModelLoaded();
    void DropModel();
    Ref<Pivot3D> BehindRim(const Ref<Mesh3D>& mesh, std::string_view name) const;

    void DropGround();

    /// The ground in square pieces, each left out of a frame when it lies outside the view or behind the rim.
    std::vector<Ref<Pivot3D>> mGround;
    Ref<WorldRim> mRim;
    Ref<DynamicMesh> mModel;
    std::string mResourceId;
    double mWidth = 0;
    double mDepth = 0;
    double mGridSize = 16;
    int32_t mLayer;
};

}  // namespace tl
