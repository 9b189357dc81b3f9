#pragma once

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class BaseButton;
class BattleBaseScene;

/// The base of the battle scenes' HUDs: beside the play HUD's parts it has the lobby button, through which the
/// player asks to leave the battle. Each battle's HUD names its layout.
class BattleHUDBase : public GameSceneHUD {
public:
    static constexpr const char* LOBBY_BUTTON = "lobby_button";

    explicit BattleHUDBase(const Ref<BattleBaseScene>& scene);

    /// The layout's lobby button; null before the layout is built or when it has none.
    Ref<BaseButton> pLobbyButton;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;
};

}  // namespace tl
