#pragma once

#include <optional>
#include <string_view>

namespace tl {

/// Whether a text that a player is about to send gives a password away.
class PasswordCheck final {
public:
    /// A password shorter than this is not looked for: too many ordinary words would match it.
    static constexpr int32_t MIN_CHECKED_PASSWORD_UTF16 = 4;

    /// Whether the text holds the player's password, in any case.
    static bool containsUserPassword(std::string_view text, const std::optional<std::string>& password);
    /// Whether the text holds the word "password" in one of the game's languages, in any case.
    static bool containsWordPassword(std::string_view text);
};

}  // namespace tl
