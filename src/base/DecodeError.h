#pragma once

#include <stdexcept>

namespace tl {

/// Input that cannot be decoded: cut short, corrupt, over a limit or nested too deeply. Not a programming fault;
/// each decoder's public entry catches it and reports a failed `Result`, so callers never see it.
class DecodeError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tl
