/*
 * Offers the choice between going on from the last checkpoint and running the course again.
 * OpenWith queues the popup with its title, Enter clears the earlier answer, and show sets up the
 * lives and the buttons; show runs again whenever the VIP state changes. mVip, read in show,
 * decides whether the respawn costs a life. OnRespawn and OnRestart share mAnswered, so one
 * opening gives at most one answer.
 */
#include "client/game/scenes/parkour/popups/ParkourRespawnPopup.h"

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/popups/ParkourCrystalTimer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

const std::vector<std::string>& ParkourRespawnPopup::RESOURCES_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT, INFINITY_PICTURE};
    return dependencies;
}

void ParkourRespawnPopup::OpenWith(const std::optional<std::string>& titleKey) {
    Value params = Value::MakeMap();
    // The title is translated here, at the time of opening, and travels as finished text; show
    // only reads it back. Callers without a key get DEFAULT_TITLE.
    params.set(PARAM_TITLE, localize(titleKey.value_or(DEFAULT_TITLE)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ParkourRespawnPopup>(),
                                              ClassOf<BasePopupTransition>::Of<ParkourRespawnPopupTransition>(), params,
                                              PopupManager::TOP_LAYER);
}

void ParkourRespawnPopup::OnComponentsCreated() {
    mHeadline = GetComponentByName<TextField>("headline_headline");
    mRespawnButton = GetComponentByName<BaseButton>("respawn_button_normal");
    mRestartButton = GetComponentByName<BaseButton>("restart_button");
    mRespawnCrystal = GetComponentByName<DisplayObject>("respawn_button_icon_container");
    mLives = New<ParkourCrystalTimer>(Ref<DynamicSprite>(this));
    mLives->livesReady()->add(Bind(this, &ParkourRespawnPopup::onLivesReady));
    if (mRespawnButton) {
        mRespawnButton->triggeredSignal()->add(Bind(this, &ParkourRespawnPopup::OnRespawn));
    }
    if (mRestartButton) {
        mRestartButton->triggeredSignal()->add(Bind(this, &ParkourRespawnPopup::OnRestart));
    }
    if (GameModels::pUser && GameModels::pUser->Vip) {
        // The VIP model belongs to the user and not to this popup, so the handler added here has
        // to be taken off in OnInnerDispose.
        GameModels::pUser->Vip->Changed->add(Bind(this, &ParkourRespawnPopup::onVipChanged));
    }
}

void ParkourRespawnPopup::Enter() {
    mAnswered = false;
    show();
}

void ParkourRespawnPopup::onVipChanged() {
    show();
}

bool ParkourRespawnPopup::respawnOffered() const {
    const Ref<UserModel>& user = GameModels::pUser;
    // VIP is enough on its own. With 0 lives a VIP still gets the button, while another player
    // needs at least 1.
    return mVip || (user && user->ParkourData && user->ParkourData->GetCurrentLives(true) > 0);
}

void ParkourRespawnPopup::show() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Has to be read before the rest: Setup, the crystal icon and respawnOffered all depend on it,
    // and OnRespawn later goes by the same value.
    mVip = user && user->Vip && user->Vip->IsVip();
    LogInfo("parkour: the respawn choice shows {} lives",
            user && user->ParkourData ? user->ParkourData->GetCurrentLives(true) : 0);
    mLives->Setup(mVip);
    if (mRespawnCrystal) {
        mRespawnCrystal->setVisible(!mVip);
    }
    if (mRespawnButton) {
        mRespawnButton->setVisible(respawnOffered());
    }
    if (mHeadline) {
        mHeadline->setText(pParams.get(PARAM_TITLE).asText());
    }
    GameAction::ROUND_END->Dispatch();
}

void ParkourRespawnPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    // The timer exists only between OnComponentsCreated and OnInnerDispose; an update outside that
    // span passes it by.
    if (mLives) {
        mLives->Update(deltaTime);
    }
}

void ParkourRespawnPopup::onLivesReady() {
    if (mRespawnButton) {
        // Brings the button back for a player who opened the popup without lives, with no need to
        // open it again.
        mRespawnButton->setVisible(true);
    }
}

void ParkourRespawnPopup::OnRespawn(const Ref<BaseButton>& /*button*/) {
    // A second click, or a click on the other button after this one, is ignored; otherwise it
    // could spend another life or send a second start.
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    // The room spends the life as well, and refuses a respawn without one; the count here follows its rule.
    const Ref<UserModel>& user = GameModels::pUser;
    if (!mVip && user && user->ParkourData) {
        user->ParkourData->UseLife();
    }
    CloseMe();
    LogInfo("parkour: back to the checkpoint; lives left: {}",
            user && user->ParkourData ? user->ParkourData->GetCurrentLives(true) : 0);
    Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_CRYSTAL_RESPAWN());
    ParkourScene::OnRunRestarting();
    // True asks for the checkpoint. Unlike OnRestart, this path leaves the run's data as it is and
    // does not move the robot itself.
    ParkourScene::SendStartRound(true);
}

void ParkourRespawnPopup::OnRestart(const Ref<BaseButton>& /*button*/) {
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    CloseMe();
    LogInfo("parkour: the course again from the start");
    ParkourScene::OnRunRestarting();
    const Ref<ParkourScene> scene = ParkourScene::current();
    if (scene && scene->pMainUserRobot && scene->pMainUserRobot->pGameModeData) {
        // The run's data is cleaned before the robot is spawned and the start is sent, so both
        // steps already find it without the old run.
        scene->pMainUserRobot->pGameModeData->Parkour->Clean();
    }
    // The room sends no position for a restart: the robot goes back to the start as with every other restart.
    if (scene) {
        scene->SpawnRobotByRelatedGameMode();
    }
    ParkourScene::SendStartRound(false);
    if (GameModels::pUser && GameModels::pUser->ParkourData) {
        GameModels::pUser->ParkourData->OnCheckpointCleared();
    }
}

void ParkourRespawnPopup::OnInnerDispose() {
    if (GameModels::pUser && GameModels::pUser->Vip) {
        // Without this a later VIP change would still call show on the disposed popup, and show
        // uses mLives without a check.
        GameModels::pUser->Vip->Changed->remove(Bind(this, &ParkourRespawnPopup::onVipChanged));
    }
    if (Ref<ParkourCrystalTimer> lives = std::move(mLives)) {
        lives->Dispose();
    }
    mHeadline = nullptr;
    mRespawnButton = nullptr;
    mRestartButton = nullptr;
    mRespawnCrystal = nullptr;
}

}  // namespace tl
