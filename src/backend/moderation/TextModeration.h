#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tl::backend {

/// What moderation found in one text.
struct ModerationVerdict {
    /// Nothing was refused: the text may be shown as it was typed.
    bool safe = true;
    /// The text with every refused character replaced by `TextModeration::CENSOR_CHARACTER`.
    std::string filtered;
    /// A refused word of the word list was found.
    bool refusedWords = false;
    /// An e-mail address or a telephone number was found: the players are children and must not share them.
    bool personalDetails = false;
    /// A markup tag ("<b>", "</font>", "<a href=...>") was found: others' text fields would read it as markup.
    bool markup = false;
};

/// Judges the texts that players send to each other: refused words of a word list, personal details (e-mail
/// addresses and telephone numbers) and markup tags. Stateless and safe to share between threads.
class TextModeration final {
public:
    static constexpr char CENSOR_CHARACTER = '#';
    /// A run of digits is a telephone number from this many digits on.
    static constexpr int MIN_PHONE_DIGITS = 7;

    /// Moderation with the built-in word list.
    TextModeration();
    /// Moderation with a word list of its own: lower-case words; a trailing "*" also refuses words that begin
    /// with the rest ("darn*" refuses "darned").
    explicit TextModeration(std::vector<std::string> words);

    ModerationVerdict ModerateText(std::string_view text) const;
    /// A verdict as the clients read it from chat replies: JSON with "IsMessageOk", the original, the censored
    /// text for both audiences, the server time and the policy for young players.
    static std::string VerdictJson(const std::string& text, const ModerationVerdict& verdict, int64_t nowMs);

private:
    bool isRefusedWord(std::string_view normalized) const;

    std::vector<std::string> mWholeWords;
    std::vector<std::string> mStems;
};

}  // namespace tl::backend
