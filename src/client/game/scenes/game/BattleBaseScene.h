#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/GameScene.h"

namespace tl {

class BattleHUDBase;
class CustomComicMesh;
class KillCamHUD;
class StatsHandler;

/// The base of the battle scenes (the online deathmatch, the battle training and the horde): their HUD, comic
/// hit effects, the confirmation before leaving through the HUD's lobby button and the aiming chosen at start.
class BattleBaseScene : public GameScene {
public:
    static constexpr int32_t CROSSHAIR_CONTROLS = 1;
    static constexpr const char* COMIC_MESH_PREFIX = "mesh.comic.";

    using GameScene::GameScene;

    /// The running scene as a battle scene, or null.
    static Ref<BattleBaseScene> current();

    /// A comic effect of the named kind at a point, drawn in the scene's transparent batches; null without a kind
    /// or a mesh.
    Ref<CustomComicMesh> ShowComicEffect(const std::string& effect, const std::string& meshId, int32_t x, int32_t y,
                                         int32_t z);
    /// The answer to the leave confirmation: yes leaves for the lobby, anything else plays on.
    void OnQuitResponse(int32_t response);
    virtual void QuitBattleNow();
    /// The HUD's lobby button: asks before leaving.
    void OnLobbyButton();

    Ref<BattleHUDBase> pHud;
    Ref<KillCamHUD> pKillCamHud;
    Ref<StatsHandler> pStatsHandler;

protected:
    void OnInitUI() override;
    void OnInitialized() override;

    std::string mLeaveMessage = "KT_LEAVE_GAME_TEXT";
    std::string mLeaveTitle = "KT_LEAVE_GAME_SURE";
};

}  // namespace tl
