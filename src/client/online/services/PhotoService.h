#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of photos.
class PhotoService final : public virtual Object {
public:
};

}  // namespace tl
