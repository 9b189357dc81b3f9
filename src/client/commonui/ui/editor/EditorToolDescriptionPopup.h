#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DisplayObject;
class LazyDynamicImage;
class TextField;

/// The description of one editor tool: its name, its text and a preview whose button plays the tool's video for
/// the running editor. It opens for a tool locked to VIP members.
class EditorToolDescriptionPopup final : public BasePopup {
public:
    static constexpr const char* PARAM_TOOL = "PARAM_TOOL";
    /// The play icon pulses by this much around 0.9.
    static constexpr double PULSE_AMPLITUDE = 0.1;
    static constexpr double PULSE_SPEED = 0.004;

    static void OpenWith(const Ref<Object>& tool);

    std::string popupName() const override { return "EditorToolDescriptionPopup"; }
    std::optional<std::string> resourceId() const override { return "editor_base_tool_description_popup_json_sprite"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void onPreview(const Ref<BaseButton>& button);

    Ref<Object> mTool;
    Ref<TextField> mTitle;
    Ref<TextField> mDescription;
    Ref<BaseButton> mPreviewButton;
    Ref<LazyDynamicImage> mPreviewIcon;
    Ref<DisplayObject> mPlayIcon;
};

}  // namespace tl
