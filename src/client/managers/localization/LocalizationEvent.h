#pragma once

#include <string>

#include "platform/stage/StageEvent.h"

namespace tl {

/// The stage event that announces an installed locale: type "applyLocalization", the language code as its text.
/// It neither bubbles nor can be cancelled.
struct LocalizationEvent {
    static constexpr std::string_view APPLY_LOCALIZATION = "applyLocalization";

    static StageEvent Make(const std::string& locale) {
        StageEvent event;
        event.type = APPLY_LOCALIZATION;
        event.text = locale;
        return event;
    }
};

}  // namespace tl
