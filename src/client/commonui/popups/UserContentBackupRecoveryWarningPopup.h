#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class PopupQueueHandler;
class UserContentValueObject;

/// The question whether to restore a creation that an editor autosaved: its title and text name the kind of
/// creation read from the record. A record that does not read asks nothing: it is erased and the general error
/// shows instead.
class UserContentBackupRecoveryWarningPopup final {
public:
    static constexpr const char* POPUP_NAME = "UserContentBackupRecoveryWarningPopup";
    static constexpr int32_t ANSWER_YES = 0;
    static constexpr int32_t ANSWER_NO = 1;
    static constexpr int32_t ANSWER_CLOSED = 2;

    /// Asks at once, on layer 1; the callback hears the answer (0 yes, 1 no, 2 closed).
    static void OpenWith(const Callback<void(int32_t)>& callback = nullptr);
    /// Appends the question, on layer 1, to a queue of popups.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue, const Callback<void(int32_t)>& callback);

    /// The title and message keys of a creation's kind.
    static std::string TitleKeyFor(const Ref<UserContentValueObject>& content);
    static std::string MessageKeyFor(const Ref<UserContentValueObject>& content);
};

}  // namespace tl
