#include "backend/moderation/TextModeration.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace tl::backend {

namespace {

// The starter list: words that no player of any age sees from another. A trailing "*" refuses the stem's forms.
const std::vector<std::string>& BuiltInWords() {
    static const std::vector<std::string> words = {
        "arse*",  "ass",     "asses", "asshole*", "bastard*", "bitch*",      "bollock*",  "boob*",  "bullshit*",
        "cock",   "cocks",   "crap",  "cunt*",    "damn",     "dick",        "dickhead*", "dildo*", "dumbass*",
        "fag",    "faggot*", "fuck*", "horny",    "jerkoff*", "motherfuck*", "nazi*",     "nigga*", "nigger*",
        "penis*", "piss*",   "porn*", "pussy",    "rape*",    "retard*",     "sex",       "sexy",   "shit*",
        "slut*",  "tits",    "titty", "twat*",    "vagina*",  "wank*",       "whore*",
    };
    return words;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsEmailLocalCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool IsEmailDomainCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-';
}

bool IsPhoneSeparator(char c) {
    return c == ' ' || c == '-' || c == '.' || c == '(' || c == ')' || c == '/';
}

// Characters that players put in place of letters to slip a word past the list.
char UndisguisedLetter(char c) {
    static constexpr std::pair<char, char> DISGUISES[] = {{'0', 'o'}, {'1', 'i'}, {'3', 'e'}, {'4', 'a'},
                                                          {'5', 's'}, {'7', 't'}, {'$', 's'}, {'@', 'a'}};
    for (const auto& [disguise, letter] : DISGUISES) {
        if (c == disguise) {
            return letter;
        }
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    return c;
}

bool IsWordCharacter(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '$' || c == '@';
}

void Mark(std::vector<bool>& refused, size_t begin, size_t end) {
    std::fill(refused.begin() + static_cast<std::ptrdiff_t>(begin), refused.begin() + static_cast<std::ptrdiff_t>(end),
              true);
}

// An e-mail address: a local part, "@", and a domain with a dot followed by at least two letters.
bool MarkEmailAddresses(std::string_view text, std::vector<bool>& refused) {
    bool found = false;
    for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        size_t begin = at;
        while (begin > 0 && IsEmailLocalCharacter(text[begin - 1])) {
            --begin;
        }
        size_t end = at + 1;
        while (end < text.size() && IsEmailDomainCharacter(text[end])) {
            ++end;
        }
        while (end > at + 1 && (text[end - 1] == '.' || text[end - 1] == '-')) {
            --end;
        }
        const std::string_view domain = text.substr(at + 1, end - at - 1);
        const size_t dot = domain.rfind('.');
        if (begin == at || dot == std::string_view::npos || dot == 0) {
            continue;
        }
        const std::string_view topLevel = domain.substr(dot + 1);
        if (topLevel.size() < 2 || !std::all_of(topLevel.begin(), topLevel.end(), IsAsciiLetter)) {
            continue;
        }
        Mark(refused, begin, end);
        found = true;
    }
    return found;
}

// A telephone number: digits, with single blanks, dashes, dots, slashes or brackets between groups, and an
// optional leading "+", holding at least the minimum number of digits.
bool MarkTelephoneNumbers(std::string_view text, std::vector<bool>& refused) {
    bool found = false;
    size_t i = 0;
    while (i < text.size()) {
        const bool plus = text[i] == '+' && i + 1 < text.size() && IsAsciiDigit(text[i + 1]);
        if (!IsAsciiDigit(text[i]) && !plus) {
            ++i;
            continue;
        }
        const size_t begin = i;
        size_t lastDigitEnd = i;
        int digits = 0;
        int separatorsInRow = 0;
        for (i = plus ? i + 1 : i; i < text.size(); ++i) {
            if (IsAsciiDigit(text[i])) {
                ++digits;
                lastDigitEnd = i + 1;
                separatorsInRow = 0;
            } else if (IsPhoneSeparator(text[i]) && separatorsInRow < 2) {
                ++separatorsInRow;
            } else {
                break;
            }
        }
        if (digits >= TextModeration::MIN_PHONE_DIGITS) {
            Mark(refused, begin, lastDigitEnd);
            found = true;
        }
        i = std::max(lastDigitEnd, begin + 1);
    }
    return found;
}

// A tag: "<" followed by a letter, "/" or "!", then anything but another "<" up to the closing ">".
bool MarkMarkupTags(std::string_view text, std::vector<bool>& refused) {
    bool found = false;
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const size_t first = open + 1;
        if (first >= text.size() || !(IsAsciiLetter(text[first]) || text[first] == '/' || text[first] == '!')) {
            continue;
        }
        const size_t close = text.find_first_of("<>", first);
        if (close == std::string_view::npos || text[close] != '>') {
            continue;
        }
        Mark(refused, open, close + 1);
        found = true;
        open = close;
    }
    return found;
}

// Whether a UTF-8 byte begins a character.
bool BeginsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The text with every character of which a byte is refused written as one censor character.
std::string Censored(std::string_view text, const std::vector<bool>& refused) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        while (end < text.size() && !BeginsCharacter(text[end])) {
            ++end;
        }
        const bool censored = std::any_of(refused.begin() + static_cast<std::ptrdiff_t>(i),
                                          refused.begin() + static_cast<std::ptrdiff_t>(end), [](bool b) { return b; });
        if (censored) {
            out.push_back(TextModeration::CENSOR_CHARACTER);
        } else {
            out.append(text.substr(i, end - i));
        }
        i = end;
    }
    return out;
}

}  // namespace

TextModeration::TextModeration() : TextModeration(BuiltInWords()) {}

TextModeration::TextModeration(std::vector<std::string> words) {
    for (std::string& word : words) {
        if (word.ends_with('*')) {
            word.pop_back();
            mStems.push_back(std::move(word));
        } else {
            mWholeWords.push_back(std::move(word));
        }
    }
}

bool TextModeration::isRefusedWord(std::string_view normalized) const {
    if (std::find(mWholeWords.begin(), mWholeWords.end(), normalized) != mWholeWords.end()) {
        return true;
    }
    return std::any_of(mStems.begin(), mStems.end(),
                       [normalized](const std::string& stem) { return normalized.starts_with(stem); });
}

ModerationVerdict TextModeration::ModerateText(std::string_view text) const {
    ModerationVerdict verdict;
    std::vector<bool> refused(text.size(), false);
    const bool emails = MarkEmailAddresses(text, refused);
    const bool phones = MarkTelephoneNumbers(text, refused);
    verdict.personalDetails = emails || phones;
    verdict.markup = MarkMarkupTags(text, refused);

    size_t i = 0;
    while (i < text.size()) {
        if (!IsWordCharacter(text[i])) {
            ++i;
            continue;
        }
        const size_t begin = i;
        std::string normalized;
        bool hasLetter = false;
        for (; i < text.size() && IsWordCharacter(text[i]); ++i) {
            hasLetter = hasLetter || IsAsciiLetter(text[i]);
            normalized.push_back(UndisguisedLetter(text[i]));
        }
        // A word that runs on into other letters (an accented one) is not the listed word.
        const bool runsOn = i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80;
        const bool runsIn = begin > 0 && static_cast<unsigned char>(text[begin - 1]) >= 0x80;
        if (hasLetter && !runsOn && !runsIn && isRefusedWord(normalized)) {
            Mark(refused, begin, i);
            verdict.refusedWords = true;
        }
    }
    verdict.safe = !verdict.personalDetails && !verdict.refusedWords && !verdict.markup;
    verdict.filtered = verdict.safe ? std::string(text) : Censored(text, refused);
    return verdict;
}

std::string TextModeration::VerdictJson(const std::string& text, const ModerationVerdict& verdict, int64_t nowMs) {
    // The players are children: the policy is always the one for young players.
    constexpr int32_t POLICY_UNDER_AGE = 1;
    return nlohmann::json{
        {"IsMessageOk", verdict.safe},           {"OriginalText", text}, {"UnrestrictedMessage", verdict.filtered},
        {"RestrictedMessage", verdict.filtered}, {"Timestamp", nowMs},   {"PolicyGuide", POLICY_UNDER_AGE},
    }  // A byte that is not UTF-8 becomes U+FFFD rather than an exception: the text is a player's.
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tl::backend
