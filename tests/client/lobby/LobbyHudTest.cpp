// The lobby HUD's top bar with the player's balances, and the reward fly-up that the collects popup starts.
#include <gtest/gtest.h>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/ui/LobbyCurrencyHud.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

class LobbyHudTest : public testing::Test {
protected:
    void SetUp() override {
        world.registerHudLayouts();
        GameModels::pUser->Currency->OnSoftCurrencyChanged(120);
        GameModels::pUser->Currency->OnHardCurrencyChanged(7);
        scene = world.enterLobby();
        ASSERT_TRUE(scene && scene->pHud);
    }

    test::LobbyWorld world;
    Ref<LobbyScene> scene;
};

TEST_F(LobbyHudTest, TheTopBarShowsTheBalancesAndFollowsTheServersChanges) {
    const Ref<LobbyCurrencyHud>& bar = scene->pHud->currencyHud();
    ASSERT_TRUE(bar);
    world.frames(2);
    EXPECT_EQ(bar->shownBalance("soft"), "120");
    EXPECT_EQ(bar->shownBalance("hard"), "7");
    GameModels::pUser->Currency->OnSoftCurrencyChanged(170);
    GameModels::pUser->Currency->OnHardCurrencyChanged(2);
    EXPECT_EQ(bar->shownBalance("soft"), "170");
    EXPECT_EQ(bar->shownBalance("hard"), "2");
    EXPECT_TRUE(bar->iconOf("soft"));
    EXPECT_FALSE(bar->iconOf("xp"));
}

TEST_F(LobbyHudTest, ARewardFliesUpAsAFewIconsOfEachCurrencyThatFadeAndGo) {
    // The program's 2D root, whose particle layer the icons fly on.
    auto root = New<PlovetteRoot>();
    GlobalData::GetInstance()->Setup(world.scene3D(), root);
    const Ref<Particle2DManager>& effects = Particle2DManager::GetInstance();
    const Ref<Sprite> layer = root->pParticle2DLayer;
    ASSERT_TRUE(layer);
    const int32_t before = layer->pNumChildren;
    // A large amount, a small one and none: all the icons a currency may have, one, and nothing.
    effects->SpawnCurrency(scene->pHud->mainUIContainer(), 500, 15, 0);
    EXPECT_EQ(effects->activeCount(), Particle2DManager::MAX_ICONS + 1);
    EXPECT_EQ(layer->pNumChildren, before + Particle2DManager::MAX_ICONS + 1);
    world.frames(30);
    EXPECT_GT(effects->activeCount(), 0) << "still on their way";
    world.frames(90);
    EXPECT_EQ(effects->activeCount(), 0);
    EXPECT_EQ(layer->pNumChildren, before);
    GlobalData::GetInstance()->Setup(world.scene3D(), nullptr);
}

}  // namespace
}  // namespace tl
