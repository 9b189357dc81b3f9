#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class PopupQueueHandler;

/// The question whether to restore a creation that an editor autosaved: its title and text name the kind of
/// creation read from the record.
class UserContentBackupRecoveryWarningPopup final {
public:
    static constexpr int32_t ANSWER_YES = 0;

    /// Appends the question, on layer 1, to a queue of popups; the callback hears the answer (0 yes).
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue, const Callback<void(int32_t)>& callback);
};

}  // namespace tl
