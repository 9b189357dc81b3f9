#pragma once

#include "base/Object.h"

namespace tl {

/// An object that shows texts, told after every change of locale so that it translates them again.
class ILocaleListener : public virtual Object {
public:
    virtual void onLocaleChanged() = 0;
};

}  // namespace tl
