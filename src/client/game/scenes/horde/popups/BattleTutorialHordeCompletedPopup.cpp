/*
 * Queues the popup that closes a horde attempt, fills in its figures and sends the player on
 * through one of two buttons. OpenWith passes the wave as a parameter, whereas the other figures
 * are read from the current scene's StatsHandler when the popup enters. Both button handlers share
 * mAnswered, so only the first press counts.
 */
#include "client/game/scenes/horde/popups/BattleTutorialHordeCompletedPopup.h"

#include "client/game/scenes/battlebase/StatsHandler.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BattleTutorialHordeCompletedPopup::OpenWith(int32_t overallWave) {
    Value params = Value::MakeMap();
    params.set(PARAM_TITLE, localize("KT_HORDE_RESULT_TITLE"));
    params.set(PARAM_WAVE, Value(overallWave));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BattleTutorialHordeCompletedPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

// NO_ACCURACY is a marker rather than a percentage, so it is tested before the number is
// formatted; 75 reads "75%".
std::string BattleTutorialHordeCompletedPopup::AccuracyText(int32_t accuracy) {
    return accuracy == StatsHandler::NO_ACCURACY ? std::string(NO_ACCURACY_TEXT) : std::to_string(accuracy) + "%";
}

void BattleTutorialHordeCompletedPopup::OnComponentsCreated() {
    if (Ref<BaseButton> again = GetComponentByName<BaseButton>("again_button")) {
        again->triggeredSignal()->add(Bind(this, &BattleTutorialHordeCompletedPopup::onAgain));
    }
    if (Ref<BaseButton> lobby = GetComponentByName<BaseButton>("lobby_button")) {
        lobby->triggeredSignal()->add(Bind(this, &BattleTutorialHordeCompletedPopup::onLobby));
    }
}

void BattleTutorialHordeCompletedPopup::write(const char* field, const std::string& value) {
    // A field the layout lacks is skipped, and the others are still written.
    if (const Ref<TextField> text = GetComponentByName<TextField>(field)) {
        text->setText(value);
    }
}

void BattleTutorialHordeCompletedPopup::OnEnter() {
    // The wave comes from the parameters and is written even when no scene or statistics are left.
    write("wave_value", std::to_string(pParams.get(PARAM_WAVE).asInt()));
    const Ref<HordeScene> scene = HordeScene::current();
    const Ref<StatsHandler> stats = scene ? scene->pStatsHandler : nullptr;
    // Without statistics the remaining four fields keep whatever the layout shows.
    if (!stats) {
        return;
    }
    write("blasts_value", std::to_string(stats->EnemiesBlasted()));
    write("damage_done_value", std::to_string(stats->DamageDone()));
    write("damage_taken_value", std::to_string(stats->DamageTaken()));
    write("accuracy_value", AccuracyText(stats->Accuracy()));
}

void BattleTutorialHordeCompletedPopup::onAgain(const Ref<BaseButton>& /*button*/) {
    if (mAnswered) {
        return;
    }
    // Set before closing, so a second press of either button cannot start another change of state.
    mAnswered = true;
    CloseMe();
    if (const Ref<HordeScene> scene = HordeScene::current()) {
        // The attempt restarts within the same scene, whose startup state remembers that the
        // introduction has been played.
        scene->pStateManager->ChangeState(HordeScene::STATE_STARTUP);
    }
}

void BattleTutorialHordeCompletedPopup::onLobby(const Ref<BaseButton>& /*button*/) {
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    CloseMe();
    if (const Ref<HordeScene> scene = HordeScene::current()) {
        scene->QuitBattleNow();
    }
}

}  // namespace tl
