#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The characters an entry field accepts, written as the runtime's range text: listed characters and ranges
/// ("a-z0-9"), a "^" that turns what follows into characters refused ("^0-9", or "a-z^q"), and "\" before a
/// character that is meant literally ("\-", "\^", "\\"). An empty text accepts everything.
class TextRestriction final {
public:
    TextRestriction() = default;
    explicit TextRestriction(std::string_view rule);

    const std::string& rule() const { return mRule; }
    bool accepts(uint32_t codePoint) const;
    /// The text without the characters that are refused.
    std::string filter(std::string_view text) const;

private:
    struct Span {
        uint32_t from = 0;
        uint32_t to = 0;
        bool accepted = true;
    };

    std::string mRule;
    std::vector<Span> mSpans;
};

}  // namespace tl
