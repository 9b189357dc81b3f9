/*
 * Connects the buttons of the quit question to their handlers and decides in Enter which of them
 * show. The two ways to run again exclude each other: a run that has reached a checkpoint gets the
 * crystal button, which hands over to ParkourRespawnPopup, while any other run gets the plain
 * restart, which is carried out here. OnComponentsCreated has to run before Enter, which works on
 * the members it fills.
 */
#include "client/game/scenes/parkour/popups/ParkourQuitConfirmationPopup.h"

#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/popups/ParkourRespawnPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

/// Whether the course has checkpoints and the own run has reached one.
bool RunHasCheckpoint(const ParkourScene& scene) {
    // Both halves have to hold, a respawn point in the arena and respawn data in the own run.
    // Without an arena or an own participant the answer is false, so Enter falls back to the plain
    // restart.
    const bool checkpoints =
        scene.pArena && scene.pArena->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_PARKOUR_RESPAWN_POINT, true);
    const Ref<GameModeUserData> own = scene.ownParticipant();
    return checkpoints && own && own->Parkour->HasRespawnData();
}

}  // namespace

const std::vector<std::string>& ParkourQuitConfirmationPopup::RESOURCES_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {LAYOUT};
    return dependencies;
}

void ParkourQuitConfirmationPopup::OnComponentsCreated() {
    mActions = GetComponentByName<DisplayObjectList>("game_actions_container");
    // A button that the layout lacks stays null and gets no handler, which is why Enter tests each
    // member before using it.
    const auto button = [this](std::string_view name,
                               void (ParkourQuitConfirmationPopup::*handler)(const Ref<BaseButton>&)) {
        const Ref<BaseButton> found = GetComponentByName<BaseButton>(name);
        if (found) {
            found->triggeredSignal()->add(Bind(this, handler));
        }
        return found;
    };
    mBackToLobby = button("back_to_lobby_button", &ParkourQuitConfirmationPopup::OnBackToLobby);
    mPlayAgain = button("play_again_button", &ParkourQuitConfirmationPopup::OnPlayAgain);
    mPlayAgainWithCrystal =
        button("play_again_button_with_crystal", &ParkourQuitConfirmationPopup::OnPlayAgainFromCheckpoint);
    mNextLevel = button("next_level_button", &ParkourQuitConfirmationPopup::OnNextLevel);
}

void ParkourQuitConfirmationPopup::Enter() {
    const Ref<ParkourScene> scene = ParkourScene::current();
    const bool fromCheckpoint = scene && RunHasCheckpoint(*scene);
    if (mPlayAgain) {
        mPlayAgain->setVisible(!fromCheckpoint);
    }
    if (mPlayAgainWithCrystal) {
        mPlayAgainWithCrystal->setVisible(fromCheckpoint);
    }
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    // A room that is not public offers no other course. With no room at all the button keeps the
    // visibility it already had.
    if (room && !room->publicMode() && mNextLevel) {
        mNextLevel->setVisible(false);
    }
    // Placing comes last, once the visibility of every button above is settled.
    if (mActions) {
        mActions->PlaceItems();
    }
}

void ParkourQuitConfirmationPopup::OnBackToLobby(const Ref<BaseButton>& /*button*/) {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

void ParkourQuitConfirmationPopup::OnPlayAgain(const Ref<BaseButton>& /*button*/) {
    ParkourScene::OnRunRestarting();
    CloseMe();
    if (const Ref<ParkourScene> scene = ParkourScene::current()) {
        scene->SpawnRobotByRelatedGameMode();
    }
    // False starts the round from the beginning of the course; the respawn popup passes true to go
    // on from the checkpoint.
    ParkourScene::SendStartRound(false);
}

void ParkourQuitConfirmationPopup::OnPlayAgainFromCheckpoint(const Ref<BaseButton>& /*button*/) {
    // Nothing restarts here and no life is spent yet: both happen in the respawn popup, once the
    // player has chosen there.
    CloseMe();
    ParkourRespawnPopup::OpenWith(CHECKPOINT_TITLE);
}

void ParkourQuitConfirmationPopup::OnNextLevel(const Ref<BaseButton>& /*button*/) {
    CloseMe();
    New<GameModeQuickPlayFlow>(NEXT_COURSE_GAME_MODE, true);
}

void ParkourQuitConfirmationPopup::OnInnerDispose() {
    mActions = nullptr;
    mBackToLobby = nullptr;
    mPlayAgain = nullptr;
    mPlayAgainWithCrystal = nullptr;
    mNextLevel = nullptr;
}

}  // namespace tl
