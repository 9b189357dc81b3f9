#pragma once

#include <vector>

#include "client/commonui/ui/picker/IPickerType.h"

namespace tl {

/// The colours of a colourable thing, one swatch a colour. A tap on a swatch moves its colour on to the next colour
/// of the palette's group that holds it; the caller hears the whole list after every change, and the reset button
/// gives back the defaults.
class ColorPickerType : public IPickerType {
public:
    void Initialize(const ResetVisibility& resetVisibility, const ValuesUpdated& valuesUpdated, int32_t maxValues,
                    const Ref<PlovetteJSONSprite>& layout, const std::string& prefix) override;
    void SetValues(const Value& currentValues, const Value& defaultValues, const Chosen& callback) override;
    Value GetValueAt(int32_t index) const override;
    void SetValueAt(int32_t index, const Value& value) override;
    void ResetValues() override;
    void ValueSelected(int32_t index) override;
    bool HasDefaultValues() const override { return !mDefaults.empty(); }
    bool HasCurrentValues() const override { return !mCurrent.empty(); }
    int32_t GetDefaultValuesLength() const override { return static_cast<int32_t>(mDefaults.size()); }
    int32_t GetCurrentValuesLength() const override { return static_cast<int32_t>(mCurrent.size()); }
    const std::vector<Ref<PickerDisplayWrapper>>& GetDisplayWrappers() const override { return mWrappers; }
    void SetEnabled(bool enabled) override;
    void Dispose() override;

    /// The palette colour after this one in its group, wrapping; the group's first colour for one off the palette.
    static uint32_t NextPaletteColor(uint32_t color);

protected:
    /// The most values the type keeps; the fog keeps one.
    virtual size_t capacity() const { return mWrappers.size(); }

private:
    static std::vector<uint32_t> ColorsOf(const Value& values);
    Value listOfCurrent() const;
    void showReset();

    ResetVisibility mResetVisibility;
    ValuesUpdated mValuesUpdated;
    Chosen mCallback;
    std::vector<uint32_t> mCurrent;
    std::vector<uint32_t> mDefaults;
    std::vector<Ref<PickerDisplayWrapper>> mWrappers;
};

/// The fog's one colour, picked like any colour.
class FogPickerType final : public ColorPickerType {
protected:
    size_t capacity() const override { return 1; }
};

}  // namespace tl
