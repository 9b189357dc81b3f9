/*
 * Checks how a placed item finds its position and rotation, how an owner removes such items by
 * catalogue class, and how changes of composition and view behave before a model is there. A mesh
 * object is initialized from a record with face, cell and rotation, from the world's grid and from
 * a catalogue item, whose orientation data supplies the composition. The fixture prepares these
 * inputs; a test adjusts the record before Initialize, which is when the position is worked out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {
namespace {

// Used both in the record and when a composition is requested directly, so that both refer to the
// same face.
constexpr int32_t FACE_TOP = 32;
constexpr double GRID = 16;

// An item two cells wide in x and one in y and z. The uneven footprint makes the pivot shift
// differ between x and z.
class TwoCellItem final : public BaseVoxelMeshCatalogItemValueObject {
public:
    TwoCellItem() { CreateFullLayout(2, 1, 1); }
};

// A sibling of the two-cell item under the same base class, which lets the removal test tell a
// concrete class from its base.
class OneCellItem final : public BaseVoxelMeshCatalogItemValueObject {
public:
    OneCellItem() { CreateFullLayout(1, 1, 1); }
};

class VoxelMeshObjectTest : public testing::Test {
protected:
    void SetUp() override {
        // GlobalData is a single instance shared by the whole test program, so state from earlier
        // tests is cleared first.
        GlobalData::GetInstance()->Clear();
        mWorld->pVoxelsConfig = New<VoxelConfig>();
        mWorld->pVoxelsConfig->pGridSize = GRID;
        mRecord->Face = FACE_TOP;
        // The anchor cell (4, 1, 7) has three different numbers, so mixed-up axes would show in
        // the expected positions.
        mRecord->GridX = 4;
        mRecord->GridY = 1;
        mRecord->GridZ = 7;
    }

    Ref<ChunkManager> mWorld = New<ChunkManager>();
    Ref<BaseVoxelMeshValueObject> mRecord = New<BaseVoxelMeshValueObject>();
    Ref<TwoCellItem> mItem = New<TwoCellItem>();
};

TEST_F(VoxelMeshObjectTest, StandsOnTheCompositionOfItsFaceAndRotation) {
    mRecord->Rotation = 2;
    auto mesh = New<VoxelMeshObject>();
    mesh->Initialize(mRecord, mWorld, mItem, nullptr);

    ASSERT_TRUE(mesh->pComposition);
    // Rotation counts quarter turns: 2 gives 180 degrees here, and 3 gives 270 in a later test.
    EXPECT_EQ(mesh->pComposition->pRotY, 180);
    // The pivot of a two-cell item lies at the middle of its footprint: one cell in x, half a cell in z.
    EXPECT_EQ(mesh->x(), (4 + 1) * GRID);
    // With a grid of 16 the item stands at x = 80, y = 16 and z = 120; the height gets no pivot
    // shift.
    EXPECT_EQ(mesh->y(), 1 * GRID);
    EXPECT_EQ(mesh->z(), (7 + 0.5) * GRID);
    Vec3 forward;
    mesh->GetDynamicMesh()->getDir(forward);
    // After a half turn the forward direction points along negative z. The tolerance absorbs
    // rounding in the rotation.
    EXPECT_NEAR(forward.z, -1, 1e-9);
    EXPECT_FALSE(mesh->pIsReady);
    mesh->Dispose();
}

TEST_F(VoxelMeshObjectTest, AnOwnerRemovesAndDisposesOnlyThePlacedItemsOfOneCatalogueClass) {
    auto owner = New<GameObject>();
    // Every item placed this way shares one record and therefore one cell; only the catalogue item
    // differs, and that is what removal goes by.
    const auto place = [&](const Ref<BaseVoxelMeshCatalogItemValueObject>& item) {
        auto mesh = New<VoxelMeshObject>();
        mesh->Initialize(mRecord, mWorld, item, nullptr);
        owner->AddGameObject(mesh);
        return mesh;
    };
    const Ref<VoxelMeshObject> first = place(mItem);
    const Ref<VoxelMeshObject> other = place(New<OneCellItem>());
    auto plain = New<GameObject>();
    owner->AddGameObject(plain);
    const Ref<VoxelMeshObject> last = place(New<TwoCellItem>());
    std::vector<Ref<GameObject>> removed;
    owner->gameObjectsChanged()->add([&](Ref<GameObject> child) {
        // Keeps only children that no longer have a parent, so the list holds removals, in the
        // order they are announced.
        if (!child->pParentGameObject.lock()) {
            removed.push_back(child);
        }
    });

    owner->RemoveVoxelMeshesByCatalog<TwoCellItem>();
    EXPECT_EQ(removed, (std::vector<Ref<GameObject>>{last, first})) << "from the last child to the first";
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(last->disposed());
    // The one-cell item and the plain object stay, in their former order.
    EXPECT_EQ(owner->gameObjects(), (std::vector<Ref<GameObject>>{other, plain}));

    owner->RemoveVoxelMeshesByCatalog<BaseVoxelMeshCatalogItemValueObject>();
    EXPECT_EQ(owner->gameObjects(), (std::vector<Ref<GameObject>>{plain})) << "a base class takes every placed item";
    owner->Dispose();
}

TEST_F(VoxelMeshObjectTest, CompositionChangesAreAnnouncedOnlyToListeners) {
    auto mesh = New<VoxelMeshObject>();
    mesh->Initialize(mRecord, mWorld, mItem, nullptr);
    const auto next = mItem->OrientationData()->GetVoxelComposition(FACE_TOP, 1);
    mesh->ChangeComposition(next);
    // Without a listener the change goes through and no signal is created; asking for
    // compositionChanged() below brings it into being.
    EXPECT_FALSE(mesh->hasCompositionChangedSignal());

    int32_t heard = 0;
    mesh->compositionChanged()->add([&heard]() { ++heard; });
    mesh->ChangeComposition(mItem->OrientationData()->GetVoxelComposition(FACE_TOP, 3));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(mesh->pComposition->pRotY, 270);
    mesh->Dispose();
    EXPECT_FALSE(mesh->hasCompositionChangedSignal());
}

TEST_F(VoxelMeshObjectTest, AnItemWithoutACompositionStaysOnItsAnchor) {
    // The item has no composition for this rotation. Initialize still places the object, but
    // without the pivot shift: x = 64 and z = 112 instead of 80 and 120.
    mRecord->Rotation = 9;
    auto mesh = New<VoxelMeshObject>();
    mesh->Initialize(mRecord, mWorld, mItem, nullptr);
    EXPECT_FALSE(mesh->pComposition);
    EXPECT_EQ(mesh->x(), 4 * GRID);
    EXPECT_EQ(mesh->z(), 7 * GRID);
    mesh->Dispose();
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(VoxelMeshObjectTest, AViewChangedBeforeTheFirstLookIsOnlyRemembered) {
    auto mesh = New<VoxelMeshObject>();
    mesh->Initialize(mRecord, mWorld, mItem, nullptr);
    // The new view id is stored although no model is there yet; the dynamic mesh already exists as
    // a holder, and the item stays unready.
    mesh->ChangeView("world.item.other");
    EXPECT_EQ(mesh->viewId(), "world.item.other");
    EXPECT_FALSE(mesh->pIsReady);
    EXPECT_TRUE(mesh->GetDynamicMesh());
    // A model handed in as the reference runs the after-load steps at once and makes the item ready.
    auto model = New<Pivot3D>("model");
    mesh->setReferenceMesh(model);
    EXPECT_TRUE(mesh->pIsReady);
    EXPECT_EQ(model->layer(), VoxelMeshObject::LAYER_WORLD_ENTITIES);
    mesh->Dispose();
    EXPECT_FALSE(mesh->GetDynamicMesh());
}

}  // namespace
}  // namespace tl
