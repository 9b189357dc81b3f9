#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DisplayObject;

/// The full colour picker: the colour catalogue in tabs of 24 swatches, opened on the colour in use. A picked colour
/// goes to the callback and the picker closes.
class ColorPickerPopup final : public BasePopup {
public:
    static constexpr int32_t SWATCHES_PER_TAB = 24;
    static constexpr const char* PARAM_CALLBACK = "callback";
    static constexpr const char* PARAM_COLOR = "color";

    /// Opens the picker with `color` (0xRRGGBB) as its current one.
    static void OpenWith(const Callback<void(uint32_t)>& callback, uint32_t color);

    std::optional<std::string> resourceId() const override { return "color_picker_popup_json_sprite"; }
    std::string popupName() const override { return "ColorPickerPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// For the guided tutorial: a tab that is not shown now, and a swatch that is not the current colour.
    Ref<DisplayObject> GetNonSelectedCategory() const;
    Ref<DisplayObject> GetNonSelectedColor() const;

    int32_t selectedTab() const { return mTab; }
    void SelectTab(int32_t tab);
    /// Picks the swatch at that index of the shown tab.
    void PickSwatch(int32_t index);

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void showTab();
    void onTab(const Ref<BaseButton>& button);
    void onSwatch(const Ref<BaseButton>& button);
    /// The palette's groups, one a tab.
    static size_t tabCount();

    Callback<void(uint32_t)> mCallback;
    uint32_t mColor = 0xFFFFFF;
    int32_t mTab = 0;
    std::vector<Ref<BaseButton>> mTabButtons;
    std::vector<Ref<DisplayObject>> mTabColors;
    std::vector<Ref<BaseButton>> mSwatchButtons;
    std::vector<Ref<DisplayObject>> mSwatchColors;
};

}  // namespace tl
