#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// The colours of an event's scheme: the title bar's tint, the border's and the four corner colours that shade
/// the notice's background. An unknown or missing scheme takes the blue one.
class EventColors final : public virtual Object {
public:
    static constexpr const char* BLUE = "blue";

    static Ref<EventColors> GetByColor(const std::optional<std::string>& scheme);

    uint32_t pFillColor = 0;
    uint32_t pBorderColor = 0;
    /// Top left, top right, bottom left, bottom right.
    uint32_t pCommunicationColors[4] = {};
};

}  // namespace tl
