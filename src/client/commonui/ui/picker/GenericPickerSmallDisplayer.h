#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class DynamicImage;
class DynamicTextfield;
class Gesture;
class PickerDisplayWrapper;
class Sprite;
class TapGesture;

/// One cell of a small picker: its icon, text, overlay and frame, and the wrapper that draws its value.
class GenericPickerSmallDisplayer final : public virtual Object {
public:
    using OnChange = Callback<void(int32_t, const Value&)>;

    GenericPickerSmallDisplayer(int32_t index, const Ref<Sprite>& container, const Ref<DynamicImage>& icon,
                                const Ref<DynamicTextfield>& textfield, const Ref<DynamicImage>& overlay,
                                const Ref<DynamicImage>& frame, const OnChange& onChange);
    void OnConstructed() override;

    /// Shared by every cell of every picker: a cell was tapped.
    static const Ref<CustomSignal<>>& CellTapped();

    int32_t pIndex;
    Ref<Sprite> pContainer;
    Ref<DynamicImage> pIcon;
    Ref<DynamicTextfield> pTextfield;
    Ref<DynamicImage> pOverlay;
    Ref<DynamicImage> pFrame;
    Value pShowingValue;
    OnChange pOnChange;

    void Show(const Ref<PickerDisplayWrapper>& wrapper, const Value& value);
    void Hide();
    double GetContainerWidth();
    double GetContainerHeight();
    void Dispose();

private:
    void onTapped(const Ref<Gesture>& gesture);
    void onOtherTapped();
    void measure();

    Ref<TapGesture> mTap;
    Ref<PickerDisplayWrapper> mWrapper;
    double mWidth = -1;
    double mHeight = -1;
};

}  // namespace tl
