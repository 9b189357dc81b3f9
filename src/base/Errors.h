#pragma once

#include <stdexcept>

namespace tl {

/// A programming fault: the main loop catches it per event, logs it and carries on; in tests it is a failure.
class ProgramError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A null `Ref` was used.
class NullRefError final : public ProgramError {
public:
    using ProgramError::ProgramError;
};

}  // namespace tl
