#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of terms, date of birth and parents' approval.
class UserPermissionsService final : public virtual Object {
public:
};

}  // namespace tl
