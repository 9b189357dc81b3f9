#pragma once

#include <stdexcept>
#include <string>

namespace tl {

/// A layout document that cannot be built: it names a component type that is no class.
class LayoutError final : public std::runtime_error {
public:
    explicit LayoutError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tl
