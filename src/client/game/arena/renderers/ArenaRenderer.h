#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class ArenaBackgroundRenderer;
class ArenaBorderRenderer;
class BaseCatalogItemValueObject;
class BoxCollider;
class ChunkManager;
class Physics3D;
class SkyDome;
class Texture3D;
class UserArenaValueObject;
class VoxelConfig;
class WaterLevelMesh;
class WorldRim;

/// Everything around a world that is neither voxels nor placed items: the sky dome, the landscape, the bank at the
/// world's edge, the water, the sky's fog colour and the invisible walls and ceiling that keep robots inside.
class ArenaRenderer final : public CustomPivot3D {
public:
    static constexpr int32_t LAYER = 11;
    static constexpr double COLOR_CHANNEL_SCALE = 0.00392156862745098;
    static constexpr double WORLD_FRICTION = 0.2;
    static constexpr double WORLD_RESTITUTION = 0;
    /// How much higher than the world the side walls reach.
    static constexpr int32_t EXTRA_WALL_HEIGHT = 3000;
    /// Cells between the world's top and the ceiling.
    static constexpr int32_t CEILING_CELLS_ABOVE = 40;
    /// Thickness of the walls, in cells.
    static constexpr int32_t WALL_THICKNESS_CELLS = 6;
    static constexpr double SKY_DOME_SCALE = 1.3;

    ArenaRenderer(const Ref<ChunkManager>& chunkManager, bool useSkydome, bool useFog,
                  const std::optional<Vec3>& offset = std::nullopt, bool forceMeshRenderer = false,
                  bool isPreview = false);

    /// Shows the record's water, landscape and sky, or the defaults without a record.
    void Init(const Ref<UserArenaValueObject>& record);
    /// The resource ids of the sky dome's and the landscape's models that `Init` shows for a record at this hour:
    /// known from the record alone, they can be loaded before the world is built.
    static std::vector<std::string> ModelIdsOf(const UserArenaValueObject& record);
    /// Stands the walls, the ceiling, the landscape and the bank round the world as its chunk manager holds it now.
    /// The renderer is made with the layout's size, and a world's import may resize it to the size stored in its
    /// data; the arena calls this after each import.
    void FitToWorld();
    void ChangeSkydome(const std::string& theme, const std::optional<std::vector<uint32_t>>& colors,
                       double rotationSpeed, uint32_t fogColor);
    void ChangeLandscape(const std::string& theme);
    /// 0 removes the water; any other level makes it when missing and sets its height and colour.
    void ChangeWaterLevel(int32_t level);
    /// Lays a texture on the water, making the water when missing.
    void ChangeWaterTexture(const Ref<Texture3D>& texture);
    /// Tints the scene in the water's colour while the camera is under water.
    void ChangeWaterFogColor(uint32_t color);
    /// Shows a sky dome or landscape of the catalogue without changing the record; others change nothing.
    void TryItem(const Ref<BaseCatalogItemValueObject>& catalogItem);
    /// Goes back to the record's own sky dome or landscape, whichever was tried.
    void RestoreTriedItem();
    void Update(double time, double deltaTime);
    void Clean();
    void Dispose();

    const std::vector<Ref<BoxCollider>>& physicsParts() const { return mPhysicsParts; }

    Ref<BaseCatalogItemValueObject> tryItem;
    Ref<SkyDome> pSkyDome;
    Ref<ArenaBackgroundRenderer> pLandscape;
    /// The sky's fog colour, channels 0 to 1.
    Vec3 pFogColor{1, 1, 1};
    Ref<WaterLevelMesh> pWater;
    Ref<ArenaBorderRenderer> pBorderRenderer;
    /// The wall of the world's own blocks, behind which the landscape's and the water's pieces outside the world
    /// drop out of the frames that cannot show them.
    Ref<WorldRim> pRim;

protected:
    virtual void OnDispose() {}
    Ref<BoxCollider> CreatePhysicsPart(double x, double y, double z, double w, double h, double d,
                                       double friction = WORLD_FRICTION, double restitution = WORLD_RESTITUTION);
    void CreatePhysicsFloor();

private:
    void EnsureWater();
    /// Copies the grid size, the world's size and its offsets in world units.
    void ReadWorldSize(const VoxelConfig& config);
    /// Centres the landscape under the world's floor, leaving the world's footprint free.
    void PlaceLandscape();
    void RemovePhysicsParts();

    Ref<ChunkManager> mChunkManager;
    int32_t mGridSize = 0;
    int32_t mWorldWidth = 0;
    int32_t mWorldDepth = 0;
    int32_t mWorldHeight = 0;
    std::vector<Ref<BoxCollider>> mPhysicsParts;
    Ref<Physics3D> mPhysicsWorld;
    int32_t mOffsetTileXUnits = 0;
    int32_t mOffsetTileYUnits = 0;
    int32_t mOffsetTileZUnits = 0;
    Ref<UserArenaValueObject> mLevel;
    bool mUseSkydome;
    bool mUseFog;
    bool mIsPreview;
    bool mForceMeshRenderer;
    bool mDisposed = false;
};

}  // namespace tl
