#pragma once

#include <cstdint>

#include "client/game/components/objects/IClickeable.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class CustomMouseMeshCollision;
class SoundConfig;
class WorldItemRotatingDoorRenderer;

/// A door that everyone in the room sees open and close. The server owns its state: a tap asks it, and the door
/// turns when the server announces the new state; in test play a tap turns it at once.
class WorldItemDoorBehavior final : public WorldItemBehavior, public IClickeable {
public:
    static constexpr int32_t DOOR_STATE_OPENED = 1;
    static constexpr int32_t DOOR_STATE_CLOSED = 2;

    WorldItemDoorBehavior();

    /// Applies a state announced by the server, and logs it as it comes; unknown states are ignored. A state that
    /// comes before the model is ready (the room's entry state while the door still loads, or any state before the
    /// door was first in view) is applied once the model is.
    void setState(int32_t state);
    void requestToOpen();
    void requestToClose();
    void open();
    void close();
    int32_t state() const { return mState; }
    const Ref<WorldItemRotatingDoorRenderer>& renderer() const { return mRenderer; }

    Ref<Pivot3D> GetMesh() override;
    bool IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) override;
    void TapStart() override {}
    void TapSuccess() override;
    void TapEnd() override {}

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    /// Turns the door to a known state; anything else leaves it as it is.
    void applyState(int32_t state);
    /// Asks the room for a state; the first occupied cell names the door.
    void sendRequest(int32_t state);
    void playAtCentre(const Ref<SoundConfig>& sound);

    Ref<WorldItemRotatingDoorRenderer> mRenderer;  // null when the model has no hinge
    Weak<CustomMouseMeshCollision> mMouseCollision;
    Ref<SoundConfig> mOpenSound;
    Ref<SoundConfig> mCloseSound;
    int32_t mState = 0;
    /// The server's last state while the model was not ready yet; 0 when none waits.
    int32_t mWaitingState = 0;
    bool mClosedOnce = false;
};

}  // namespace tl
