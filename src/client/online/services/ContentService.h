#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of likes, comments, publishing and browser pages.
class ContentService final : public virtual Object {
public:
};

}  // namespace tl
