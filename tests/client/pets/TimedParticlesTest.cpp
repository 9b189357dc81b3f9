// A social item's particle effect on a body: by its catalogue's placement it follows the body's middle or sits at the
// feet or over the head, and a renewal with another item places it again by that item's placement.
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/socialitems/ZozozaVadmParticlesBehaviors.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double MINUTE_MS = 60000;

Ref<ZozozaVadmCatalogItemValueObject> Trail(const char* placement) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = std::string("social_trail_") + placement;
    item->SetPropertyAsString(BaseZozozaVadmParticlesBehavior::PARTICLE_PROPERTY, "sparkles");
    item->SetPropertyAsString(BaseZozozaVadmParticlesBehavior::PLACEMENT_PROPERTY, placement);
    return item;
}

TEST(TimedParticlesTest, AnEffectFollowsTheMiddleOnlyWhenPlacedThereAndARenewalPlacesItAgain) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const double end = SFSConnection::GetLocalUtcTime() + MINUTE_MS;
    const auto effect = New<ZozozaVadmParticlesBehavior>(Trail("middle"), end);
    robot->AddBehavior(effect);
    EXPECT_TRUE(effect->following());

    effect->Renew(end + MINUTE_MS, Trail("bottom"));
    EXPECT_FALSE(effect->following()) << "the other item's placement holds";
    effect->Renew(end + 2 * MINUTE_MS, Trail("head"));
    EXPECT_FALSE(effect->following());
    effect->Renew(end + 3 * MINUTE_MS, Trail("middle"));
    EXPECT_TRUE(effect->following());
    robot->Dispose();
    EXPECT_FALSE(effect->effect());
}

}  // namespace
}  // namespace tl
