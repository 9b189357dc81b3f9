#pragma once

#include <optional>
#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class ChunkManager;
class Mesh3D;
class VoxelConfig;

/// The edge of a world: a grassy bank that runs from the top of the floor row at each side of the world down to
/// the landscape around it, with a lighter lip along the top, in the landscape theme's colours.
class ArenaBorderRenderer final : public CustomPivot3D {
public:
    /// Cells that the bank reaches out from the world; the landscape around it begins there.
    static constexpr int32_t BANK_CELLS = 4;

    /// `offset` moves the bank in world units; without `forceMeshRenderer` the bank is left out, for views that
    /// draw nothing around their world.
    ArenaBorderRenderer(const Ref<ChunkManager>& chunkManager, const std::optional<Vec3>& offset,
                        bool forceMeshRenderer);

    void LoadTheme(const std::string& theme);
    /// Runs the bank round a world of the size that `config` gives now, building it again when it shows.
    void FitToWorld(const VoxelConfig& config);
    const std::string& theme() const { return mTheme; }
    /// The height of the bank's top in world units; the mining mode lowers it with the mine.
    void setHeight(double height);
    void Update(double time, double deltaTime);
    /// Takes the bank away until the next theme.
    void Clean();
    void Dispose();

private:
    void Build();
    void ReadWorldBounds(const VoxelConfig& config);

    Ref<Mesh3D> mMesh;
    std::string mTheme;
    double mMinX = 0;
    double mMinZ = 0;
    double mMaxX = 0;
    double mMaxZ = 0;
    double mGridSize = 16;
    bool mForceMeshRenderer;
};

}  // namespace tl
