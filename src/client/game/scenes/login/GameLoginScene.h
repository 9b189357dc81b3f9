#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the login scene.
class GameLoginScene final : public BaseScene {
public:
    explicit GameLoginScene(Value params);

    /// The running scene as this class, or null.
    static Ref<GameLoginScene> current();

    std::string sceneName() const override { return "GameLoginScene"; }

    /// A new player's first robot waits for confirmation; reconnection runs meanwhile.
    bool pAwaitingConfirmation = false;

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
