#pragma once

#include "base/Object.h"

namespace tl {

/// Told each time a skin has posed its bones for a draw of a mesh, before the deformed surfaces are drawn.
class ISkinChangedListener : public virtual Object {
public:
    virtual void OnSkinChanged() = 0;
};

}  // namespace tl
