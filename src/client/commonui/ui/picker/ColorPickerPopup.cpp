/*
 * Lets the user pick one colour from the palette held in CatalogsModel. OpenWith packs the
 * callback and the starting colour into the popup's parameters, and Enter unpacks them and opens
 * the tab that holds that colour. Taps arrive through button signals, are turned into indexes by
 * finding the button in the stored vectors, and end in SelectTab or PickSwatch.
 * OnComponentsCreated has to fill those vectors before showTab has anything to draw on.
 */
#include "client/commonui/ui/picker/ColorPickerPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

void ColorPickerPopup::OpenWith(const Callback<void(uint32_t)>& callback, uint32_t color) {
    Value params = Value::MakeMap();
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(uint32_t)>::Wrap(callback));
    // A double holds every 32-bit value exactly, so the colour survives the trip through Value and
    // the cast back in Enter.
    params.set(PARAM_COLOR, Value(static_cast<double>(color)));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<ColorPickerPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER);
}

size_t ColorPickerPopup::tabCount() {
    return CatalogsModel::pColorPickerCatalog->valueObjects().size();
}

void ColorPickerPopup::OnComponentsCreated() {
    for (size_t tab = 0; tab < tabCount(); ++tab) {
        const std::string name = fmt::format("tab_button_{}", tab);
        const Ref<BaseButton> button = GetComponentByName<BaseButton>(name);
        if (button) {
            button->triggeredSignal()->add(Bind(this, &ColorPickerPopup::onTab));
        }
        // A missing button still takes a slot, as null, which keeps the vector index equal to the
        // tab number: with tab 1 missing, the button of tab 2 still sits at index 2. The loops
        // below check for null.
        mTabButtons.push_back(button);
        mTabColors.push_back(GetComponentByName<DisplayObject>(name + "_color"));
    }
    for (int32_t swatch = 0; swatch < SWATCHES_PER_TAB; ++swatch) {
        const std::string name = fmt::format("swatch_{}", swatch);
        const Ref<BaseButton> button = GetComponentByName<BaseButton>(name);
        if (button) {
            button->triggeredSignal()->add(Bind(this, &ColorPickerPopup::onSwatch));
        }
        mSwatchButtons.push_back(button);
        mSwatchColors.push_back(GetComponentByName<DisplayObject>(name + "_color"));
    }
}

void ColorPickerPopup::Enter() {
    mCallback = PopupCallbackHolder<void(uint32_t)>::Unwrap(pParams.get(PARAM_CALLBACK));
    const Value& color = pParams.get(PARAM_COLOR);
    mColor =
        color.isNumber() ? static_cast<uint32_t>(color.asNumber()) : ColorPickerCatalogItemCollection::OUTSIDE_PALETTE;
    // The tab of the colour in use, else the first.
    const auto& groups = CatalogsModel::pColorPickerCatalog->valueObjects();
    const Ref<ColorPickerGroupValueObject> group = CatalogsModel::pColorPickerCatalog->GetGroupByColor(mColor);
    const auto found = std::find(groups.begin(), groups.end(), group);
    // A colour whose group is not in the list opens tab 0, while one held by the third group opens
    // tab 2.
    mTab = found == groups.end() ? 0 : static_cast<int32_t>(found - groups.begin());
    showTab();
}

void ColorPickerPopup::SelectTab(int32_t tab) {
    // An index outside the palette is ignored and the shown tab stays, which keeps mTab valid for
    // the groups.at calls.
    if (tab < 0 || static_cast<size_t>(tab) >= tabCount()) {
        return;
    }
    mTab = tab;
    showTab();
}

void ColorPickerPopup::showTab() {
    const auto& groups = CatalogsModel::pColorPickerCatalog->valueObjects();
    for (size_t tab = 0; tab < mTabButtons.size(); ++tab) {
        if (mTabButtons[tab]) {
            mTabButtons[tab]->setSelected(static_cast<int32_t>(tab) == mTab);
        }
        if (mTabColors[tab] && tab < groups.size()) {
            mTabColors[tab]->setColor(groups[tab]->MainColor);
        }
    }
    const Ref<ColorPickerGroupValueObject>& group = groups.at(static_cast<size_t>(mTab));
    for (size_t swatch = 0; swatch < mSwatchButtons.size(); ++swatch) {
        // A group may hold fewer colours than there are swatches: with 20 colours, swatches 20 to
        // 23 are painted 0, which is black, and PickSwatch ignores taps on them.
        const uint32_t color = swatch < group->Colors.size() ? group->Colors[swatch] : 0;
        if (mSwatchColors[swatch]) {
            mSwatchColors[swatch]->setColor(color);
        }
        if (mSwatchButtons[swatch]) {
            mSwatchButtons[swatch]->setSelected(color == mColor);
        }
    }
}

void ColorPickerPopup::PickSwatch(int32_t index) {
    const auto& groups = CatalogsModel::pColorPickerCatalog->valueObjects();
    const Ref<ColorPickerGroupValueObject>& group = groups.at(static_cast<size_t>(mTab));
    if (index < 0 || static_cast<size_t>(index) >= group->Colors.size()) {
        return;
    }
    mColor = group->Colors[static_cast<size_t>(index)];
    // The callback is the caller's code and may drop the last reference to this popup, so self
    // keeps it alive until CloseMe has run.
    Ref<ColorPickerPopup> self(this);
    // Emptying mCallback before the call means a second pick, even one made from inside the
    // callback, reports nothing.
    if (Callback<void(uint32_t)> callback = std::exchange(mCallback, nullptr)) {
        callback(mColor);
    }
    CloseMe();
}

void ColorPickerPopup::onTab(const Ref<BaseButton>& button) {
    const auto found = std::find(mTabButtons.begin(), mTabButtons.end(), button);
    if (found != mTabButtons.end()) {
        SelectTab(static_cast<int32_t>(found - mTabButtons.begin()));
    }
}

void ColorPickerPopup::onSwatch(const Ref<BaseButton>& button) {
    const auto found = std::find(mSwatchButtons.begin(), mSwatchButtons.end(), button);
    if (found != mSwatchButtons.end()) {
        PickSwatch(static_cast<int32_t>(found - mSwatchButtons.begin()));
    }
}

Ref<DisplayObject> ColorPickerPopup::GetNonSelectedCategory() const {
    for (size_t tab = 0; tab < mTabButtons.size(); ++tab) {
        if (static_cast<int32_t>(tab) != mTab && mTabButtons[tab]) {
            return mTabButtons[tab];
        }
    }
    return nullptr;
}

Ref<DisplayObject> ColorPickerPopup::GetNonSelectedColor() const {
    const auto& groups = CatalogsModel::pColorPickerCatalog->valueObjects();
    const Ref<ColorPickerGroupValueObject>& group = groups.at(static_cast<size_t>(mTab));
    // Slots past the group's colours are not offered, and the result is null when no other colour
    // has a button.
    for (size_t swatch = 0; swatch < mSwatchButtons.size() && swatch < group->Colors.size(); ++swatch) {
        if (group->Colors[swatch] != mColor && mSwatchButtons[swatch]) {
            return mSwatchButtons[swatch];
        }
    }
    return nullptr;
}

void ColorPickerPopup::OnInnerDispose() {
    // Each removal builds its Bind anew, so it must name the same object and method as the add in
    // OnComponentsCreated. This has to come before the vectors are cleared, since they supply the
    // buttons to disconnect.
    for (const Ref<BaseButton>& button : mTabButtons) {
        if (button) {
            button->triggeredSignal()->remove(Bind(this, &ColorPickerPopup::onTab));
        }
    }
    for (const Ref<BaseButton>& button : mSwatchButtons) {
        if (button) {
            button->triggeredSignal()->remove(Bind(this, &ColorPickerPopup::onSwatch));
        }
    }
    mTabButtons.clear();
    mTabColors.clear();
    mSwatchButtons.clear();
    mSwatchColors.clear();
    mCallback = nullptr;
}

}  // namespace tl
