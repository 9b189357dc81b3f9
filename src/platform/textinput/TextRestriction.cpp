/*
 * Turns a restriction rule into an ordered list of code point spans, each marked accepted or
 * refused, and tests characters against it. Rule and text pass through the same UTF-8 decoding, so
 * a character outside the basic plane counts as one in both. The spans are filled in the
 * constructor, and their order matters because later ones override earlier ones.
 */
#include "platform/textinput/TextRestriction.h"

#include <algorithm>

#include "base/Text.h"

namespace tl {

namespace {

constexpr uint32_t RESTRICTION_EXCLUDE = '^';
constexpr uint32_t RESTRICTION_RANGE = '-';
constexpr uint32_t RESTRICTION_ESCAPE = '\\';

/// The code points of a UTF-8 text, surrogate pairs joined.
std::vector<uint32_t> RestrictionCodePoints(std::string_view text) {
    const std::u16string units = Text::ToUtf16(text);
    std::vector<uint32_t> points;
    points.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t unit = units[i];
        // A surrogate without its partner is kept as a point of its own.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        if (pair) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

std::u16string RestrictionUnitsOf(uint32_t point) {
    if (point < 0x10000) {
        return std::u16string(1, static_cast<char16_t>(point));
    }
    const uint32_t offset = point - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

}  // namespace

TextRestriction::TextRestriction(std::string_view rule) : mRule(rule) {
    const std::vector<uint32_t> points = RestrictionCodePoints(rule);
    bool accepted = true;
    for (size_t i = 0; i < points.size(); ++i) {
        uint32_t from = points[i];
        if (from == RESTRICTION_EXCLUDE) {
            // Each further "^" flips the sense again: in "a-z^q^0", q is refused and 0 accepted.
            accepted = !accepted;
            // A rule that opens with "^" accepts everything that it does not name.
            if (mSpans.empty() && i == 0) {
                mSpans.push_back({0, 0x10FFFF, true});
            }
            continue;
        }
        if (from == RESTRICTION_ESCAPE && i + 1 < points.size()) {
            from = points[++i];
        }
        uint32_t to = from;
        // A range needs a character after the hyphen; in "a-" both are listed as single
        // characters.
        if (i + 2 < points.size() && points[i + 1] == RESTRICTION_RANGE) {
            i += 2;
            to = points[i];
            if (to == RESTRICTION_ESCAPE && i + 1 < points.size()) {
                to = points[++i];
            }
        }
        // Ordered ends let "z-a" mean the same as "a-z".
        mSpans.push_back({std::min(from, to), std::max(from, to), accepted});
    }
}

bool TextRestriction::accepts(uint32_t codePoint) const {
    if (mSpans.empty()) {
        return true;
    }
    // The last span that holds the character decides; none means it was not listed.
    bool accepted = false;
    // No early exit: with "a-z^q", q first matches a-z and is then refused by its own span.
    for (const Span& span : mSpans) {
        if (codePoint >= span.from && codePoint <= span.to) {
            accepted = span.accepted;
        }
    }
    return accepted;
}

std::string TextRestriction::filter(std::string_view text) const {
    if (mSpans.empty()) {
        return std::string(text);
    }
    std::u16string kept;
    for (uint32_t point : RestrictionCodePoints(text)) {
        if (accepts(point)) {
            kept += RestrictionUnitsOf(point);
        }
    }
    return Text::FromUtf16(kept);
}

}  // namespace tl
