/*
 * Pins the table that turns an item's box layout into the cells, turns and model offsets it takes
 * on each face of a voxel. A layout comes from the sizes given to SizedItem or from a layout text,
 * OrientationData() builds the table from it, and the tests read the table by face and rotation
 * index. One test fills a bare VoxelMeshOrientationData by hand to check its lookups alone.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "client/config/VoxelLayoutConfig.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {
namespace {

// The faces are separate bits, yet the lookups here take a single face at a time.
constexpr int32_t FACE_LEFT = 2;
constexpr int32_t FACE_RIGHT = 4;
constexpr int32_t FACE_BACK = 8;
constexpr int32_t FACE_FRONT = 16;
constexpr int32_t FACE_TOP = 32;
constexpr int32_t FACE_BOTTOM = 64;

/// A placeable item whose layout is the full box of its sizes.
class SizedItem final : public BaseVoxelMeshCatalogItemValueObject {
public:
    // With rotate the top face gets four compositions, one for each quarter turn, and without it
    // just one.
    SizedItem(int32_t width, int32_t height, int32_t depth, bool rotate) {
        Rotate = rotate;
        CreateFullLayout(width, height, depth);
    }
};

// One row holds the box size, the face the item is attached to and the model offset expected at
// rotation index 0.
struct OffsetCase {
    const char* what;
    int32_t width, height, depth;
    int32_t face;
    double x, y, z;
};

// The offset depends on the shape of the box as well as on the face. A single cell on the left
// face moves to x 1 and is centred at 0.5 on the other axes, while a box of 2 by 3 by 2 on the top
// face stands at the centre of its footprint: x 2 / 2 = 1, y 0, z 2 / 2 = 1.
TEST(OrientationDataTest, ModelOffsetsFollowTheShapeOfTheLayout) {
    const OffsetCase cases[] = {
        {"one cell, left", 1, 1, 1, FACE_LEFT, 1, 0.5, 0.5},
        {"one cell, back", 1, 1, 1, FACE_BACK, 0.5, 0.5, 1},
        {"one cell, bottom", 1, 1, 1, FACE_BOTTOM, 0.5, 1, 0.5},
        {"flat, right", 2, 1, 2, FACE_RIGHT, 0, -1, 1},
        {"flat, front", 2, 1, 2, FACE_FRONT, 1, -1, 0},
        {"tall, left", 2, 3, 2, FACE_LEFT, 0.5, 2, 1},
        {"tall, top", 2, 3, 2, FACE_TOP, 1, 0, 1},
    };
    for (const OffsetCase& c : cases) {
        auto item = New<SizedItem>(c.width, c.height, c.depth, true);
        const auto composition = item->OrientationData()->GetVoxelComposition(c.face, 0);
        ASSERT_TRUE(composition) << c.what;
        // Exact comparison works because the expected offsets are whole or half numbers, which a
        // double holds without rounding.
        EXPECT_EQ(composition->pOffsetX, c.x) << c.what;
        EXPECT_EQ(composition->pOffsetY, c.y) << c.what;
        EXPECT_EQ(composition->pOffsetZ, c.z) << c.what;
    }
}

TEST(OrientationDataTest, TopFaceTurnsTheModelButNotItsCells) {
    auto rotating = New<SizedItem>(2, 1, 1, true);
    const auto* top = rotating->OrientationData()->GetCompositionsPerFace(FACE_TOP);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 4u);
    for (size_t i = 0; i < top->size(); ++i) {
        // Index 3 stands for 270 degrees. The cells have to equal those of index 0, so a turned
        // model still takes the same voxels, even though this box is 2 wide and 1 deep.
        EXPECT_EQ((*top)[i]->pRotY, 90.0 * i);
        EXPECT_EQ((*top)[i]->pComposition, (*top)[0]->pComposition);
    }
    auto fixed = New<SizedItem>(2, 1, 1, false);
    EXPECT_EQ(fixed->OrientationData()->GetCompositionsPerFace(FACE_TOP)->size(), 1u);
    // An item that may not rotate has index 0 only, so index 1 finds nothing.
    EXPECT_FALSE(fixed->OrientationData()->GetVoxelComposition(FACE_TOP, 1));
}

// The box is two cells high, and on a side face that height runs along the axis of the face: the
// second cell is at x -1 for left and at z 1 for front. On the bottom face it hangs down to y -1.
// The anchor cell comes first in each expected list, and the comparison depends on that order.
TEST(OrientationDataTest, SideFacesGrowAwayFromTheirFace) {
    auto item = New<SizedItem>(1, 2, 1, false);
    using Cells = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    // Reads rotation index 0, which must exist for the face. Copying the coordinates into tuples
    // lets the lists be compared by value and not by object.
    const auto cellsOf = [&item](int32_t face) {
        Cells cells;
        for (const Ref<IntVector>& cell : item->OrientationData()->GetVoxelComposition(face, 0)->cells()) {
            cells.emplace_back(cell->pX, cell->pY, cell->pZ);
        }
        return cells;
    };
    EXPECT_EQ(cellsOf(FACE_BOTTOM), (Cells{{0, 0, 0}, {0, -1, 0}}));
    EXPECT_EQ(cellsOf(FACE_LEFT), (Cells{{0, 0, 0}, {-1, 0, 0}}));
    EXPECT_EQ(cellsOf(FACE_RIGHT), (Cells{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(cellsOf(FACE_FRONT), (Cells{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(cellsOf(FACE_BACK), (Cells{{0, 0, 0}, {0, 0, -1}}));
    // The default orientation depends on the face even for an item that cannot rotate: 2 on the
    // front, 0 on the back.
    EXPECT_EQ(item->OrientationData()->GetDefaultOrientation(FACE_FRONT), 2);
    EXPECT_EQ(item->OrientationData()->GetDefaultOrientation(FACE_BACK), 0);
}

// A box without any size yields no table at all, not an empty one, so a caller has to check the
// pointer first.
TEST(OrientationDataTest, NoSizesAndNoLayoutGiveNoOrientations) {
    auto item = New<SizedItem>(0, 0, 0, true);
    EXPECT_FALSE(item->OrientationData());
}

TEST(OrientationDataTest, LookupsOutsideTheTable) {
    auto data = New<VoxelMeshOrientationData>();
    // A table without entries answers with null or 0 for a face it does not know.
    EXPECT_FALSE(data->GetCompositionsPerFace(FACE_TOP));
    EXPECT_FALSE(data->GetVoxelComposition(FACE_TOP, 0));
    EXPECT_EQ(data->GetDefaultOrientation(FACE_TOP), 0);
    // The face has no entries yet, so this call must do nothing; in particular it must not carry
    // over to the entry added next.
    data->SetOrientationDataFlipedX(FACE_LEFT, true);
    auto cells = std::make_shared<VoxelComposition::CellList>();
    data->AddOrientationData(FACE_LEFT, cells, 0, 0, 0, 0, 0, 0, 0);
    data->AddOrientationData(FACE_LEFT, cells, 0, 0, 0, 0, 0, 0, 0);
    // Affects the entry added last: with two entries, index 1 becomes flipped and index 0 stays as
    // it was.
    data->SetOrientationDataFlipedX(FACE_LEFT, true);
    EXPECT_FALSE(data->GetVoxelComposition(FACE_LEFT, 0)->pFlippedX);
    EXPECT_TRUE(data->GetVoxelComposition(FACE_LEFT, 1)->pFlippedX);
    // Two entries make 0 and 1 the valid indexes; 2 and -1 are the nearest values outside them.
    EXPECT_FALSE(data->GetVoxelComposition(FACE_LEFT, 2));
    EXPECT_FALSE(data->GetVoxelComposition(FACE_LEFT, -1));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(OrientationDataTest, LayoutTextsGiveTheirCellsAndPivots) {
    auto item = New<BaseVoxelMeshCatalogItemValueObject>();
    // One filled cell in a 1 by 1 text has to give the same offsets as the one-cell box of the
    // table test, such as (1, 0.5, 0.5) on the left face.
    item->RawLayout = "w:1|d:1|[[1]]";
    const auto left = item->OrientationData()->GetVoxelComposition(FACE_LEFT, 0);
    EXPECT_EQ(std::make_tuple(left->pOffsetX, left->pOffsetY, left->pOffsetZ), std::make_tuple(1.0, 0.5, 0.5));
    const auto back = item->OrientationData()->GetVoxelComposition(FACE_BACK, 0);
    EXPECT_EQ(std::make_tuple(back->pOffsetX, back->pOffsetY, back->pOffsetZ), std::make_tuple(0.5, 0.5, 1.0));

    auto offset = New<BaseVoxelMeshCatalogItemValueObject>();
    // The oX value shifts the origin by one cell, so the two cells at x 0 and 1 end up at -1 and
    // 0.
    offset->RawLayout = "w:2|d:1|oX:1|[[1-1]]";
    const auto& cells = offset->OrientationData()->GetVoxelComposition(FACE_TOP, 0)->cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->pX, -1);
    EXPECT_EQ(cells[1]->pX, 0);
    // A later load changes the text but not the layout already built.
    offset->RawLayout = "w:1|d:1|[[1]]";
    EXPECT_EQ(offset->Layout()->pWidth, 2);
}

}  // namespace
}  // namespace tl
