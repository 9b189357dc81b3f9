#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the VIP lobby.
class VipLobbyScene final : public BaseScene {
public:
    /// Where the chat lines typed in this scene are said to appear, for their moderation.
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatVipNexus";

    explicit VipLobbyScene(Value params);

    /// The running scene as this class, or null.
    static Ref<VipLobbyScene> current();

    std::string sceneName() const override { return "VipLobbyScene"; }
    int32_t gameMode() const override { return 6; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
