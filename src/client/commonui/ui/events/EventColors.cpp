/*
 * Turns a scheme name into a new EventColors object by looking it up in a fixed table.
 */
#include "client/commonui/ui/events/EventColors.h"

#include <string_view>

namespace tl {

namespace {

struct Scheme {
    std::string_view name;
    uint32_t fill;
    uint32_t border;
    uint32_t top;
    uint32_t bottom;
};

// The first row is the fallback, so blue must stay first.
constexpr Scheme SCHEMES[] = {
    {EventColors::BLUE, 0x3FA9F5, 0x1F6FB8, 0xBFE6FF, 0x6FBFF5}, {"lightBlue", 0x7CC8FF, 0x3F8FD0, 0xDDF3FF, 0x9AD6FF},
    {"yellow", 0xFFC93C, 0xD98A12, 0xFFF1B8, 0xFFD36A},          {"purple", 0x9B6BFF, 0x6336C8, 0xE6DAFF, 0xB596FF},
    {"green", 0x5CCB3A, 0x2E8F1C, 0xDDF7CF, 0x8EDB6F},
};

}  // namespace

Ref<EventColors> EventColors::GetByColor(const std::optional<std::string>& scheme) {
    const Scheme* chosen = &SCHEMES[0];
    for (const Scheme& candidate : SCHEMES) {
        // Names must match exactly: "green" gives the fill 0x5CCB3A, while "Green" keeps the blue
        // 0x3FA9F5.
        if (scheme && *scheme == candidate.name) {
            chosen = &candidate;
        }
    }
    auto colors = New<EventColors>();
    colors->pFillColor = chosen->fill;
    colors->pBorderColor = chosen->border;
    // Both upper corners share one colour and both lower ones another, so the shade runs from top
    // to bottom.
    colors->pCommunicationColors[0] = chosen->top;
    colors->pCommunicationColors[1] = chosen->top;
    colors->pCommunicationColors[2] = chosen->bottom;
    colors->pCommunicationColors[3] = chosen->bottom;
    return colors;
}

}  // namespace tl
