#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;

/// The settings of a play scene, opened by its HUD's options button: how the camera follows the own robot, and
/// back to play. A tap outside closes it.
class BasePausePopup final : public BasePopup {
public:
    using ControlsTypeHandler = Callback<void(int32_t)>;
    using CameraTypeHandler = Callback<void(bool)>;

    static constexpr const char* LAYOUT = "jsonsprite.pause_popup_json_sprite";
    static constexpr const char* PARAM_CONTROLS_HANDLER = "controls";
    static constexpr const char* PARAM_CAMERA_HANDLER = "camera";

    /// Opens the settings, closing one already open; the handlers hear the player's choices.
    static void Show(const ControlsTypeHandler& controlsType, const CameraTypeHandler& cameraType);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "BasePausePopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    bool allowOnlyOneInstance() const override { return true; }

protected:
    void OnComponentsCreated() override;
    void Enter() override;

private:
    void onFirstPerson(const Ref<BaseButton>& button);
    void onThirdPerson(const Ref<BaseButton>& button);
    void onResume(const Ref<BaseButton>& button);
    void chooseCamera(bool firstPerson);
    void showCameraChoice();

    Ref<BaseButton> mFirstPerson;
    Ref<BaseButton> mThirdPerson;
    CameraTypeHandler mCameraType;
};

}  // namespace tl
