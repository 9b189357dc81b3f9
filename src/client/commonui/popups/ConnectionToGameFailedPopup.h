#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class ServerError;

/// The notice that joining a game mode failed, with the error's message and title.
class ConnectionToGameFailedPopup final {
public:
    static void OpenError(int32_t gameMode, const Ref<ServerError>& error);
};

}  // namespace tl
