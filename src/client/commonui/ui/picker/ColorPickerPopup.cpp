#include "client/commonui/ui/picker/ColorPickerPopup.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ColorPickerPopup::OpenWith(const Callback<void(uint32_t)>& /*callback*/, uint32_t /*color*/) {
    NotBuiltYet("the colour picker");
}

void ColorPickerPopup::OnComponentsCreated() {}

void ColorPickerPopup::Enter() {}

Ref<DisplayObject> ColorPickerPopup::GetNonSelectedCategory() const {
    return nullptr;
}

Ref<DisplayObject> ColorPickerPopup::GetNonSelectedColor() const {
    return nullptr;
}

void ColorPickerPopup::SelectTab(int32_t tab) {
    mTab = tab;
}

void ColorPickerPopup::PickSwatch(int32_t /*index*/) {}

void ColorPickerPopup::showTab() {}

void ColorPickerPopup::OnInnerDispose() {
    mCallback = nullptr;
}

}  // namespace tl
