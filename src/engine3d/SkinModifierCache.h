#pragma once

#include "base/Ref.h"

namespace tl {

/// The cache of skin modifiers shared between equal models.
class SkinModifierCache final : public virtual Object {
public:
    /// Disposes and forgets every cached skin modifier.
    static void CleanAll();
};

}  // namespace tl
