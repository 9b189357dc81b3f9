// What the horde's bosses show: the crocodile boss's wall of light in front of it and, as a bull, the ring on its
// target; the wall stays while it rests dazed. Pictures in build/screens/horde-bull-*.png.
#include <gtest/gtest.h>

#include <optional>

#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeCombatBehaviors.h"
#include "client/game/components/avatar/behaviors/horde/RobotAvatarHordeMovementBehaviors.h"
#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/TransparentMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/horde/HordeFrameWorld.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

using Catalog = HordeWaveCatalog;

/// The scene as the game draws it: the normal pass, then the far-to-near pass of what it leaves out.
Ref<Bitmap> Picture(test::HordeFrameWorld& horde) {
    // The order of these calls matters: the target is cleared, the scene draws its normal pass,
    // and only then is the list drawn, so that its meshes blend over a picture that is already
    // there. The bitmap is read after the frame has ended.
    test::RobotWorld& world = horde.robots;
    world.context()->clear(0.55, 0.8, 1.0, 1);
    world.scene()->render(world.camera());
    KorvaneRendererAlphaList::GetInstance()->Render();
    world.scene()->endFrame();
    return world.context()->drawToBitmap();
}

// Looks for the very object by comparing references, one entry at a time. The list is one instance
// for the whole program, so the answer tells what is in it at the moment of the call, not what a
// particular scene owns.
bool InTheFarToNearPass(const Ref<Object>& entry) {
    const KorvaneRendererAlphaList& pass = *KorvaneRendererAlphaList::GetInstance();
    for (int32_t index = 0; index < pass.count(); ++index) {
        if (pass.entryAt(index) == entry) {
            return true;
        }
    }
    return false;
}

// The state is looked at before each frame, so a bull that is already in it costs no frame. The
// loop ends either on the state or after 600 frames, and the last comparison tells these two
// apart; callers assert on it because their next checks mean nothing in another state.
bool FramesUntil(test::HordeFrameWorld& horde, const RobotAvatarHordeBullBehavior& bull, int32_t state) {
    for (int32_t frame = 0; frame < 600 && bull.state() != state; ++frame) {
        horde.Frame();
    }
    return bull.state() == state;
}

/// The colour that the ring's own material multiplies its model's by, or none.
std::optional<uint32_t> RingTint(const FloorCircleMesh& ring) {
    // Only the first surface of the first submesh is read, and a ring without either gives no
    // colour instead of reaching into an empty list.
    if (ring.pSubMeshes.empty() || ring.pSubMeshes.front()->surfaces.empty()) {
        return std::nullopt;
    }
    const auto layered = As<Shader3D>(ring.pSubMeshes.front()->surfaces.front()->material);
    const Ref<ColorFilter> tint = layered ? layered->filter<ColorFilter>() : nullptr;
    // The optional keeps a missing filter apart from a black one: a tint of 0 is still a value,
    // while a material of another type or without the filter compares unequal to every expected
    // colour.
    return tint ? std::optional<uint32_t>(tint->color()) : std::nullopt;
}

TEST(HordePicturesTest, RingsOnOneModelEachShowTheirOwnColour) {
    test::HordeFrameWorld horde;
    horde.robots.RegisterModels("mesh");
    // Both rings name the same model on purpose. If they shared one material, the second ring's
    // yellow would also show on the first, and the check for red would fail.
    const auto bullRing = New<FloorCircleMesh>(3, "mesh.virus_circle", 0xFF0000);
    const auto virusRing = New<FloorCircleMesh>(3, "mesh.virus_circle", 0xFFFF00);
    ASSERT_TRUE(bullRing->pIsLoaded && virusRing->pIsLoaded);
    EXPECT_EQ(RingTint(*bullRing), 0xFF0000u) << "the charging boss's target is marked red";
    EXPECT_EQ(RingTint(*virusRing), 0xFFFF00u) << "and the virus's ring on the same model stays yellow";
    // Recolouring after both rings exist covers the other way to share: a change made later must
    // reach this ring and leave its neighbour red.
    virusRing->ChangeColor(0x00FF00);
    EXPECT_EQ(RingTint(*virusRing), 0x00FF00u);
    EXPECT_EQ(RingTint(*bullRing), 0xFF0000u) << "a ring's colour is its own";
    const auto damageRing = New<FloorCircleMesh>(3, "mesh.circle_selector", 0xFF0000);
    EXPECT_EQ(RingTint(*damageRing), 0xFF0000u) << "the circle of damage's own model takes its red too";
    // The test made these rings itself and attached them to no robot or scene, so it disposes of
    // them itself.
    bullRing->Dispose();
    virusRing->Dispose();
    damageRing->Dispose();
}

TEST(HordePicturesTest, TheCrocodileBossShowsItsWallAndItsTargetsRingUntilItIsBlasted) {
    test::HordeFrameWorld horde;
    ASSERT_TRUE(horde.robots.hasGpu());
    // The models are registered before the boss is spawned, since the test goes on to expect its
    // wall to be loaded.
    horde.robots.RegisterModels("mesh");
    horde.robots.RegisterModels("mesh/horde_mode");
    auto ground = New<Plane3D>("ground", 600, 600, 1, Shader3D::SolidColor(0x9A9A9A), PlaneFacing::Up);
    ground->setPosition(0, test::HordeFrameWorld::FLOOR_Y, 0);
    horde.robots.scene()->addChild(ground);
    horde.player->InitializeNow();
    const Ref<RobotAvatar> boss = horde.Spawn(Catalog::CROC_BOSS, 90, 0);
    const auto wall =
        As<RobotAvatarHordeFrontalShieldBehavior>(boss->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_SHIELDED));
    const auto bull = As<RobotAvatarHordeBullBehavior>(boss->GetBehaviorByType(BehaviorType::BEHAVIOR_HORDE_MOVEMENT));
    ASSERT_TRUE(wall && wall->wall() && bull);
    EXPECT_TRUE(wall->wall()->pIsLoaded) << "the wall's model is the pack's";

    // The camera aims at x 45, halfway between the player's spot at 0 and the boss's at 90, so
    // both fit in the picture.
    horde.robots.camera()->setPosition(45, 70, -110);
    horde.robots.camera()->lookAt(45, 10, 0);
    ASSERT_TRUE(FramesUntil(horde, *bull, RobotAvatarHordeBullBehavior::STATE_LOCKING_ON));
    horde.Frames(30);
    // These references keep the wall and the ring alive past the boss's end, so the last checks
    // can still ask for the same two objects by identity.
    const Ref<Object> shownWall(wall->wall());
    const Ref<Object> ring(bull->marker());
    EXPECT_TRUE(InTheFarToNearPass(shownWall));
    EXPECT_TRUE(InTheFarToNearPass(ring));
    test::SaveScreen("horde-bull-ring-and-wall", *Picture(horde));

    ASSERT_TRUE(FramesUntil(horde, *bull, RobotAvatarHordeBullBehavior::STATE_RESTING));
    horde.Frames(20);
    EXPECT_TRUE(InTheFarToNearPass(shownWall)) << "a dazed boss still shields its front";
    test::SaveScreen("horde-bull-dazed", *Picture(horde));

    // Health is set directly, without a shot; the frames that follow let the behaviours notice the
    // zero and take the boss out before anything is checked.
    boss->pGameModeData->Health = 0;
    horde.Frames(3);
    EXPECT_TRUE(horde.enemies().empty()) << "the blasted boss is gone";
    EXPECT_FALSE(InTheFarToNearPass(shownWall)) << "the wall goes with the boss";
    EXPECT_FALSE(InTheFarToNearPass(ring)) << "and so does the ring";
}

}  // namespace
}  // namespace tl
