#pragma once

#include <string_view>

namespace tl {

/// A class name without its namespaces: "CustomSignal<int>" for tl::CustomSignal<int>.
constexpr std::string_view ShortClassName(std::string_view name) {
    const std::string_view outer = name.substr(0, name.find('<'));
    const auto separator = outer.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// The short name of a type, known at compile time.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    name.remove_prefix(name.find(marker) + marker.size());
    name = name.substr(0, name.find_first_of(";]"));
    return ShortClassName(name);
}

}  // namespace tl
