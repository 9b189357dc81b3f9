#pragma once

namespace tl {

/// The running timed events, each with its picture, its time left and its button.
class EventsPopup final {
public:
    static void Open();
};

}  // namespace tl
