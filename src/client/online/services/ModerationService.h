#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of moderator commands, name validation, the text filter and reports.
class ModerationService final : public virtual Object {
public:
};

}  // namespace tl
