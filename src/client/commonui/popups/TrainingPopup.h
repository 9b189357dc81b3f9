#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"

namespace tl {

/// The offer of a game mode's training before a first game: its confirm button goes to the training scene, its
/// reject button and a close by the blocker hand the player on to the mode.
class TrainingPopup final {
public:
    /// Text keys of the offer: the mode's training key followed by these.
    static constexpr const char* HEADER_SUFFIX = "_FIRST_TIME_HEADER";
    static constexpr const char* QUESTION_SUFFIX = "_FIRST_TIME_QUESTION";

    /// Offers the training of the mode; false, with neither callback run, when the mode has no training texts.
    static bool OpenWith(int32_t gameMode, const Callback<void()>& callback, const Callback<void()>& cancel);
};

}  // namespace tl
