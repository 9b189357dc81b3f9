#pragma once

#include "base/Callback.h"
#include <cstdint>
#include <string>

namespace tl {

class PopupQueueHandler;

/// The message popup: a title, a text and one button.
class SimpleTextPopup final : public virtual Object {
public:
    static constexpr int32_t STYLE_PLAIN = 0;
    static constexpr int32_t STYLE_WARNING = 1;
    /// Shows the popup with the localised texts of the keys.
    static void OpenWith(const std::string& message, const std::string& title,
                         const Callback<void(int32_t)>& callback = nullptr, int32_t style = 0);
    /// Adds the popup to a queue of start-up popups.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue, const std::string& message, const std::string& title,
                              const Callback<void(int32_t)>& callback = nullptr, int32_t style = 0);
};

}  // namespace tl
