#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of prefabs.
class PrefabService final : public virtual Object {
public:
};

}  // namespace tl
