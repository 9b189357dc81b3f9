#pragma once

#include "base/Ref.h"

namespace tl {

class TextField;

/// Told by a text field of the size of its text after each redraw, so that a background can fit it.
class ITextFieldListener : public virtual Object {
public:
    virtual void onSizeChange(TextField& textField, double newWidth, double newHeight) = 0;
};

}  // namespace tl
