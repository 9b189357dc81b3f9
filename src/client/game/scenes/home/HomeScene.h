#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/game/HubScene.h"

namespace tl {

class HomeSceneHUD;

/// A visit to a player's home in a room of game mode 10: visitors and the owner walk round, chat and use social
/// items, and the owner can lock the home, keeping the guests inside or moving on alone into a fresh private room.
class HomeScene final : public HubScene {
public:
    static constexpr int32_t GAME_MODE = 10;
    static constexpr const char* SCENE_NAME = "HomeScene";
    static constexpr const char* MODERATION_LOCATION = "VMR_ChatNexus";
    /// The world item on which the home's robots start.
    static constexpr int32_t HOME_SPAWN_ITEM_TYPE = 86;
    static constexpr int32_t PRIVACY_POPUP_STYLE = 2;
    static constexpr const char* LOCK_ICON = "icon_lock";

    explicit HomeScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<HomeScene> current();

    std::string sceneName() const override { return SCENE_NAME; }
    int32_t gameMode() const override { return GAME_MODE; }
    std::string moderationLocation() const override { return MODERATION_LOCATION; }

    Ref<HomeSceneHUD> pHud() const;
    /// Whether the home's room is private, as this client last set or found it.
    bool isLocked = false;

    /// The lock's questions: unlock, or lock and whether the guests stay.
    void AskAboutPrivacy();
    /// Unlocks a locked home; locks an open one, keeping the guests or moving on alone into a new private room.
    void HandlePrivacy(bool keepGuests);

protected:
    Ref<GameSceneHUD> CreateHud() override;
    std::vector<std::string> HubPreloads() const override;
    void PlaceOwnRobot() override;
    void OnHudReady() override;
    void OnDispose3D() override;

private:
    void OnPrivacyAnswered(int32_t answer);
    void OnKeepGuestsAnswered(int32_t answer);
    void SendPrivacy(bool isPrivate);

    Ref<Object> mMoveFlow;
};

}  // namespace tl
