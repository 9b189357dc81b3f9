// The placed social items that launch or squeeze something per use: the fireworks battery counts its rockets from
// the uses its record had when it came and shows its empty tubes once spent; its rockets climb for 1.5 s to their
// target over the launcher and then end; the spray empties its top into its bottom by the uses seen here.
#include <gtest/gtest.h>

#include "client/config/VoxelConfig.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/projectiles/FireworksRocket.h"
#include "client/game/components/socialitems/ZozozaVadmLauncherBehaviors.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Goes into the item's InitialState, the full count of uses, from which the fireworks work out how
// many rockets have already gone.
constexpr int32_t ROCKETS = 3;
constexpr int32_t CHARGES = 4;

// Builds placed items without a scene: a world with just a grid size, an item record and empty
// nodes standing in for the model's parts. The tests then drive the behaviours by calling
// ModifiedBy for a use and Update for time.
class PlacedLaunchersTest : public testing::Test {
protected:
    void SetUp() override {
        // The world must have its voxel settings before Place hands it to Initialize.
        mWorld->pVoxelsConfig = New<VoxelConfig>();
        mWorld->pVoxelsConfig->pGridSize = 16;
        mItem->Id = "social_test_launcher";
    }

    /// A placed item with `usesLeft` in its record, carrying the behaviour, made ready with a model of the parts.
    Ref<VoxelMeshObject> Place(int32_t usesLeft, const Ref<Behavior>& behavior,
                               std::initializer_list<const char*> parts) {
        const Ref<BaseVoxelMeshValueObject> record = New<BaseVoxelMeshValueObject>();
        // pState holds the uses left, not the uses made; each test chooses it apart from
        // InitialState to place a full, part used or spent item.
        record->ExtraData->pState = usesLeft;
        const Ref<VoxelMeshObject> placed = New<VoxelMeshObject>();
        placed->Initialize(record, mWorld, mItem, nullptr);
        // The parts are hung before the behaviour is added and the model is set, so they can
        // already be found by name when the behaviour first looks for them.
        for (const char* part : parts) {
            placed->GetDynamicMesh()->addChild(New<Pivot3D>(part));
        }
        placed->AddBehavior(behavior);
        placed->setReferenceMesh(New<Pivot3D>("model"));
        return placed;
    }

    // Reads only the vertical scale, the one by which the spray shows its level. The part must be
    // among those given to Place, since the child is used without a null check.
    static double HeightScale(const Ref<VoxelMeshObject>& placed, const char* part) {
        Vec3 scale;
        return placed->GetDynamicMesh()->getChildByName(part)->getScale(scale).y;
    }

    Ref<ChunkManager> mWorld = New<ChunkManager>();
    Ref<ZozozaVadmCatalogItemValueObject> mItem = New<ZozozaVadmCatalogItemValueObject>();
};

TEST_F(PlacedLaunchersTest, FireworksCountTheirRocketsFromTheUsesTheyCameWithAndEmptyOnTheLast) {
    // With 3 rockets in all and 2 uses left, one has gone already, so the next rocket is number 1,
    // counting from 0.
    mItem->InitialState = ROCKETS;
    const auto fireworks = New<ZozozaVadmFireworksBehavior>(mItem);
    const Ref<VoxelMeshObject> placed = Place(2, fireworks, {ZozozaVadmFireworksBehavior::LAUNCH_POINT});
    EXPECT_EQ(fireworks->nextRocket(), 1);
    EXPECT_NE(placed->viewId(), ZozozaVadmFireworksBehavior::EMPTY_VIEW);

    // A use moves the count on and starts the wait for the following rocket; the null means that
    // no modifier is passed.
    fireworks->ModifiedBy(nullptr);
    EXPECT_EQ(fireworks->nextRocket(), 2);
    EXPECT_EQ(fireworks->waitMs(), ZozozaVadmFireworksBehavior::NEXT_ROCKET_MS);
    // The wait counts down in whole milliseconds, its fraction dropped, and ends on the frame that reaches 0.
    fireworks->Update(0, 2998.5);
    EXPECT_EQ(fireworks->waitMs(), 1);
    // Taking off the last millisecond brings the wait to 0, and in that same frame it turns to -1,
    // the value that stands for no wait.
    fireworks->Update(0, 1);
    EXPECT_EQ(fireworks->waitMs(), -1);

    // The record's second and last use: the count reaches 3, equal to ROCKETS, so no new wait
    // starts and the view changes to the empty one.
    fireworks->ModifiedBy(nullptr);
    EXPECT_EQ(fireworks->nextRocket(), ROCKETS);
    EXPECT_EQ(fireworks->waitMs(), -1) << "no rocket is awaited after the last";
    EXPECT_EQ(placed->viewId(), ZozozaVadmFireworksBehavior::EMPTY_VIEW);
    placed->Dispose();
}

TEST_F(PlacedLaunchersTest, FireworksThatArriveSpentShowTheirEmptyTubesAndOfferNothing) {
    mItem->InitialState = ROCKETS;
    const auto fireworks = New<ZozozaVadmFireworksBehavior>(mItem);
    // No uses are left on arrival, so the empty view must come from setting up alone, with no call
    // to ModifiedBy. The launch point is left out, as nothing is to be fired.
    const Ref<VoxelMeshObject> placed = Place(0, fireworks, {});
    EXPECT_EQ(placed->viewId(), ZozozaVadmFireworksBehavior::EMPTY_VIEW);
    EXPECT_FALSE(fireworks->waitingRocket());
    EXPECT_EQ(fireworks->waitMs(), -1);
    placed->Dispose();
}

// Needs no placed item, so it stands outside the fixture. The order matters: the rocket is taken,
// placed, given its target, started, and only then moved by Update.
TEST(FireworksRocketTest, ARocketWaitsUntilStartedThenClimbsToItsTargetAndEnds) {
    const Ref<FireworksRocket> rocket = FireworksRocket::Get();
    ASSERT_TRUE(rocket->pInUse);
    rocket->PlaceOnly(Vec3(10, 20, 30));
    // PlaceOnly sets the position without starting the flight, so even half a second of updates
    // leaves the height at 20.
    rocket->Update(0, 500);
    EXPECT_EQ(rocket->pPosY, 20) << "a waiting rocket stays on its launcher";
    EXPECT_FALSE(rocket->flying());

    // The target is an offset from the launcher, not a place in the world: starting at height 20,
    // the rocket ends at 20 + 512 = 532.
    rocket->SetPositions(Vec3(8, 512, -8));
    rocket->StartOn(Vec3(10, 20, 30));
    rocket->Update(0, FireworksRocket::RISE_MS / 2);
    EXPECT_TRUE(rocket->flying());
    // A steady climb would be at 276 by now; being above that but below 532 shows the slowing
    // without fixing the exact curve.
    EXPECT_GT(rocket->pPosY, 20 + 512 / 2.0) << "it slows as it climbs, so half the time climbs more than half";
    EXPECT_LT(rocket->pPosY, 20 + 512);
    // The two halves add up to the full RISE_MS, which ends the flight and clears pInUse.
    rocket->Update(0, FireworksRocket::RISE_MS / 2);
    EXPECT_FALSE(rocket->pInUse) << "at the top it bursts and gives itself back";
    rocket->Dispose();
}

TEST_F(PlacedLaunchersTest, ASprayEmptiesItsTopIntoItsBottomByTheUsesSeenAndEndsOnTheLast) {
    mItem->InitialState = CHARGES;
    const auto spray = New<ZozozaVadmSprayBehavior>(mItem);
    const Ref<VoxelMeshObject> placed =
        Place(CHARGES, spray,
              {ZozozaVadmSprayBehavior::TOP_PART, ZozozaVadmSprayBehavior::BOTTOM_PART,
               ZozozaVadmSprayBehavior::SQUEEZE_PART, ZozozaVadmSprayBehavior::SHOT_POINT});
    // With no use seen, the scales start at 0.05 and 1.95. Each use moves 1.9 / CHARGES from the
    // bottom's scale to the top's, so the two add up to 2.
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::TOP_PART), 0.05);
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::BOTTOM_PART), 1.95);

    spray->ModifiedBy(nullptr);
    EXPECT_EQ(placed->pVO->ExtraData->pState, CHARGES - 1);
    // One use of four moves 1.9 / 4 = 0.475, giving 0.525 for the top and 1.475 for the bottom.
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::TOP_PART), 1.9 / CHARGES + 0.05);
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::BOTTOM_PART), 1.95 - 1.9 / CHARGES);

    // Four more uses after the first make five, one beyond the four charges, to reach past the
    // end.
    for (int use = 1; use < CHARGES + 1; ++use) {
        spray->ModifiedBy(nullptr);
    }
    EXPECT_EQ(placed->pVO->ExtraData->pState, 0) << "the uses left never go below none";
    // The count of uses seen runs on to 5 while the record stops at 0, so the two must not be
    // taken as each other's complement.
    EXPECT_EQ(spray->chargesUsed(), CHARGES + 1);
    placed->Dispose();
}

// Unlike the fireworks, the spray does not work back from its record: 1 use left of 4 still gives
// the starting scales, because this behaviour has seen no use itself.
TEST_F(PlacedLaunchersTest, ASprayMetPartUsedShowsFull) {
    mItem->InitialState = CHARGES;
    const auto spray = New<ZozozaVadmSprayBehavior>(mItem);
    const Ref<VoxelMeshObject> placed =
        Place(1, spray, {ZozozaVadmSprayBehavior::TOP_PART, ZozozaVadmSprayBehavior::BOTTOM_PART});
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::TOP_PART), 0.05);
    EXPECT_DOUBLE_EQ(HeightScale(placed, ZozozaVadmSprayBehavior::BOTTOM_PART), 1.95);
    placed->Dispose();
}

}  // namespace
}  // namespace tl
