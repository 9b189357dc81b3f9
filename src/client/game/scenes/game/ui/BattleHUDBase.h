#pragma once

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class BaseButton;
class BattleBaseScene;
class BattleDamageCircleDisplayer;
class BattleReticule;
class DisplayObject;

/// The base of the battle scenes' HUDs: beside the play HUD's parts it has the crosshair area, into which the
/// weapons put their crosshairs, and the lobby button, through which the player asks to leave the battle. Each
/// battle's HUD names its layout.
class BattleHUDBase : public GameSceneHUD {
public:
    static constexpr const char* LOBBY_BUTTON = "lobby_button";
    static constexpr const char* CROSSHAIR_CONTAINER = "crosshair_container";
    static constexpr const char* DAMAGE_CIRCLE_CONTAINER = "damage_notification_circle_container";

    explicit BattleHUDBase(const Ref<BattleBaseScene>& scene);

    /// The layout's lobby button; null before the layout is built or when it has none.
    Ref<BaseButton> pLobbyButton;
    /// Where the weapons' crosshairs go; null when the layout has none.
    Ref<DisplayObject> pCrosshairContent;
    /// The side the own robot is hit from; null when the layout has no place for it.
    Ref<BattleDamageCircleDisplayer> pDamageNotificationCircle;
    /// The aim ring, made by each battle's HUD.
    Ref<BattleReticule> pReticule;

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;
    /// Shows or hides the crosshair area with the play controls.
    void SetCrosshairVisible(bool visible);
};

}  // namespace tl
