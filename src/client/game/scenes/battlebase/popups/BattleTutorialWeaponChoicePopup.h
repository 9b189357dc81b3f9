#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class BaseButton;

/// The weapon choice of the offline battles: three training weapons, one tile each, that no shop sells. A tap on
/// a tile closes the popup and hands the chosen weapon skin to the caller.
class BattleTutorialWeaponChoicePopup final : public BaseInformationPopup {
public:
    static constexpr const char* RESOURCE_ID = "battle_tutorial_weapon_choice_popup_json_sprite";
    static constexpr const char* TITLE_KEY = "KT_BATTLE_TRAINING_WEAPON_CHOICE_TITLE";
    static constexpr const char* MESSAGE_KEY = "KT_BATTLE_TRAINING_WEAPON_CHOICE_TEXT";
    static constexpr int32_t TILE_COUNT = 3;
    /// The weapon skins of the tiles, in tile order: blaster, cannon, homing rocket.
    static constexpr int32_t TRAINING_SKINS[TILE_COUNT] = {801, 802, 803};

    /// Opens the choice over everything; `chosen` hears the unique id of the chosen weapon skin, or -1 when the
    /// popup was closed without a choice.
    static void OpenWith(const Callback<void(int32_t)>& chosen);
    /// The tile's button, for a player who taps it.
    static std::string TileName(int32_t index);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "BattleTutorialWeaponChoicePopup"; }

protected:
    void OnComponentsCreated() override;
    void OnEnter() override;
    void OnExit() override;

private:
    void onTile(const Ref<BaseButton>& button);

    Callback<void(int32_t)> mChosen;
    int32_t mChoice = -1;
};

}  // namespace tl
