#pragma once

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

}  // namespace tl
