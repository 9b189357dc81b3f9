/*
 * Two stateless substring tests on case-folded text, one for the player's own password and one for
 * the word itself in a fixed list. Neither looks at word boundaries, so a match inside a longer
 * word counts.
 */
#include "client/social/userbehavior/PasswordCheck.h"

#include <array>
#include <string>

#include "base/Text.h"

namespace tl {
namespace {

// The word in the languages of the countries that the game serves, case-folded.
constexpr std::array<std::string_view, 12> PASSWORD_WORDS = {
    "password", "passwort",    "contraseña", "mot de passe", "wachtwoord", "hasło",
    "lösenord", "adgangskode", "passord",    "salasana",     "şifre",      "senha",
};

}  // namespace

bool PasswordCheck::containsUserPassword(std::string_view text, const std::optional<std::string>& password) {
    // The minimum also stops an empty password, which would otherwise be found in every text. A
    // password of exactly 4 units is still searched for.
    if (!password || Text::Utf16Length(*password) < MIN_CHECKED_PASSWORD_UTF16) {
        return false;
    }
    return Text::CaseFold(text).find(Text::CaseFold(*password)) != std::string::npos;
}

bool PasswordCheck::containsWordPassword(std::string_view text) {
    const std::string folded = Text::CaseFold(text);
    for (std::string_view word : PASSWORD_WORDS) {
        // List entries get the same folding as the text, so both sides stay comparable.
        if (folded.find(Text::CaseFold(word)) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace tl
