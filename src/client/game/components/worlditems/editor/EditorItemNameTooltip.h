#pragma once

#include <optional>
#include <string>

#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class TextField;

/// The name of a placed world item floating over it while a world is edited: centred on its anchor, never in the
/// way of a tap, and tested for sight of the camera by the tooltip base.
class EditorItemNameTooltip final : public BaseTooltip {
public:
    static constexpr const char* LAYOUT = "editor_item_name_tooltip_json_sprite";
    static constexpr const char* ITEM_NAME = "item_name";

    explicit EditorItemNameTooltip(const Ref<Pivot3D>& node);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    /// The name to show; kept until the layout stands when it comes earlier.
    void ShowText(const std::string& text);
    const std::string& text() const { return mText; }

protected:
    void OnComponentsCreated() override;

private:
    Ref<TextField> mName;
    std::string mText;
};

}  // namespace tl
