/*
 * Shows who ended the player's life and counts the seconds to the respawn. SetupKillCamHUD starts
 * a round of it: it fills or hides the weapon panel, derives the ready time from the game clock
 * and makes the overlay visible. OnUpdate then rewrites the countdown from that fixed time, so
 * uneven frames add no drift, and raises pRespawnIsReady at the end. The components must have been
 * created for the texts and the panel to appear; without them the timing still runs.
 */
#include "client/game/scenes/battle/ui/KillCamHUD.h"

#include <cmath>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/browser/BrowserWeaponGameContentDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double KILL_CAM_MS_PER_SECOND = 1000;
constexpr int32_t TWO_DIGITS = 10;

}  // namespace

KillCamHUD::KillCamHUD() = default;

void KillCamHUD::OnConstructed() {
    DynamicSprite::OnConstructed();
    setVisible(false);
}

void KillCamHUD::OnComponentsCreated() {
    pRespawnButtonTimer = GetComponentByName<TextField>("respawn_button_timer");
    pRespawnButtonHeader = GetComponentByName<TextField>("respawn_button_text_header");
    pKilledByContainer = GetComponentByName<DisplayObject>("killed_by_weapon_container");
    if (pRespawnButtonTimer && pRespawnButtonHeader) {
        pRespawnButtonHeader->setText(localize("KT_BATTLE_RESPAWNING_IN"));
    }
    mWeaponDisplayer = New<BrowserWeaponGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
}

void KillCamHUD::SetupKillCamHUD(const Ref<RobotAvatar>& killer) {
    if (pKilledByContainer) {
        // Hidden first, so that a death without a known weapon does not show the panel of the
        // previous killer.
        pKilledByContainer->setVisible(false);
    }
    const Ref<WeaponBehavior> weapon = killer ? killer->GetBehavior<WeaponBehavior>(true) : nullptr;
    if (weapon && pKilledByContainer) {
        pKilledByContainer->setVisible(true);
        if (mWeaponDisplayer) {
            mWeaponDisplayer->SetWeapon(weapon->pWeaponCatalogItem);
        }
    }
    if (!killer) {
        LogDebug("battle: the kill cam frames the own robot");
    } else if (weapon) {
        LogDebug("battle: the kill cam names the killer's weapon");
    } else {
        LogDebug("battle: the kill cam names no weapon: the killer's robot {}",
                 killer->GetWeapon() ? "has a weapon without its behaviour" : "carries no weapon");
    }
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    // The catalogue's delay is in milliseconds, like the fallback used while the game parameters
    // are not there.
    const double delay = parameters ? parameters->pRespawnDelayMin : DEFAULT_RESPAWN_DELAY_MS;
    mRespawnReadyTime = DeltaTime::pLastTime + delay;
    SetRespawnTimer(static_cast<int32_t>(std::ceil(delay / KILL_CAM_MS_PER_SECOND)));
    // OnUpdate hides this text when a countdown ends, so each new death has to show it again.
    if (pRespawnButtonTimer) {
        pRespawnButtonTimer->setVisible(true);
    }
    pRespawnIsReady = false;
    setVisible(true);
}

void KillCamHUD::Hide() {
    setVisible(false);
}

void KillCamHUD::SetRespawnTimer(int32_t value) {
    // An unchanged value is skipped, which keeps the text from being set every frame. Without a
    // text field nothing is remembered as shown.
    if (value == mLastTimeShown || !pRespawnButtonTimer) {
        return;
    }
    pRespawnButtonTimer->setText(value >= 0 && value < TWO_DIGITS ? "0" + std::to_string(value)
                                                                  : std::to_string(value));
    mLastTimeShown = value;
}

void KillCamHUD::OnUpdate(double time, double deltaTime) {
    if (!pRespawnIsReady) {
        // Rounding up shows 05 with 4001 to 5000 ms left. From the ready time until just under a
        // second later the result is zero, so 00 stays up; at a full second past it the result is
        // -1 and the countdown ends.
        const double left = std::ceil((mRespawnReadyTime - time) / KILL_CAM_MS_PER_SECOND);
        if (left >= 0) {
            SetRespawnTimer(static_cast<int32_t>(left));
        } else {
            pRespawnIsReady = true;
            if (pRespawnButtonTimer) {
                pRespawnButtonTimer->setVisible(false);
            }
        }
    }
    if (mWeaponDisplayer) {
        mWeaponDisplayer->Update(time, deltaTime);
    }
}

void KillCamHUD::OnDispose() {
    if (Ref<BrowserWeaponGameContentDisplayer> displayer = std::move(mWeaponDisplayer)) {
        displayer->Dispose();
    }
    pRespawnButtonTimer = nullptr;
    pRespawnButtonHeader = nullptr;
    pKilledByContainer = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
