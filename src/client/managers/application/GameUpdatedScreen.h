#pragma once

#include "client/managers/application/BaseGameStateScreen.h"

namespace tl {

/// The full-screen notice that this version of the client must be updated. It stays until it is hidden.
class GameUpdatedScreen final : public BaseGameStateScreen {
public:
    /// True when this call created the screen.
    static bool Show();
    static void Hide();

    void OnConstructed() override;

private:
    static Ref<GameUpdatedScreen>& Instance();
    void onGameParameters();
};

}  // namespace tl
