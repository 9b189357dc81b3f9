#pragma once

#include <cstdint>
#include <vector>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"
#include "client/commonui/ui/picker/IPickerType.h"

namespace tl {

/// A cell wrapper whose icon is the white swatch, tinted by the type: the colour and block-family types draw so.
class SwatchDisplayWrapper : public PickerDisplayWrapper {
public:
    void SetWrapping(GenericPickerSmallDisplayer& cell) override {
        mCell = Weak<GenericPickerSmallDisplayer>(Ref(&cell));
    }
    void LoadWrappedTexture() override {
        if (Ref<GenericPickerSmallDisplayer> cell = mCell.lock();
            cell && cell->pIcon && !cell->pIcon->currentResourceId()) {
            cell->pIcon->Load(PICKER_SWATCH_TEXTURE);
        }
    }

protected:
    Ref<GenericPickerSmallDisplayer> wrappedCell() const { return mCell.lock(); }

private:
    Weak<GenericPickerSmallDisplayer> mCell;
};

/// One wrapper of the kind for each of `count` cells, each made with the same arguments.
template <class Wrapper, class... Args>
std::vector<Ref<PickerDisplayWrapper>> WrappersForCells(int32_t count, const Args&... args) {
    std::vector<Ref<PickerDisplayWrapper>> wrappers;
    for (int32_t index = 0; index < count; ++index) {
        wrappers.push_back(New<Wrapper>(args...));
    }
    return wrappers;
}

}  // namespace tl
