#pragma once

#include "base/Callback.h"
#include <cstdint>
#include <string>

namespace tl {

class PopupQueueHandler;

/// The yes/no popup; its answers are 0 yes, 1 no and 2 closed.
class SimpleYesNoPopup final : public virtual Object {
public:
    static constexpr int32_t ANSWER_YES = 0;
    static constexpr int32_t ANSWER_NO = 1;
    static constexpr int32_t ANSWER_CLOSED = 2;
    /// Asks the question with the localised texts of the keys.
    static void OpenWith(const std::string& message, const std::string& title, const Callback<void(int32_t)>& callback);
    /// Adds the question to a queue of start-up popups.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue, const std::string& message, const std::string& title,
                              const Callback<void(int32_t)>& callback);
};

}  // namespace tl
