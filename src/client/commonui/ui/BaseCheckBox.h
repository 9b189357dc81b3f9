#pragma once

#include <optional>
#include <string>

#include "base/CustomSignal.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

class BaseButton;
class DisplayObject;
class TextField;

/// A check box with its label: a tap on its button ticks or unticks it and tells `onChange`.
class BaseCheckBox final : public DynamicSprite {
public:
    static constexpr const char* LAYOUT = "base_check_box_json_sprite";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    const Ref<CustomSignal<>>& onChange();
    bool selected() const;
    /// Ticks or unticks without telling anyone.
    void setSelected(bool value);
    /// A label given before the layout has loaded is put in once it has.
    void setLabel(const std::string& key);
    void setHtmlLabel(const std::string& key);
    void setLabelFont(const std::string& font);

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    void onTriggered();
    void showTick(bool value);

    Ref<BaseButton> mButton;
    Ref<DisplayObject> mTick;
    Ref<TextField> mLabel;
    Ref<CustomSignal<>> mOnChange;
    bool mPendingSelected = false;
    std::optional<std::string> mPendingLabel;
};

}  // namespace tl
