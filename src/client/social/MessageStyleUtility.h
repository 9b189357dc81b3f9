#pragma once

#include <string>
#include <string_view>

namespace tl {

/// The inline style codes of chat texts: character 30, "STYLE(fontcolor={colour})", character 30.
class MessageStyleUtility final {
public:
    /// The text without its inline colour code; unchanged when it has none.
    static std::string removeFontCode(std::string_view text);
};

}  // namespace tl
