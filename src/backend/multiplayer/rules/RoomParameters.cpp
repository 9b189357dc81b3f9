/*
 * Reads game parameters as numbers. The catalogue's text goes through ParseNumber, and the
 * caller's fallback replaces whatever that rejects.
 */
#include "backend/multiplayer/rules/RoomParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "backend/store/CatalogPrices.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

// The whole trimmed text must be a number: " 1.5 " gives 1.5, but "12ms" and empty text give none.
// from_chars also reads "inf" and "nan", which the isfinite check turns away.
std::optional<double> ParseNumber(std::string_view text) {
    text = Text::Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

double RoomParameters::Number(std::string_view name, double fallback) const {
    return ParseNumber(mCatalogues.Parameter(std::string(name))).value_or(fallback);
}

int32_t RoomParameters::Int(std::string_view name, int32_t fallback) const {
    return ToInt32(Number(name, fallback));
}

int64_t RoomParameters::Ms(std::string_view name, int64_t fallback) const {
    // The cast drops a fraction, so 1500.9 becomes 1500.
    return static_cast<int64_t>(Number(name, static_cast<double>(fallback)));
}

std::vector<int32_t> RoomParameters::IntList(std::string_view name) const {
    std::vector<int32_t> numbers;
    // There is no fallback here: text without any number gives an empty list.
    for (const std::string& part : Text::Split(mCatalogues.Parameter(std::string(name)), ";")) {
        if (std::optional<double> number = ParseNumber(part)) {
            numbers.push_back(ToInt32(*number));
        }
    }
    return numbers;
}

}  // namespace tl::backend
