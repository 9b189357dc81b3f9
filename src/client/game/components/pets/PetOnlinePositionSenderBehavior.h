#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;

/// Tells the room where the player's own pet is: every 200 ms while it moves, once more when it stops, and at
/// once when it teleports.
class PetOnlinePositionSenderBehavior final : public Behavior {
public:
    static constexpr int32_t SEND_INTERVAL_MS = 200;

    PetOnlinePositionSenderBehavior();

    int32_t sentCount() const { return mSent; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnLateUpdate(double time, double deltaTime) override;
    void send(PetAvatar& pet, bool moving, bool teleporting);

    Weak<PetAvatar> mPet;
    int32_t mSinceLastSend = 0;
    bool mWasMoving = false;
    int32_t mSent = 0;
};

}  // namespace tl
