/*
 * Loads the size classes of creations and works out, for items that stand on the grid, which cells
 * they fill and how they sit on each face of a cell. Loading an item only stores its layout text;
 * the first request for the layout or the orientations parses it, gathers the occupied cells and
 * builds the orientation table. Items described by sizes alone get a full box instead, and both
 * ways share one flag that keeps the text from being parsed again. Each orientation pairs a list
 * of transformed cells with the angles and offset of the model, so the two have to be changed
 * together.
 */
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

#include <memory>

#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {

namespace {

// Content groups whose layouts the size choosers show.
constexpr int32_t LAYOUT_GROUP_ROBOT_PART = 1;
constexpr int32_t LAYOUT_GROUP_WORLD_PREFAB = 2;
constexpr int32_t LAYOUT_GROUP_WORLD = 3;

constexpr uint32_t LAYOUT_TILE_BACKGROUND = 0x359EF8;
constexpr uint32_t LAYOUT_TILE_LABEL_BACKGROUND = 0x297ABF;
constexpr uint32_t LAYOUT_TILE_BORDER = 0x71BBFA;
constexpr uint32_t LAYOUT_TILE_LIGHT = 0xBDDFFD;

// Robot bodies and prefab previews draw their cells at these sizes whatever the layouts say.
constexpr int32_t ROBOT_VOXEL_SIZE = 2;
constexpr int32_t PREFAB_VOXEL_SIZE = 8;

// Most sizes are taken as the catalogue states them, even those that could be computed from
// others, so an entry has to keep them consistent. Only the two inverses and the three far edges
// are worked out here.
Ref<VoxelConfig> ReadLayoutVoxelConfig(const Value& object) {
    using catalog::ReadInt;
    auto config = New<VoxelConfig>();
    config->pGridSize = ReadInt(object, "ChunkGridSize");
    // Needs a grid size other than 0; a size of 8 gives 0.125.
    config->pGridSizeInv = 1.0 / config->pGridSize;
    config->pWidth = ReadInt(object, "ChunksPerWidth");
    config->pHeight = ReadInt(object, "ChunksPerHeight");
    config->pDepth = ReadInt(object, "ChunksPerDepth");
    config->pBase = ReadInt(object, "ChunksBase");
    config->pChunkSize = ReadInt(object, "ChunkSize");
    config->pChunkSizeInv = 1.0 / config->pChunkSize;
    config->pTotalChunks = ReadInt(object, "TotalChunks");
    config->pWidthInUnits = ReadInt(object, "ChunksWidthInUnits");
    config->pHeightInUnits = ReadInt(object, "ChunksHeightInUnits");
    config->pDepthInUnits = ReadInt(object, "ChunksDepthInUnits");
    config->pChunksSizeInUnits = ReadInt(object, "ChunkSizeInUnits");
    config->pChunkTotalVoxels = ReadInt(object, "ChunkTotalVoxels");
    config->pChunkSizeBase = ReadInt(object, "ChunkSizeBase");
    config->pChunksRayMaxDistance = ReadInt(object, "ChunksRayMaxDistance");
    config->pVoxelsPerWidth = ReadInt(object, "TotalVoxelsPerWidth");
    config->pVoxelsPerHeight = ReadInt(object, "TotalVoxelsPerHeight");
    config->pVoxelsPerDepth = ReadInt(object, "TotalVoxelsPerDepth");
    config->pOffsetTileX = ReadInt(object, "OffsetX");
    config->pOffsetTileY = ReadInt(object, "OffsetY");
    config->pOffsetTileZ = ReadInt(object, "OffsetZ");
    config->pOffsetTileXInUnits = ReadInt(object, "OffsetXInUnits");
    config->pOffsetTileYInUnits = ReadInt(object, "OffsetYInUnits");
    config->pOffsetTileZInUnits = ReadInt(object, "OffsetZInUnits");
    // The far edges add the offsets in units, not the tile offsets read above them: an offset of
    // 16 and a width of 256 give 272.
    config->pWorldWidthWithOffset = config->pOffsetTileXInUnits + config->pWidthInUnits;
    config->pWorldHeightWithOffset = config->pOffsetTileYInUnits + config->pHeightInUnits;
    config->pWorldDepthWithOffset = config->pOffsetTileZInUnits + config->pDepthInUnits;
    return config;
}

}  // namespace

void VoxelsLayoutCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    pCameraConfigId = catalog::ReadText(object, CAMERA_CONFIG_ID).value_or("");
    AllowsBackground = catalog::ReadBool(object, ALLOWS_BACKGROUNDS);
    pVoxelConfig = ReadLayoutVoxelConfig(object);
    // Prepares the face rotations for the two fixed sizes as well as the layout's own, which is
    // known only once the configuration has been read. A layout with grid size 8 asks for that
    // size twice.
    for (int32_t voxelSize : {ROBOT_VOXEL_SIZE, PREFAB_VOXEL_SIZE, ToInt32(pVoxelConfig->pGridSize)}) {
        ChunkConstants::CreateFacesRotations(voxelSize);
    }
}

CatalogSpace* VoxelsLayoutCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_VOXEL_LAYOUT;
}

std::string VoxelsLayoutCatalogItemValueObject::GetPreviewPrefix() const {
    if (Type == LAYOUT_GROUP_WORLD) {
        return "arena.layout.";
    }
    if (Type == LAYOUT_GROUP_WORLD_PREFAB || Type == LAYOUT_GROUP_ROBOT_PART) {
        return "prefab.layout.";
    }
    return {};
}

// Only the three groups that the size choosers show become tiles; other types give null, which
// callers must expect.
Ref<CategoryCatalogItemValueObject> VoxelsLayoutCatalogItemValueObject::ToCategoryCatalogItemValueObject() {
    if (Type != LAYOUT_GROUP_ROBOT_PART && Type != LAYOUT_GROUP_WORLD_PREFAB && Type != LAYOUT_GROUP_WORLD) {
        return nullptr;
    }
    auto tile = New<CategoryCatalogItemValueObject>();
    tile->BackgroundColor = LAYOUT_TILE_BACKGROUND;
    tile->LabelBackgroundColor = LAYOUT_TILE_LABEL_BACKGROUND;
    tile->BackgroundBorderColor = LAYOUT_TILE_BORDER;
    tile->BackgroundLightColor = LAYOUT_TILE_LIGHT;
    tile->Id = Id;
    // The group's prefix picks the picture: a world layout with view id "small" gets
    // "arena.layout.small", a prefab layout "prefab.layout.small".
    tile->setViewId(GetPreviewPrefix() + ViewId());
    // The text is looked up when the tile is made, so a tile keeps the wording of that moment.
    tile->Name = localize(Description);
    tile->Vip = IsVip();
    tile->SetBuyRules(BuyRules());
    return tile;
}

void BaseVoxelMeshCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    Type = catalog::ReadInt(object, "Type");
    UniqueId = catalog::ReadInt(object, "UniqueId");
    Collide = catalog::ReadBool(object, COLLIDE);
    MinDistanceBetween = catalog::ReadInt(object, MIN_DISTANCE_BETWEEN);
    // The limit per item wins: when both keys are present, the type limit is not read. A key that
    // is not read leaves its member as it was, which is -1 on a new item.
    if (catalog::Has(object, LIMIT)) {
        Limit = catalog::ReadInt(object, LIMIT);
    } else if (catalog::Has(object, TYPE_LIMIT)) {
        TypeLimit = catalog::ReadInt(object, TYPE_LIMIT);
    }
    // Without the key the member keeps its value, so a default set before loading survives.
    if (catalog::Has(object, SHOW_ROTATION)) {
        ShowRotation = catalog::ReadBool(object, SHOW_ROTATION);
    }
    const std::string placement = catalog::ReadText(object, PLACEMENT).value_or("");
    // A missing or unknown text falls through to the least strict rule, which allows all faces.
    Placement = placement == PLACEMENT_TEXT_TOP_ONLY        ? PLACEMENT_TOP_ONLY
                : placement == PLACEMENT_TEXT_NO_FRONT_BACK ? PLACEMENT_NO_FRONT_BACK
                                                            : PLACEMENT_ALL;
    Width = catalog::ReadInt(object, "Width");
    Height = catalog::ReadInt(object, "Height");
    Depth = catalog::ReadInt(object, "Depth");
    RawLayout = catalog::ReadText(object, LAYOUT).value_or("");
}

// Faces are compared as whole values, not as a mask, so pass exactly one. Under the top-only rule
// 0 (no face) is refused, while the rule without front and back accepts it.
bool BaseVoxelMeshCatalogItemValueObject::IsFaceValidForPlacement(int32_t face) const {
    constexpr int32_t faceTop = 32;
    constexpr int32_t faceFront = 16;
    constexpr int32_t faceBack = 8;
    switch (Placement) {
    case PLACEMENT_TOP_ONLY:
        return face == faceTop;
    case PLACEMENT_NO_FRONT_BACK:
        return face != faceFront && face != faceBack;
    default:
        return true;
    }
}

namespace {

// Keeps the number and order of the cells and leaves the input untouched.
template <class Map>
BaseVoxelMeshCatalogItemValueObject::Cells MapMeshCells(const BaseVoxelMeshCatalogItemValueObject::Cells& cells,
                                                        Map map) {
    BaseVoxelMeshCatalogItemValueObject::Cells out;
    out.reserve(cells.size());
    for (const MeshCell& cell : cells) {
        out.push_back(map(cell));
    }
    return out;
}

}  // namespace

// A 90 followed by a 270 restores the cells: (0, 1, 0) becomes (0, 0, -1) and then (0, 1, 0)
// again. Angles are matched exactly, so -90 does not count as 270.
BaseVoxelMeshCatalogItemValueObject::Cells BaseVoxelMeshCatalogItemValueObject::RotateAroundX(const Cells& cells,
                                                                                              int32_t angle) {
    switch (angle) {
    case 90:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, c.z, -c.y}; });
    case 180:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, -c.y, -c.z}; });
    case 270:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, -c.z, c.y}; });
    default:
        return cells;
    }
}

// For 90, 180 and 270 the cell (2, 0, 1) becomes (1, 0, 2), (2, 0, -1) and (-1, 0, 2). Since 90
// swaps x and z, applying it twice gives back the start and not the 180 case.
BaseVoxelMeshCatalogItemValueObject::Cells BaseVoxelMeshCatalogItemValueObject::RotateAroundY(const Cells& cells,
                                                                                              int32_t angle) {
    // These are the mappings that stored orientations were made with, not rigid turns.
    switch (angle) {
    case 90:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.z, c.y, c.x}; });
    case 180:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, c.y, -c.z}; });
    case 270:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{-c.z, c.y, c.x}; });
    default:
        return cells;
    }
}

// For 90 and 270 the cell (1, 2, 0) becomes (2, -1, 0) and (-2, 1, 0). The 180 case mirrors y and
// keeps x, the same mapping as FlipY; the back face is built with it, so a change here moves that
// face's cells.
BaseVoxelMeshCatalogItemValueObject::Cells BaseVoxelMeshCatalogItemValueObject::RotateAroundZ(const Cells& cells,
                                                                                              int32_t angle) {
    switch (angle) {
    case 90:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.y, -c.x, c.z}; });
    case 180:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, -c.y, c.z}; });
    case 270:
        return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{-c.y, c.x, c.z}; });
    default:
        return cells;
    }
}

// Lets an item on the bottom face reach downwards: level 2 becomes -2, while level 0 stays in the
// anchor cell.
BaseVoxelMeshCatalogItemValueObject::Cells BaseVoxelMeshCatalogItemValueObject::FlipY(const Cells& cells) {
    return MapMeshCells(cells, [](const MeshCell& c) { return MeshCell{c.x, -c.y, c.z}; });
}

// An existing layout is kept. The test looks at the layout and not at the flag, so a box can still
// be built after the text has yielded nothing.
void BaseVoxelMeshCatalogItemValueObject::CreateFullLayout(int32_t width, int32_t height, int32_t depth) {
    if (mLayout || (width == 0 && height == 0 && depth == 0)) {
        return;
    }
    // Keeps a later Layout() call from parsing the text over the box.
    mLayoutParsed = true;
    mLayout = VoxelLayoutConfig::CreateFull(width, height, depth);
    // The anchor is the lowest corner of the box: sizes 2, 1, 1 give the cells (0, 0, 0) and (1,
    // 0, 0).
    Cells cells;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t z = 0; z < depth; ++z) {
                cells.push_back(MeshCell{x, y, z});
            }
        }
    }
    CreateOrientationData(cells);
}

const Ref<VoxelLayoutConfig>& BaseVoxelMeshCatalogItemValueObject::Layout() {
    if (!mLayoutParsed) {
        // Set before parsing, so a text that yields no layout is tried only once, and a Layout()
        // call made while the orientations are being built returns at once.
        mLayoutParsed = true;
        mLayout = VoxelLayoutConfig::CreateFromString(RawLayout);
        if (mLayout) {
            // Kinds that keep fewer levels change the cells here, not the parsed layout, which
            // still has its full height.
            ProcessLayout(OccupiedLevels(mLayout->pHeight));
        }
    }
    return mLayout;
}

void BaseVoxelMeshCatalogItemValueObject::ProcessLayout(int32_t height) {
    Cells cells;
    for (int32_t x = 0; x < mLayout->pWidth; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t z = 0; z < mLayout->pDepth; ++z) {
                // Only the value 1 marks an occupied cell; cells with other values stay out of the
                // list.
                if (mLayout->Get(x, y, z) == 1) {
                    // The offsets make x and z relative to the anchor, so they can be negative:
                    // with an offset of 1, columns 0, 1 and 2 become -1, 0 and 1. Levels have no
                    // offset and count up from 0.
                    cells.push_back(MeshCell{x - mLayout->pOffsetX, y, z - mLayout->pOffsetZ});
                }
            }
        }
    }
    CreateOrientationData(cells);
}

Ref<VoxelMeshOrientationData> BaseVoxelMeshCatalogItemValueObject::OrientationData() {
    // Called for its side effect: the first call builds the table returned below. Without it the
    // result would stay null until something else had asked for the layout.
    Layout();
    return mOrientationData;
}

namespace {

// The list is shared and read-only, so one conversion can serve several orientations, as the
// unturned cells do for no face and the top.
std::shared_ptr<const VoxelComposition::CellList>
ToCompositionCells(const BaseVoxelMeshCatalogItemValueObject::Cells& cells) {
    auto list = std::make_shared<VoxelComposition::CellList>();
    list->reserve(cells.size());
    for (const MeshCell& cell : cells) {
        list->push_back(New<IntVector>(cell.x, cell.y, cell.z));
    }
    return list;
}

/// The model offsets of the five side faces for one shape of layout, in cells of the base deltas.
struct SideFaceOffsets {
    // Each array holds x, y and z in that order. The top has no entry because its offset does not
    // depend on the shape.
    double bottom[3];
    double left[3];
    double right[3];
    double front[3];
    double back[3];
};

// Tells apart a single cell, a layout of one level and a taller one. The single cell must be
// tested first, since it also has height 1. The last two differ only in the x offset of the left
// face: with all deltas 0.5, left is (1, 0.5, 0.5) for a single cell, (0.5, 1, 0.5) for one level
// and (0.25, 1, 0.5) for a taller layout.
SideFaceOffsets SideOffsetsFor(const VoxelLayoutConfig& layout, double dX, double dY, double dZ) {
    if (layout.pWidth == 1 && layout.pHeight == 1 && layout.pDepth == 1) {
        return {{dX, 2 * dY, dZ}, {2 * dX, dY, dZ}, {0, dY, dZ}, {dX, dY, 0}, {dX, dY, 2 * dZ}};
    }
    if (layout.pHeight == 1) {
        return {{dX, dY, dZ}, {dX, 2 * dY, dZ}, {0, -dY, dZ}, {dX, -dY, 0}, {dX, -dY, dZ}};
    }
    return {{dX, dY, dZ}, {0.5 * dX, 2 * dY, dZ}, {0, -dY, dZ}, {dX, -dY, 0}, {dX, -dY, dZ}};
}

// These numbers must stay equal to the literals in IsFaceValidForPlacement, which checks the same
// faces.
constexpr int32_t ORIENTATION_FACE_NONE = 0;
constexpr int32_t ORIENTATION_FACE_LEFT = 2;
constexpr int32_t ORIENTATION_FACE_RIGHT = 4;
constexpr int32_t ORIENTATION_FACE_BACK = 8;
constexpr int32_t ORIENTATION_FACE_FRONT = 16;
constexpr int32_t ORIENTATION_FACE_TOP = 32;
constexpr int32_t ORIENTATION_FACE_BOTTOM = 64;

}  // namespace

// Only converts and forwards: the cells must already be transformed for the face, and the caller
// has to choose the face's default orientation itself.
void BaseVoxelMeshCatalogItemValueObject::AddFace(VoxelMeshOrientationData& data, int32_t face, const Cells& cells,
                                                  int32_t rotX, int32_t rotY, int32_t rotZ, double offsetX,
                                                  double offsetY, double offsetZ, int32_t order) {
    data.AddOrientationData(face, ToCompositionCells(cells), rotX, rotY, rotZ, offsetX, offsetY, offsetZ, order);
}

// Needs the layout to be set, because the model offsets come from its base deltas. The angles of
// the cell helpers run against those of the model: cells turned by 270 go with a model angle of
// 90, and cells turned by 90 with -90. For example, the cell (0, 1, 0) above the anchor moves to
// (-1, 0, 0) on the left face, (1, 0, 0) on the right, (0, 0, 1) on the front and (0, 0, -1) on
// the back.
void BaseVoxelMeshCatalogItemValueObject::CreateOrientationData(const Cells& start) {
    const double dX = mLayout->pBaseDeltaX;
    const double dY = mLayout->pBaseDeltaY;
    const double dZ = mLayout->pBaseDeltaZ;
    auto data = New<VoxelMeshOrientationData>();
    const auto startCells = ToCompositionCells(start);
    const SideFaceOffsets side = SideOffsetsFor(*mLayout, dX, dY, dZ);
    auto add = [&data](int32_t face, const std::shared_ptr<const VoxelComposition::CellList>& cells,
                       const int32_t(&angles)[3], const double(&offset)[3], int32_t order) {
        data->AddOrientationData(face, cells, angles[0], angles[1], angles[2], offset[0], offset[1], offset[2], order);
    };
    const double topOffset[3] = {dX, 0, dZ};
    // An item attached to no face stands exactly as it does unturned on the top.
    add(ORIENTATION_FACE_NONE, startCells, {0, 0, 0}, topOffset, VoxelComposition::ROTATION_ORDER_X_Y_Z);
    data->SetDefaultOrientation(ORIENTATION_FACE_NONE, 0);
    add(ORIENTATION_FACE_TOP, startCells, {0, 0, 0}, topOffset, VoxelComposition::ROTATION_ORDER_X_Y_Z);
    // The turns are added after the unturned entry, so that the default index 0 set below still
    // means the unturned one. Items that cannot be rotated keep a single top orientation.
    if (Rotate) {
        for (const int32_t turn : {90, 180, 270}) {
            add(ORIENTATION_FACE_TOP, startCells, {0, turn, 0}, topOffset, VoxelComposition::ROTATION_ORDER_X_Y_Z);
        }
    }
    data->SetDefaultOrientation(ORIENTATION_FACE_TOP, 0);
    add(ORIENTATION_FACE_BOTTOM, ToCompositionCells(FlipY(start)), {0, 0, 180}, side.bottom,
        VoxelComposition::ROTATION_ORDER_Z_X_Y);
    data->SetDefaultOrientation(ORIENTATION_FACE_BOTTOM, 0);
    add(ORIENTATION_FACE_LEFT, ToCompositionCells(RotateAroundZ(start, 270)), {0, 0, 90}, side.left,
        VoxelComposition::ROTATION_ORDER_Z_Y_X);
    data->SetDefaultOrientation(ORIENTATION_FACE_LEFT, 0);
    add(ORIENTATION_FACE_RIGHT, ToCompositionCells(RotateAroundZ(start, 90)), {0, 0, -90}, side.right,
        VoxelComposition::ROTATION_ORDER_Z_Y_X);
    data->SetDefaultOrientation(ORIENTATION_FACE_RIGHT, 0);
    add(ORIENTATION_FACE_FRONT, ToCompositionCells(RotateAroundX(start, 270)), {90, 0, 0}, side.front,
        VoxelComposition::ROTATION_ORDER_X_Z_Y);
    data->SetDefaultOrientation(ORIENTATION_FACE_FRONT, FRONT_FACE_DEFAULT_ORIENTATION);
    // The two cell steps must stay in this order: (0, 0, 1) first becomes (0, 1, 0) and then (0,
    // -1, 0), whereas mirroring first would end at (0, 1, 0).
    add(ORIENTATION_FACE_BACK, ToCompositionCells(RotateAroundZ(RotateAroundX(start, 90), 180)), {-90, 0, 180},
        side.back, VoxelComposition::ROTATION_ORDER_X_Z_Y);
    data->SetDefaultOrientation(ORIENTATION_FACE_BACK, 0);
    // Stored only when all faces are in, so the member never holds a half-filled table. Building
    // again replaces the object instead of changing the one that others may hold.
    mOrientationData = data;
}

}  // namespace tl
