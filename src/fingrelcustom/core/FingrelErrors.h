#pragma once

#include "base/Errors.h"

namespace tl {

/// A gesture-library call was given a missing or unusable argument.
class FingrelArgumentError final : public ProgramError {
public:
    using ProgramError::ProgramError;
};

/// A gesture-library call was made in a state that does not allow it.
class FingrelIllegalOperationError final : public ProgramError {
public:
    using ProgramError::ProgramError;
};

}  // namespace tl
