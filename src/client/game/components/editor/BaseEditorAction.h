#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// One undoable edit step of the editors; its type doubles as its wire type for co-editors.
class BaseEditorAction : public virtual Object {
public:
    /// The order of the player's steps in a co-building room; it starts again at 0 with every join.
    static inline int32_t pGlobalOrder = 0;
};

}  // namespace tl
