#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/popups/SimpleYesNoPopup.h"

namespace tl {

/// The question popup with an icon above its text.
class SimpleYesNoWithIconPopup : public SimpleYesNoPopup {
public:
    static constexpr const char* PARAM_ICON_RESOURCE_ID = "IconViewId";
    /// Layouts that a scene preloads together with this popup's own.
    static const std::vector<std::string>& RESOURCES_DEPENDENCIES();

    static void OpenWith(const std::string& message, const std::string& icon, const std::string& title = "",
                         const Answered& callback = nullptr, int32_t style = POPUP_NORMAL);

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.simple_yes_no_with_icon_popup_json_sprite";
    }
    std::string popupName() const override { return "SimpleYesNoWithIconPopup"; }

protected:
    void OnEnter() override;
};

}  // namespace tl
