#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of a chat room.
class ChatScene final : public BaseScene {
public:
    /// Where the chat lines typed in this scene are said to appear, for their moderation.
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatChatroom";

    explicit ChatScene(Value params);

    /// The running scene as this class, or null.
    static Ref<ChatScene> current();

    std::string sceneName() const override { return "ChatScene"; }
    int32_t gameMode() const override { return 3; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
