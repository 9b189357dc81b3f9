/*
 * Keeps a list of colours for the small picker and steps one along the palette when its cell is
 * tapped. The tap goes from the cell's wrapper through pOnChange to GenericPickerSmall, which
 * stores the new colour with SetValueAt and then calls ValueSelected, and that hands the whole
 * list to the caller. Initialize has to run before SetValues, because the number of wrappers it
 * makes is the base class's limit on how many colours are kept.
 */
#include "client/commonui/ui/picker/ColorPickerType.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"
#include "client/commonui/ui/picker/SwatchDisplayWrapper.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

constexpr uint32_t SWATCH_FALLBACK = 0xFFFFFF;

/// Draws one colour into a cell and moves it on along the palette when the cell is tapped.
class ColorPickerDisplayWrapper final : public SwatchDisplayWrapper {
public:
    void OnShowingValueChanged() override {
        if (Ref<GenericPickerSmallDisplayer> cell = wrappedCell(); cell && cell->pIcon) {
            // Masking to 24 bits drops anything above the red byte, so 0x013366CC is drawn as
            // 0x3366CC. A value that is not a number shows white.
            cell->pIcon->setColor(cell->pShowingValue.isNumber()
                                      ? static_cast<uint32_t>(ToInt32(cell->pShowingValue.asNumber())) & 0xFFFFFF
                                      : SWATCH_FALLBACK);
        }
    }
    void OnDisplayTapped() override {
        Ref<GenericPickerSmallDisplayer> cell = wrappedCell();
        if (!cell) {
            return;
        }
        if (cell->pFrame) {
            cell->pFrame->setVisible(true);
        }
        const auto color = static_cast<uint32_t>(ToInt32(cell->pShowingValue.asNumber())) & 0xFFFFFF;
        // The wrapper does not store the new colour itself; the cell is redrawn once the type has
        // taken the value and reported the update.
        const Value next = static_cast<double>(ColorPickerType::NextPaletteColor(color));
        if (cell->pOnChange) {
            cell->pOnChange(cell->pIndex, next);
        }
    }
    void OnOtherDisplayTapped() override {
        // Only the cell tapped last keeps its frame.
        if (Ref<GenericPickerSmallDisplayer> cell = wrappedCell(); cell && cell->pFrame) {
            cell->pFrame->setVisible(false);
        }
    }
};

}  // namespace

void ColorPickerType::Initialize(const ResetVisibility& resetVisibility, const ValuesUpdated& valuesUpdated,
                                 int32_t maxValues, const Ref<PlovetteJSONSprite>& /*layout*/,
                                 const std::string& /*prefix*/) {
    mResetVisibility = resetVisibility;
    mValuesUpdated = valuesUpdated;
    mWrappers = WrappersForCells<ColorPickerDisplayWrapper>(maxValues);
}

std::vector<uint32_t> ColorPickerType::ColorsOf(const Value& values) {
    std::vector<uint32_t> colors;
    if (values.isList()) {
        for (const Value& value : values.asList()) {
            colors.push_back(static_cast<uint32_t>(ToInt32(value.asNumber())) & 0xFFFFFF);
        }
    }
    return colors;
}

Value ColorPickerType::listOfCurrent() const {
    std::vector<Value> list;
    for (uint32_t color : mCurrent) {
        list.emplace_back(static_cast<double>(color));
    }
    return Value(std::move(list));
}

void ColorPickerType::SetValues(const Value& currentValues, const Value& defaultValues, const Chosen& callback) {
    mCurrent = ColorsOf(currentValues);
    mDefaults = ColorsOf(defaultValues);
    // Only the current colours are cut here. The defaults stay whole, and showReset and
    // ResetValues apply the limit themselves.
    if (mCurrent.size() > capacity()) {
        mCurrent.resize(capacity());
    }
    mCallback = callback;
    showReset();
    if (mValuesUpdated) {
        mValuesUpdated();
    }
}

Value ColorPickerType::GetValueAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(mCurrent.size())) {
        return Value();
    }
    return static_cast<double>(mCurrent[static_cast<size_t>(index)]);
}

void ColorPickerType::SetValueAt(int32_t index, const Value& value) {
    if (index < 0 || index >= static_cast<int32_t>(mCurrent.size()) || !value.isNumber()) {
        return;
    }
    mCurrent[static_cast<size_t>(index)] = static_cast<uint32_t>(ToInt32(value.asNumber())) & 0xFFFFFF;
    showReset();
    if (mValuesUpdated) {
        mValuesUpdated();
    }
}

void ColorPickerType::ResetValues() {
    // No mValuesUpdated call follows from here; GenericPickerSmall::onReset redraws the cells and
    // reports the list afterwards.
    mCurrent = mDefaults;
    if (mCurrent.size() > capacity()) {
        mCurrent.resize(capacity());
    }
    showReset();
}

// The whole list goes out whichever cell changed, so the -1 that follows a reset works like any
// index.
void ColorPickerType::ValueSelected(int32_t /*index*/) {
    if (mCallback) {
        mCallback(listOfCurrent());
    }
}

void ColorPickerType::showReset() {
    // The reset button shows only while the colours differ from what the thing had to begin with.
    if (mResetVisibility) {
        const size_t shown = std::min(mDefaults.size(), capacity());
        // The sizes are compared first so that std::equal cannot read past the defaults. With a
        // capacity of 1, two default colours and the first of them still current, shown is 1 and
        // the button stays hidden.
        const bool same = mCurrent.size() == shown && std::equal(mCurrent.begin(), mCurrent.end(), mDefaults.begin());
        mResetVisibility(!mDefaults.empty() && !same);
    }
}

void ColorPickerType::SetEnabled(bool /*enabled*/) {}

uint32_t ColorPickerType::NextPaletteColor(uint32_t color) {
    const Ref<ColorPickerCatalogItemCollection>& palette = CatalogsModel::pColorPickerCatalog;
    if (!palette || palette->valueObjects().empty()) {
        return color;
    }
    Ref<ColorPickerGroupValueObject> group = palette->GetGroupByColor(color);
    if (!group) {
        return palette->valueObjects().front()->Colors.front();
    }
    const std::vector<uint32_t>& colors = group->Colors;
    auto found = std::find(colors.begin(), colors.end(), color);
    // In a group of A, B and C, B moves on to C and C wraps to A; a group of one colour gives that
    // colour back.
    if (found == colors.end() || ++found == colors.end()) {
        return colors.front();
    }
    return *found;
}

void ColorPickerType::Dispose() {
    // With the callbacks emptied, the guarded calls in the other methods do nothing from here on.
    mWrappers.clear();
    mCallback = nullptr;
    mValuesUpdated = nullptr;
    mResetVisibility = nullptr;
}

}  // namespace tl
