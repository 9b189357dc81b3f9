#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class ChoiceOverlayConfiguration;

/// The offer of a game mode's training before a first game: its confirm button goes to the training scene, its
/// reject button and a close by the blocker hand the player on to the mode.
class TrainingPopup final {
public:
    /// Text keys of the offer: the mode's training key followed by these.
    static constexpr const char* HEADER_SUFFIX = "_FIRST_TIME_HEADER";
    static constexpr const char* QUESTION_SUFFIX = "_FIRST_TIME_QUESTION";

    /// Offers the training of the mode; false, with nothing queued, when the mode has no training texts. Declining
    /// opens the configuration's choice overlay when there is one, else runs the callback; a tap outside runs
    /// only the cancel callback.
    static bool OpenWith(int32_t gameMode, const Ref<ChoiceOverlayConfiguration>& configuration,
                         const Callback<void()>& callback = nullptr, const Callback<void()>& cancel = nullptr);
};

}  // namespace tl
