#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

class GenericPickerSmallDisplayer;
class PlovetteJSONSprite;

/// The picture of a cell's icon that the colour and block types tint: a white swatch.
inline constexpr const char* PICKER_SWATCH_TEXTURE = "colorpicker_swatch";

/// How one picker cell draws its value and lets the player choose another; a picker type supplies one a cell.
class PickerDisplayWrapper : public virtual Object {
public:
    /// The cell the wrapper draws into from now on.
    virtual void SetWrapping(GenericPickerSmallDisplayer& cell) = 0;
    virtual void LoadWrappedTexture() = 0;
    virtual void OnShowingValueChanged() = 0;
    /// The player tapped this cell.
    virtual void OnDisplayTapped() = 0;
    /// Some cell was tapped (this one too).
    virtual void OnOtherDisplayTapped() = 0;
};

/// What values a small picker shows and what choosing one does: colours, sounds, conveyors or the fog.
class IPickerType : public IDisposable {
public:
    using ResetVisibility = Callback<void(bool)>;
    using ValuesUpdated = Callback<void()>;
    using Chosen = Callback<void(const Value&)>;

    virtual void Initialize(const ResetVisibility& resetVisibility, const ValuesUpdated& valuesUpdated,
                            int32_t maxValues, const Ref<PlovetteJSONSprite>& layout, const std::string& prefix) = 0;
    virtual void SetValues(const Value& currentValues, const Value& defaultValues, const Chosen& callback) = 0;
    virtual Value GetValueAt(int32_t index) const = 0;
    virtual void SetValueAt(int32_t index, const Value& value) = 0;
    virtual void ResetValues() = 0;
    /// A value was chosen at a cell, or -1 after a reset.
    virtual void ValueSelected(int32_t index) = 0;
    virtual bool HasDefaultValues() const = 0;
    virtual bool HasCurrentValues() const = 0;
    virtual int32_t GetDefaultValuesLength() const = 0;
    virtual int32_t GetCurrentValuesLength() const = 0;
    virtual const std::vector<Ref<PickerDisplayWrapper>>& GetDisplayWrappers() const = 0;
    /// True when the type becomes the picker's current one, false when it stops being it.
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace tl
