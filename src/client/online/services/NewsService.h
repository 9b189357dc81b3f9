#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of comments on news.
class NewsService final : public virtual Object {
public:
};

}  // namespace tl
