#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class CategoryCatalogItemValueObject;
class VoxelConfig;
class VoxelLayoutConfig;
class VoxelMeshOrientationData;

/// A voxel layout: the size class of a creation (its grid of chunks, voxel size and offsets), the camera preset
/// of its editor and whether its worlds may have a landscape background. Placed items use the same record for the
/// box of cells that they occupy.
class VoxelsLayoutCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view CAMERA_CONFIG_ID = "CameraConfigId";
    static constexpr std::string_view ALLOWS_BACKGROUNDS = "AllowsBackground";

    void LoadFromObject(const Value& object) override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_LAYOUTS"; }
    CatalogSpace* catalogSpace() const override;
    /// "arena.layout." for worlds, "prefab.layout." for world prefabs and robot parts, else empty.
    std::string GetPreviewPrefix() const;
    /// A choice tile that shows this layout in the editors' size choosers.
    Ref<CategoryCatalogItemValueObject> ToCategoryCatalogItemValueObject();

    /// Cells of a placed item's box (chunks of a layout of the catalogue are in `pVoxelConfig`).
    int32_t pWidth = 1;
    int32_t pHeight = 1;
    int32_t pDepth = 1;
    /// The grid of creations made on this layout; null for the box of a placed item.
    Ref<VoxelConfig> pVoxelConfig;
    /// The editor camera preset of the camera catalogue.
    std::string pCameraConfigId;
    bool AllowsBackground = false;
};

/// One cell of a placed item, relative to its anchor cell.
struct MeshCell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    bool operator==(const MeshCell&) const = default;
};

/// A catalogue item that stands on the voxel grid as a model (world items, social items, skins of robot parts):
/// how it occupies and attaches to the grid.
class BaseVoxelMeshCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view LAYOUT = "Layout";
    static constexpr std::string_view COLLIDE = "Collide";
    static constexpr std::string_view PLACEMENT = "Placement";
    static constexpr std::string_view MIN_DISTANCE_BETWEEN = "MinDistanceBetween";
    static constexpr std::string_view SHOW_ROTATION = "ShowRotation";
    static constexpr std::string_view LIMIT = "Limit";
    static constexpr std::string_view TYPE_LIMIT = "TypeLimit";
    static constexpr std::string_view PLACEMENT_TEXT_ALL = "all";
    static constexpr std::string_view PLACEMENT_TEXT_TOP_ONLY = "top-only";
    static constexpr std::string_view PLACEMENT_TEXT_NO_FRONT_BACK = "no-front-back";
    static constexpr int32_t PLACEMENT_ALL = 0;
    static constexpr int32_t PLACEMENT_TOP_ONLY = 1;
    static constexpr int32_t PLACEMENT_NO_FRONT_BACK = 2;

    using Cells = std::vector<MeshCell>;

    void LoadFromObject(const Value& object) override;
    /// Whether the item may be attached to a face (0 no face, left 2, right 4, back 8, front 16, top 32, bottom 64).
    bool IsFaceValidForPlacement(int32_t face) const;
    /// How the item may stand on each face of a cell, built with the layout on first use; null without a layout.
    Ref<VoxelMeshOrientationData> OrientationData();

    /// The cell transforms of the orientations; an angle other than 90, 180 or 270 gives an unchanged copy.
    static Cells RotateAroundX(const Cells& cells, int32_t angle);
    static Cells RotateAroundY(const Cells& cells, int32_t angle);
    static Cells RotateAroundZ(const Cells& cells, int32_t angle);
    static Cells FlipY(const Cells& cells);

    /// Robots collide with the occupied cells.
    bool Collide = false;
    int32_t Placement = PLACEMENT_ALL;
    int32_t MinDistanceBetween = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Depth = 0;
    /// Most items of this id in one world; -1 none.
    int32_t Limit = -1;
    /// Most items of the same type in one world, when there is no `Limit`; -1 none.
    int32_t TypeLimit = -1;
    bool ShowRotation = false;
    /// Removing a placed item clears its cells.
    bool RemoveTiles = true;
    /// The occupancy layout text.
    std::string RawLayout;

    /// The cells that the item occupies: parsed from its layout text on first use, or the full box of its sizes
    /// for items that give only sizes; null without either. Later loads of the item do not change it.
    virtual const Ref<VoxelLayoutConfig>& Layout();

protected:
    // The front face's default index is 2 although the face holds one orientation; stored editors rely on it.
    static constexpr int32_t FRONT_FACE_DEFAULT_ORIENTATION = 2;

    /// Builds the layout as the full box of the sizes, with its orientations; does nothing for sizes 0, 0, 0.
    void CreateFullLayout(int32_t width, int32_t height, int32_t depth);
    /// Collects the occupied cells of the parsed layout, up to `height` levels, and builds the orientations.
    void ProcessLayout(int32_t height);
    /// Builds the orientations from the cells of the unturned placement on the top face.
    virtual void CreateOrientationData(const Cells& start);
    /// The levels of a parsed layout that the item occupies: all of them, unless a kind keeps fewer.
    virtual int32_t OccupiedLevels(int32_t layoutHeight) const { return layoutHeight; }
    /// Adds the orientations of a face in the shared form; used by kinds that build their own tables.
    static void AddFace(VoxelMeshOrientationData& data, int32_t face, const Cells& cells, int32_t rotX, int32_t rotY,
                        int32_t rotZ, double offsetX, double offsetY, double offsetZ, int32_t order);

    Ref<VoxelLayoutConfig> mLayout;
    Ref<VoxelMeshOrientationData> mOrientationData;
    bool mLayoutParsed = false;
};

}  // namespace tl
