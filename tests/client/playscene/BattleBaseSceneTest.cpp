/*
 * Runs the battle base class as a scene of its own and checks what it provides without a concrete
 * game mode. A factory is registered under the empty test scene's id, the scene manager changes to
 * it, and frames are run until it reports ready. The first test then uses the scene directly for
 * its controls type, comic effects and the answer to the quit question. The second needs it only
 * as the current battle, while a separate robot, weapon and mobile input scheme decide whether the
 * shoot button shows. Both need an off-screen GPU context and fail at once without one.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/input/InputScheme.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

/// The smallest battle: the base with nothing of its own.
class BareBattleScene final : public BattleBaseScene {
public:
    using BattleBaseScene::BattleBaseScene;
    std::string sceneName() const override { return "BareBattleScene"; }
    int32_t pControlsType = 0;
    // Notes the type before passing it on, so a test can see what the base chose by itself while
    // the scene was entered.
    void SetControlsType(int32_t type) override {
        pControlsType = type;
        BattleBaseScene::SetControlsType(type);
    }
};

Ref<BaseScene> MakeBareBattle(const Value& params) {
    return New<BareBattleScene>(params);
}

/// Enters the bare battle and answers it, or null when it did not get ready.
Ref<BareBattleScene> EnterBareBattle(test::PlaySceneWorld& world) {
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "BareBattleScene", &MakeBareBattle);
    manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    // Getting ready takes frames, which the test has to supply. The limit of 20 makes a scene that
    // never gets ready end the wait instead of hanging the test.
    for (int32_t frame = 0; frame < 20 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    return As<BareBattleScene>(BattleBaseScene::current());
}

TEST(BattleBaseSceneTest, ComicEffectsNeedAKindAndAMeshAndTheDesktopAimsWithACrosshair) {
    test::PlaySceneWorld world;
    // GTEST_FAIL returns from the test, so nothing below runs without a context.
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    auto battle = EnterBareBattle(world);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->pControlsType, BattleBaseScene::CROSSHAIR_CONTROLS);
    // Either name being empty has to give no mesh, so each is left out once while the other is
    // valid.
    EXPECT_FALSE(battle->ShowComicEffect("", "boom_01", 0, 0, 0));
    EXPECT_FALSE(battle->ShowComicEffect("boom", "", 0, 0, 0));
    Ref<CustomComicMesh> boom = battle->ShowComicEffect("boom", "boom_01", 10, 20, 30);
    ASSERT_TRUE(boom);
    EXPECT_DOUBLE_EQ(boom->pPosY, 20);
    // The batch is named after the mesh, the second argument, and not after the kind of effect.
    EXPECT_TRUE(battle->meshAlphaRenderBatch()->HasBatch("mesh.comic.boom_01"));
    // Saying no or closing the confirmation gives the player the controls back.
    constexpr uint32_t ARROW_UP = 38;
    auto input = New<InputScheme>();
    battle->pInputScheme = input;
    // The key goes down once and stays down for both answers, so the controls can only differ by
    // being active or not.
    Input3D::onKeyDown(ARROW_UP);
    for (int32_t answer : {SimpleYesNoPopup::RESPONSE_NO, SimpleYesNoPopup::RESPONSE_CLOSED}) {
        // Each round starts from controls that are switched off. The update lets the scheme drop
        // the held key, and the check after it proves that the later true comes from the answer.
        input->Deactivate();
        input->Update(0, 16);
        ASSERT_FALSE(input->pArrowKeyUpDown);
        battle->OnQuitResponse(answer);
        // The arrow's state is looked at after an update, in which the scheme, active again, picks
        // up the key that is still held.
        input->Update(0, 16);
        EXPECT_TRUE(input->pArrowKeyUpDown) << answer;
    }
    // Input3D's key state is shared by the program. Without the release, the arrow would still
    // count as held in later tests.
    Input3D::onKeyUp(ARROW_UP);
    world.frames(3);
}

TEST(BattleBaseSceneTest, TheMobileShootButtonShowsInABattleOnlyWithCrosshairControlsAndAWeaponThatAims) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    // The scene itself is not kept, but it has to be the current battle, since the button is meant
    // to show only in one.
    ASSERT_TRUE(EnterBareBattle(world));
    auto robot = New<RobotAvatar>();
    auto scheme = New<InputSchemeBattleJoystickMobile>();
    scheme->Initialize(robot);
    const auto view = As<InputSchemeViewBaseJoystickMobile>(scheme->view());
    ASSERT_TRUE(view);
    if (!view->pShootButton) {
        view->pShootButton = New<BaseButton>(New<Sprite>(), New<Sprite>(), false);
    }
    auto weapon = New<RangeWeaponBehavior>(true);
    // The catalogue item starts blank. The cases below write their targeting mode into this one
    // object.
    weapon->pWeaponCatalogItem = New<VehicleWeaponCatalogItemValueObject>();
    struct Case {
        const char* what;
        bool armed;
        int32_t targetingMode;
        int32_t controls;
        bool shown;
    };
    constexpr int32_t CROSSHAIR = InputSchemeBaseJoystickMobile::CONTROLS_CROSSHAIR;
    constexpr int32_t TAP_SCREEN = InputSchemeBaseJoystickMobile::CONTROLS_TAP_SCREEN;
    constexpr int32_t AIM = VehicleWeaponCatalogItemValueObject::TARGETING_MODE_AIM;
    constexpr int32_t MELEE = VehicleWeaponCatalogItemValueObject::TARGETING_MODE_MELEE;
    constexpr int32_t HOMING = VehicleWeaponCatalogItemValueObject::TARGETING_MODE_HOMING;
    const Case cases[] = {
        {"no weapon", false, AIM, CROSSHAIR, false},           // nothing to fire
        {"an aimed weapon", true, AIM, CROSSHAIR, true},       // fires where the crosshair is
        {"a homing weapon", true, HOMING, CROSSHAIR, true},    // likewise
        {"a melee weapon", true, MELEE, CROSSHAIR, false},     // swings without aiming
        {"tapping the screen", true, AIM, TAP_SCREEN, false},  // taps fire instead
    };
    for (const Case& c : cases) {
        // The weapon is added at the first armed case and never removed, so an unarmed case has to
        // come before all armed ones.
        if (c.armed && !robot->GetBehavior<WeaponBehavior>(true)) {
            robot->AddBehavior(weapon);
        }
        weapon->pWeaponCatalogItem->TargetingMode = c.targetingMode;
        // The button is first set to the opposite of what is expected. Otherwise a result left
        // over from the case before could pass without the scheme having decided anything.
        view->pShootButton->setVisible(!c.shown);
        // The first four cases pass the same controls type, so the button has to be decided anew
        // at each call, even when the type does not change.
        scheme->ChangeControlsType(c.controls);
        EXPECT_EQ(view->pShootButton->visible(), c.shown) << c.what;
        EXPECT_EQ(view->pControlType, c.controls) << c.what;
    }
    scheme->Dispose();
    robot->Dispose();
    world.frames(3);
}

}  // namespace
}  // namespace tl
