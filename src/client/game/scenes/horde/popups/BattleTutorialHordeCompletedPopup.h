#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/popups/BaseInformationPopup.h"

namespace tl {

class BaseButton;

/// The end of a horde attempt: the overall wave reached, the robots blasted, the damage done and taken and the
/// accuracy, and the two ways on: again (a new attempt, without the introduction) or back to the lobby.
class BattleTutorialHordeCompletedPopup final : public BaseInformationPopup {
public:
    static constexpr const char* RESOURCE_ID = "battle_tutorial_horde_complete_popup_json_sprite";
    static constexpr const char* PARAM_WAVE = "wave";
    static constexpr const char* NO_ACCURACY_TEXT = "-";

    static void OpenWith(int32_t overallWave);
    /// The accuracy as the popup writes it: a percentage, or "-" before any shot.
    static std::string AccuracyText(int32_t accuracy);

    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }
    std::string popupName() const override { return "BattleTutorialHordeCompletedPopup"; }

protected:
    void OnComponentsCreated() override;
    void OnEnter() override;

private:
    void onAgain(const Ref<BaseButton>& button);
    void onLobby(const Ref<BaseButton>& button);
    void write(const char* field, const std::string& value);

    bool mAnswered = false;
};

}  // namespace tl
