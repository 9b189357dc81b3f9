#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The names of the 2D layer's render states (blend modes and texture smoothings), each text held once for the
/// whole program, so that the walk of every frame compares the names that nodes and batches hold by their address.
class RenderStateName final {
public:
    /// The one held copy of `name`, made the first time that it is asked for; it lives as long as the program.
    static const std::string& Held(std::string_view name);
    /// Whether two names are the same: at once when they are one held copy, else by their letters.
    static bool Same(std::string_view first, std::string_view second) noexcept {
        return first.data() == second.data() ? first.size() == second.size() : first == second;
    }
};

}  // namespace tl
