#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of a chat room.
class ChatScene final : public BaseScene {
public:
    explicit ChatScene(Value params);

    /// The running scene as this class, or null.
    static Ref<ChatScene> current();

    std::string sceneName() const override { return "ChatScene"; }
    int32_t gameMode() const override { return 3; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
