#pragma once

#include "base/Ref.h"

namespace tl {

class Value;

/// One condition of a rule list: quest, tutorial and catalogue rules are families built on it.
class ConditionBase : public virtual Object {
public:
    /// Whether the condition holds now; `params` is whatever the caller passes through its collection.
    virtual bool Validate(const Value* params = nullptr);
};

}  // namespace tl
