/*
 * Checks the fuse of placed dynamite by moving the frame clock by hand: the turn of the hands, the
 * warning and the single explosion. Light() sets the static clock to 1000 ms before it builds the
 * behavior and hangs it on the fixture's item; At() then moves the clock and updates that item.
 * The time burnt in a test is therefore the time given to At() minus 1000.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "client/app/DeltaTime.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/socialitems/mining/MiningToolDynamiteBehavior.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

using Dynamite = MiningToolDynamiteBehavior;

Ref<ZozozaVadmCatalogItemValueObject> DynamiteItem(double minutes) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = Dynamite::NORMAL_ID;
    item->Duration = minutes;
    item->SetPropertyAsInt(Dynamite::RADIUS_PROPERTY, 3);
    return item;
}

/// A placed stick of dynamite whose fuse burns for that many minutes, lit at the frame clock's 1000 ms.
class MiningDynamiteTest : public testing::Test {
protected:
    Ref<Dynamite> Light(double minutes) {
        DeltaTime::pLastTime = 1000;
        auto dynamite = New<Dynamite>(DynamiteItem(minutes));
        item->AddBehavior(dynamite);
        return dynamite;
    }
    void At(double time) {
        // The static clock and the time argument move together, so the behavior sees the same
        // moment whichever of the two it reads.
        DeltaTime::pLastTime = time;
        item->Update(time, 16);
    }
    void TearDown() override { item->Dispose(); }

    Ref<GameObject> item = New<GameObject>("dynamite");
};

TEST_F(MiningDynamiteTest, TheHandsTurnOnceWhileTheFuseBurnsAndItGoesOffOnceAtTheEnd) {
    const Ref<Dynamite> dynamite = Light(0.05);
    ASSERT_DOUBLE_EQ(dynamite->fuseTime(), 3000);
    EXPECT_EQ(dynamite->radius(), 3);
    // 1500 of the 3000 ms have burnt: half of the 360 degrees and half of the fuse's way.
    At(2500);
    EXPECT_NEAR(dynamite->rotation(), 180, 1e-9);
    EXPECT_NEAR(dynamite->fuseSunk(), Dynamite::TARGET_FUSE_DISTANCE / 2, 1e-9);
    EXPECT_FALSE(dynamite->warned());
    // 2900 of 3000 ms make 348 degrees, past the warning but short of the full turn.
    At(3900);
    EXPECT_TRUE(dynamite->warned()) << "past 340 degrees the warning sounds";
    EXPECT_FALSE(dynamite->exploded());
    // 3016 of 3000 ms make about 361.9 degrees.
    At(4016);
    EXPECT_TRUE(dynamite->exploded());
    EXPECT_GT(dynamite->rotation(), Dynamite::TARGET_POINTER_ROTATION) << "the last step is not clipped";
    const double turned = dynamite->rotation();
    At(9000);
    EXPECT_DOUBLE_EQ(dynamite->rotation(), turned) << "no more turning after the bang";
}

TEST_F(MiningDynamiteTest, AFuseBurntWithinOneFrameWarnsAndGoesOffInThatFrame) {
    const Ref<Dynamite> dynamite = Light(0.001);
    // The fuse lasts 60 ms and this first update comes 100 ms after the lighting, so both
    // thresholds are crossed in one step.
    At(1100);
    EXPECT_TRUE(dynamite->warned());
    EXPECT_TRUE(dynamite->exploded());
}

TEST_F(MiningDynamiteTest, AFuseOfNoTimeOrNoneAtAllGoesOffAtTheFirstLook) {
    for (const double minutes : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        const Ref<Dynamite> dynamite = Light(minutes);
        // No time has passed since the lighting, so dividing it by a fuse of 0 ms would give 0 /
        // 0; the rotation must still be a number.
        At(1000);
        EXPECT_TRUE(dynamite->exploded()) << minutes;
        EXPECT_FALSE(std::isnan(dynamite->rotation()));
        // Both rounds share the fixture's item, so the burnt stick has to go before the next one
        // is added.
        item->RemoveBehaviorByType(BehaviorType::MINING_TOOL_DYNAMITE);
    }
}

}  // namespace
}  // namespace tl
