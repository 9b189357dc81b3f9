/*
 * Ties one cell's display objects and tap gesture to the wrapper that draws its value. `Show`
 * hands the cell to a wrapper, which then loads the picture and draws; a tap travels first through
 * one signal shared by all cells and then to the tapped cell's own wrapper. That signal outlives
 * the cells, so `Dispose` has to take the cell off it.
 */
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"

#include <algorithm>

#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/IPickerType.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

GenericPickerSmallDisplayer::GenericPickerSmallDisplayer(int32_t index, const Ref<Sprite>& container,
                                                         const Ref<DynamicImage>& icon,
                                                         const Ref<DynamicTextfield>& textfield,
                                                         const Ref<DynamicImage>& overlay,
                                                         const Ref<DynamicImage>& frame, const OnChange& onChange)
    : pIndex(index), pContainer(container), pIcon(icon), pTextfield(textfield), pOverlay(overlay), pFrame(frame),
      pOnChange(onChange) {}

void GenericPickerSmallDisplayer::OnConstructed() {
    mTap = New<TapGesture>(pContainer);
    // The icon must already be set here, as the tap's slop is half its `maxSize`.
    mTap->setSlop(pIcon->maxSize() / 2);
    mTap->gestureRecognizedSignal()->add(Bind(this, &GenericPickerSmallDisplayer::onTapped));
    CellTapped()->add(Bind(this, &GenericPickerSmallDisplayer::onOtherTapped));
}

const Ref<CustomSignal<>>& GenericPickerSmallDisplayer::CellTapped() {
    static const Ref<CustomSignal<>> signal = New<CustomSignal<>>();
    return signal;
}

void GenericPickerSmallDisplayer::onTapped(const Ref<Gesture>&) {
    // Keeps the cell alive until the end of the call, even if a handler drops the last other
    // reference to it.
    Ref<GenericPickerSmallDisplayer> self(this);
    // Reaches this cell too, so its wrapper gets `OnOtherDisplayTapped` before `OnDisplayTapped`.
    // In the reverse order it would hear of its own tap as another's after acting on it.
    CellTapped()->dispatch();
    // Tested after the dispatch, because a handler that disposes the cell clears `mWrapper`.
    if (mWrapper) {
        mWrapper->OnDisplayTapped();
    }
    Soma::GetInstance()->PlaySound(SoundConfig::DEFAULT_BUTTON_CLICK());
}

void GenericPickerSmallDisplayer::onOtherTapped() {
    if (mWrapper) {
        mWrapper->OnOtherDisplayTapped();
    }
}

void GenericPickerSmallDisplayer::Show(const Ref<PickerDisplayWrapper>& wrapper, const Value& value) {
    mWrapper = wrapper;
    if (mWrapper) {
        mWrapper->SetWrapping(*this);
    }
    // Stored before `OnShowingValueChanged`, which takes no argument: the cell must already hold
    // the new value by then.
    pShowingValue = value;
    pContainer->setVisible(true);
    pContainer->pAvoidBounds = false;
    if (mWrapper) {
        mWrapper->LoadWrappedTexture();
        mWrapper->OnShowingValueChanged();
    }
}

void GenericPickerSmallDisplayer::Hide() {
    pContainer->setVisible(false);
    // Left out of the list's size, so that the strip is as long as its shown cells.
    pContainer->pAvoidBounds = true;
}

void GenericPickerSmallDisplayer::measure() {
    // A negative width means not measured yet. The first bounds, in the container's own
    // coordinates, are kept, so later changes of content do not alter the reported size.
    if (mWidth < 0) {
        const Rectangle bounds = pContainer->getBounds(pContainer.get());
        mWidth = bounds.width;
        mHeight = bounds.height;
    }
}

double GenericPickerSmallDisplayer::GetContainerWidth() {
    measure();
    return mWidth;
}

double GenericPickerSmallDisplayer::GetContainerHeight() {
    measure();
    return mHeight;
}

void GenericPickerSmallDisplayer::Dispose() {
    if (mTap) {
        mTap->dispose();
        mTap = nullptr;
    }
    // The bound object and method must be the same pair as in `OnConstructed` for the removal to
    // find its entry.
    CellTapped()->remove(Bind(this, &GenericPickerSmallDisplayer::onOtherTapped));
    mWrapper = nullptr;
    pOnChange = nullptr;
    pContainer = nullptr;
    pIcon = nullptr;
    pTextfield = nullptr;
    pOverlay = nullptr;
    pFrame = nullptr;
}

}  // namespace tl
