#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The text with its first `placeholder` ("{0}") replaced by `value`; unchanged when it has none.
inline std::string ReplaceFirstPlaceholder(std::string text, std::string_view placeholder, std::string_view value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace tl
