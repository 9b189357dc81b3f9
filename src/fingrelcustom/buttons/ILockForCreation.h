#pragma once

#include "base/Object.h"

namespace tl {

/// What the layout reader calls on a component once the layout's properties are applied to it.
class ILockForCreation : public virtual Object {
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

}  // namespace tl
