#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;

/// Told when a layout widget has shown its loaded content, or when the content failed.
class IDynamicUIComponentListener : public virtual Object {
public:
    virtual void onLoadComplete(const Ref<DisplayObject>& component) = 0;
    virtual void onLoadError(const Ref<DisplayObject>& component) = 0;
};

}  // namespace tl
