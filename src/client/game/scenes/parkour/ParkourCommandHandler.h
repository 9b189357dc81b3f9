#pragma once

#include <cstdint>
#include <vector>

#include "client/game/scenes/game/GameCommandHandler.h"

namespace tl {

class ParkourScene;
class ParkourSceneHUD;

/// Binds the parkour room's messages to the parkour scene on top of every play scene's: the countdown, the start
/// and the finish select the round states, a reached checkpoint lights and is remembered, the effects the room
/// hands out for a run are applied, a fall plays its sound and opens the choice between the checkpoint and the
/// start, and the personal best reaches the HUD.
class ParkourCommandHandler final : public GameCommandHandler {
public:
    static constexpr const char* CHECKPOINT_SAVED_TEXT = "KT_PARKOUR_CHECKPOINT_SAVED";
    static constexpr double CHECKPOINT_MESSAGE_MS = 500;
    /// Session effects of a run last for ten hours, counted on the room's clock.
    static constexpr double SESSION_EFFECT_MS = 36000000;
    static constexpr int32_t HEALTH_PROPERTY = 2;
    static constexpr int32_t PLAYER_STATE_PLAYING = 1;

    explicit ParkourCommandHandler(const Ref<ParkourScene>& scene);

    /// Takes the own robot's session effects off before the run starts again; every sender of "sgr" calls it.
    void OnParkourRestarted();

    // The parkour's own messages.
    void OnLevelFinished();
    void OnStartCountdown();
    void OnStartTimer();
    void OnRespawnPointReached(int32_t x, int32_t y, int32_t z);
    void OnSessionEffects(int32_t serverUserId, const std::vector<int32_t>& effects);

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    void OnPendingAction() override;
    void OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value) override;
    void OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) override;

private:
    void receiveFinished(const Value& value);
    void receiveCountdown(const Value& value);
    void receiveTimer(const Value& value);
    void receiveRespawnPoint(const Value& value);
    void receiveSessionEffects(const Value& value);

    Ref<ParkourScene> parkourScene() const { return mParkourScene.lock(); }
    Ref<ParkourSceneHUD> hud() const;

    Weak<ParkourScene> mParkourScene;
};

}  // namespace tl
