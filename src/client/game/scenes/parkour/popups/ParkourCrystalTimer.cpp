/*
 * Mirrors the player's lives into a popup's crystals and timer text, polling the user model on
 * each Update. Setup has to come first: it sets the VIP mode and forgets what was shown, so that
 * its own Update draws everything afresh. After that the remembered life count and text limit
 * changes to the display objects to moments when something differs, and the same life count
 * reveals when a player who had none gets one back.
 */
#include "client/game/scenes/parkour/popups/ParkourCrystalTimer.h"

#include <algorithm>
#include <cmath>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr int32_t LIVES_SECONDS_PER_MINUTE = 60;

std::string LivesTwoDigits(int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Looks up each crystal as a lit and an empty picture, such as "parkour_life_0" and
// "parkour_life_0_empty". Each part is checked for null before use, so a layout may lack some of
// them.
ParkourCrystalTimer::ParkourCrystalTimer(const Ref<DynamicSprite>& popup) {
    for (int32_t index = 0; index < SHOWN_CRYSTALS; ++index) {
        const std::string name = CRYSTAL_PREFIX + std::to_string(index);
        mCrystals[index] = popup->GetComponentByName<DisplayObject>(name);
        mEmptyCrystals[index] = popup->GetComponentByName<DisplayObject>(name + EMPTY_SUFFIX);
    }
    mTimer = popup->GetComponentByName<TextField>(TIMER_TEXT);
    mInfinity = popup->GetComponentByName<DisplayObject>(INFINITY_ICON);
}

// Rounds up, so 00:00 appears only once the wait is over: 61500 ms give 62 seconds and "01:02".
// Negative waits count as 0, and minutes are not carried into hours, so an hour reads "60:00".
std::string ParkourCrystalTimer::FormatWait(double ms) {
    const int32_t seconds = static_cast<int32_t>(std::ceil(std::max(0.0, ms) / MS_PER_SECOND));
    return LivesTwoDigits(seconds / LIVES_SECONDS_PER_MINUTE) + ":" +
           LivesTwoDigits(seconds % LIVES_SECONDS_PER_MINUTE);
}

void ParkourCrystalTimer::Setup(bool vip) {
    mVip = vip;
    // No real count of lives is -1, so the next Update redraws the crystals, and it does not take
    // the first count for a recharge.
    mLivesShown = -1;
    mTimerShown.clear();
    if (mInfinity) {
        mInfinity->setVisible(vip);
    }
    Update(0);
}

void ParkourCrystalTimer::Update(double /*deltaTime*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t lives = user && user->ParkourData ? user->ParkourData->GetCurrentLives(false) : 0;
    if (lives != mLivesShown) {
        // Has to be worked out before showLives, which overwrites mLivesShown. Going from 0 to 1
        // dispatches the signal, going from 1 to 2 does not.
        const bool recharged = mLivesShown == 0 && lives > 0;
        showLives(lives);
        if (recharged && !mLivesReady->isEmpty()) {
            mLivesReady->dispatch();
        }
    }
    showTimer(lives);
}

void ParkourCrystalTimer::showLives(int32_t lives) {
    mLivesShown = lives;
    for (int32_t index = 0; index < SHOWN_CRYSTALS; ++index) {
        // With 3 lives the crystals 0 to 2 are lit and 3 and 4 show their empty picture; more than
        // five lives light all five. For a VIP both pictures are hidden.
        const bool lit = !mVip && index < lives;
        if (mCrystals[index]) {
            mCrystals[index]->setVisible(lit);
        }
        if (mEmptyCrystals[index]) {
            mEmptyCrystals[index]->setVisible(!mVip && !lit);
        }
    }
}

void ParkourCrystalTimer::showTimer(int32_t lives) {
    if (!mTimer) {
        return;
    }
    std::string text;
    const Ref<UserModel>& user = GameModels::pUser;
    if (!mVip && user && user->ParkourData) {
        // At the maximum no life is recharging, so a fixed text stands in place of the countdown.
        const bool full = lives >= CatalogsModel::pGameParameters->pParkourMaxLives;
        text = full ? localize(FULL_TEXT)
                    : FormatWait(user->ParkourData->GetNextRechargeTime() - SFSConnection::GetLocalUtcTime());
    }
    // The text changes at most about once a second while Update may run far more often, so the
    // field is left alone in between.
    if (text != mTimerShown) {
        mTimerShown = text;
        mTimer->setText(text);
        mTimer->setVisible(!text.empty());
    }
}

void ParkourCrystalTimer::Dispose() {
    for (int32_t index = 0; index < SHOWN_CRYSTALS; ++index) {
        mCrystals[index] = nullptr;
        mEmptyCrystals[index] = nullptr;
    }
    mTimer = nullptr;
    mInfinity = nullptr;
    if (mLivesReady) {
        mLivesReady->clean();
    }
}

}  // namespace tl
