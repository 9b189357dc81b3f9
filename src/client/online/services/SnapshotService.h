#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of uploads of content, face, body and report pictures.
class SnapshotService final : public virtual Object {
public:
};

}  // namespace tl
