#pragma once

#include "base/Ref.h"

namespace tl {

/// Value equality for list entries: whether two data objects stand for the same thing. Item lists find the entry
/// of a data object by identity first, then by this.
class IComparator : public virtual Object {
public:
    virtual bool equals(const Ref<IComparator>& other) const = 0;
};

}  // namespace tl
