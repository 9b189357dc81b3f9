/*
 * Turns a page template into the final HTML and parses the text the page reports back. Filled does
 * the outgoing half; ReadTitle cuts a title into messages, Read splits one message into name and
 * values, and Seconds converts a value that holds a time.
 */
#include "client/utils/video/EmbeddedVideoPage.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"

namespace tl {
namespace {

constexpr std::string_view TITLE_SEPARATOR = "|";
constexpr std::string_view TITLE_JOINER = ";;";

// Infinity and NaN become "0", so the page is always given a finite number.
std::string Number(double value) {
    return std::isfinite(value) ? NumberToText(value) : std::string("0");
}

const char* Literal(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string EmbeddedVideoPage::Filled(std::string_view page, const Placement& placement) {
    const std::pair<std::string_view, std::string> replacements[] = {
        {"{x}", Number(placement.x)},
        {"{y}", Number(placement.y)},
        {"{video_url}", Text::EscapeMarkup(placement.url)},
        {"{type}", Text::EscapeMarkup(placement.type)},
        {"{isAndroidValue}", Literal(placement.android)},
        {"{useTitleMessagingValue}", Literal(placement.titleMessaging)},
    };
    // One pass over the page as it came, so that nothing filled in is ever read as a placeholder.
    std::string filled;
    filled.reserve(page.size() + placement.url.size());
    size_t position = 0;
    while (position < page.size()) {
        bool replaced = false;
        // A brace that starts no known placeholder, as in the page's styles or scripts, is copied
        // unchanged. Near the end substr returns a shorter piece, which simply doesn't match.
        if (page[position] == '{') {
            for (const auto& [placeholder, value] : replacements) {
                if (page.substr(position, placeholder.size()) == placeholder) {
                    filled += value;
                    position += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            filled += page[position];
            ++position;
        }
    }
    return filled;
}

EmbeddedVideoPage::Message EmbeddedVideoPage::Read(std::string_view text) {
    Message message;
    const size_t comma = text.find(',');
    // Without a comma the whole text is the name.
    message.name = std::string(text.substr(0, comma));
    if (comma == std::string_view::npos) {
        return message;
    }
    // "timeUpdate,3,10" gives the values "3" and "10", while "started," gives none. A value can't
    // contain a comma itself.
    const std::string_view rest = text.substr(comma + 1);
    if (!rest.empty()) {
        message.values = Text::Split(rest, ",");
    }
    return message;
}

std::vector<std::string> EmbeddedVideoPage::ReadTitle(std::string_view title) {
    const size_t separator = title.find(TITLE_SEPARATOR);
    if (separator == std::string_view::npos) {
        return {};
    }
    // "x|started,;;timeUpdate,3,10" yields "started," and "timeUpdate,3,10", each ready for Read.
    const std::string_view joined = title.substr(separator + TITLE_SEPARATOR.size());
    return joined.empty() ? std::vector<std::string>{} : Text::Split(joined, TITLE_JOINER);
}

double EmbeddedVideoPage::Seconds(const std::string& value) {
    const std::optional<double> seconds = TextToNumber(value);
    // Text can parse to a number that isn't finite, so both conditions are needed.
    return seconds && std::isfinite(*seconds) ? *seconds : 0;
}

}  // namespace tl
