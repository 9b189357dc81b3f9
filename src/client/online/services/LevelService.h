#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of worlds: create, update, remove, details, quick play.
class LevelService final : public virtual Object {
public:
};

}  // namespace tl
