/*
 * Turns the numbers of a horde attempt into text on a sprite layout and passes each frame on to
 * the reticule and timer helpers. The text fields, the timer and the bars exist only after
 * OnComponentsCreated, so the methods that use them test for null and can be called earlier
 * without effect. Showing the cut-scene bars also takes the lobby and options buttons away, and
 * hiding the bars brings them back.
 */
#include "client/game/scenes/horde/ui/HordeHUD.h"

#include <utility>

#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/managers/localization/Localize.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* NUMBER_PLACE = "{0}";

}  // namespace

// The pattern is localized once, so a new wave needs only a substitution. The reticule is built
// from the scene's robot controller; without a scene or a controller there is none.
HordeHUD::HordeHUD(const Ref<BattleBaseScene>& scene) : BattleHUDBase(scene), mWavePattern(localize(WAVE_PATTERN)) {
    if (scene && scene->pRemoteRobotController) {
        pReticule = New<BattleReticule>(scene->pRemoteRobotController);
    }
}

void HordeHUD::OnComponentsCreated() {
    BattleHUDBase::OnComponentsCreated();
    mWaveText = GetComponentByName<TextField>("current_wave_text");
    mEnemyCounter = GetComponentByName<TextField>("enemy_counter_text");
    if (const Ref<TextField> timer = GetComponentByName<TextField>("remain_time_text")) {
        pTimerDisplayer = New<BattleTimerDisplayer>(timer);
    }
    mBlackBars = New<CinematicBlackBarsDisplayer>(Ref<PlovetteJSONSprite>(this));
}

void HordeHUD::SetWaveNumber(int32_t number) {
    if (!mWaveText) {
        return;
    }
    // The replacement is made in a copy, which keeps the placeholder for the next wave: "Wave {0}"
    // with 3 gives "Wave 3". Only the first placeholder is filled, and a pattern without one is
    // shown unchanged.
    std::string text = mWavePattern;
    if (const size_t place = text.find(NUMBER_PLACE); place != std::string::npos) {
        text.replace(place, std::string_view(NUMBER_PLACE).size(), std::to_string(number));
    }
    mWaveText->setText(text);
}

void HordeHUD::SetEnemyCount(int32_t living, int32_t total) {
    if (mEnemyCounter) {
        mEnemyCounter->setText(std::to_string(living) + "/" + std::to_string(total));
    }
}

std::string HordeHUD::enemyCountText() const {
    return mEnemyCounter ? mEnemyCounter->text() : std::string();
}

void HordeHUD::ShowBlackBars(double duration) {
    setLeaveButtonsVisible(false);
    if (mBlackBars) {
        mBlackBars->Show(duration);
    }
}

void HordeHUD::HideBlackBars(double duration) {
    setLeaveButtonsVisible(true);
    if (mBlackBars) {
        mBlackBars->Hide(duration);
    }
}

void HordeHUD::setLeaveButtonsVisible(bool visible) {
    for (const Ref<BaseButton>& button : {pLobbyButton, pOptionsButton}) {
        if (button) {
            button->setVisible(visible);
        }
    }
}

void HordeHUD::OnUpdate(double time, double deltaTime) {
    BattleHUDBase::OnUpdate(time, deltaTime);
    if (pReticule) {
        pReticule->Update(time, deltaTime);
    }
    if (pTimerDisplayer) {
        pTimerDisplayer->Update(time, deltaTime);
    }
}

void HordeHUD::OnDispose() {
    // The helpers are disposed before the base class, while the sprite they were built on is still
    // there.
    if (Ref<CinematicBlackBarsDisplayer> bars = std::move(mBlackBars)) {
        bars->Dispose();
    }
    if (Ref<BattleReticule> reticule = std::move(pReticule)) {
        reticule->Dispose();
    }
    if (Ref<BattleTimerDisplayer> timer = std::move(pTimerDisplayer)) {
        timer->Dispose();
    }
    mWaveText = nullptr;
    mEnemyCounter = nullptr;
    BattleHUDBase::OnDispose();
}

}  // namespace tl
