/*
 * Queues the weapon choice, turns a tap on a tile into a skin id and reports it when the popup
 * exits. The callback travels in the parameter map, is taken out in OnEnter and is called from
 * OnExit, so a tap only records the choice and asks to close.
 */
#include "client/game/scenes/battlebase/popups/BattleTutorialWeaponChoicePopup.h"

#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BattleTutorialWeaponChoicePopup::OpenWith(const Callback<void(int32_t)>& chosen) {
    Value params = Value::MakeMap();
    params.set(PARAM_TITLE, localize(TITLE_KEY));
    params.set(PARAM_MESSAGE, localize(MESSAGE_KEY));
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(int32_t)>::Wrap(chosen));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BattleTutorialWeaponChoicePopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

std::string BattleTutorialWeaponChoicePopup::TileName(int32_t index) {
    // Tile names count from 1: index 0 is "weapon_tile_1".
    return "weapon_tile_" + std::to_string(index + 1);
}

void BattleTutorialWeaponChoicePopup::OnComponentsCreated() {
    for (int32_t index = 0; index < TILE_COUNT; ++index) {
        // A tile missing from the layout is skipped and the others still respond.
        if (Ref<BaseButton> tile = GetComponentByName<BaseButton>(TileName(index))) {
            tile->triggeredSignal()->add(Bind(this, &BattleTutorialWeaponChoicePopup::onTile));
        }
    }
}

void BattleTutorialWeaponChoicePopup::OnEnter() {
    mChosen = PopupCallbackHolder<void(int32_t)>::Unwrap(pParams.get(PARAM_CALLBACK));
    ShowTextOrHide(GetComponentByName<TextField>("message_text"), textParam(PARAM_MESSAGE));
}

void BattleTutorialWeaponChoicePopup::onTile(const Ref<BaseButton>& button) {
    // The first choice stands; later taps while the popup closes are ignored.
    if (mChoice >= 0 || !button) {
        return;
    }
    for (int32_t index = 0; index < TILE_COUNT; ++index) {
        if (button->name == TileName(index)) {
            // The tile is known by its name alone: "weapon_tile_2" matches index 1 and gives skin
            // 802.
            mChoice = TRAINING_SKINS[index];
        }
    }
    // A button that matches no tile leaves the popup open.
    if (mChoice < 0) {
        return;
    }
    Soma::GetInstance()->PlaySound(SoundConfig::CELEBRATION_IMPACT());
    CloseMe();
}

void BattleTutorialWeaponChoicePopup::OnExit() {
    // Closed without a choice, the caller hears -1 and asks again: a battle needs a weapon.
    if (Callback<void(int32_t)> chosen = std::exchange(mChosen, nullptr)) {
        chosen(mChoice);
    }
}

}  // namespace tl
