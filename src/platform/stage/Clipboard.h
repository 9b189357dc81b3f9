#pragma once

#include <string>

namespace tl {

/// The system clipboard's text. Empty and unchanged while no window is open.
class Clipboard final {
public:
    static bool hasText();
    static std::string text();
    /// False when the system refused it.
    static bool setText(const std::string& text);
};

}  // namespace tl
