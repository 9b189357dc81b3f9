// The end of a room's social effect is heard by every player in the room, wherever their robot stands.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl::test {
namespace {

// Lets a room effect run out while the listener stands far from the world it ran in, and checks in
// the mix that its closing sound is still loud. One world update ends the behavior and starts the
// sound, which must not fade with distance.
constexpr double FRAME_MS = 17;
/// Far beyond the reach of any positional sound: a player at the world's edge.
constexpr double FAR_AWAY = 5000;

class SocialEffectSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        mListener = New<Pivot3D>("listener");
        Sound3DHandler::GetInstance()->setListener(mListener);
    }
    // Sound3DHandler is a shared instance, so its sounds and listener are removed before the next
    // test.
    void TearDown() override {
        Sound3DHandler::GetInstance()->Clean();
        Sound3DHandler::GetInstance()->setListener(nullptr);
        mListener = nullptr;
        SoundTest::TearDown();
    }
    Ref<Pivot3D> mListener;
};

TEST_F(SocialEffectSoundTest, TheEndOfARoomEffectIsHeardFarFromTheWorldItRanIn) {
    // Takes the path from the config itself, so the tone is what the behavior's own sound resolves
    // to.
    MakeSound(SoundConfig::SOCIAL_ROOM_EFFECT_DEACTIVATED()->pPath, 5, 1, Tone(1000));
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = "room_gravity";
    item->Category = ZozozaVadmCatalogItemValueObject::CATEGORY_ROOM_EFFECT;
    auto world = New<GameObject>("arena");
    mListener->setPosition(FAR_AWAY, 0, FAR_AWAY);
    // The time given is already past, so the first update finds the effect over.
    const auto effect = New<ZozozaVadmTimedBehavior>(BehaviorType::BEHAVIOR_SOCIAL_ROOM_GRAVITY, item,
                                                     SFSConnection::GetLocalUtcTime() - 1);
    world->AddBehavior(effect);
    world->Update(0, FRAME_MS);
    // The positional sounds get their frame too, so a sound tied to the world would have faded
    // before the measurement.
    Sound3DHandler::GetInstance()->Update(0, FRAME_MS);
    ASSERT_TRUE(effect->isDisposed()) << "the effect's time is up";
    EXPECT_GT(Measure(100).left, 0.05) << "the end of the effect is heard";
}

}  // namespace
}  // namespace tl::test
