#pragma once

#include <cstdint>
#include <optional>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;

/// Tells the room where the player's own pet is: every 200 ms while it moves, once more when it stops, and at
/// once when it teleports. A pet moves while it walks and while its place changes without a walk, as in a fall off
/// a ledge after it stopped; it has stopped once it stands where it stood the frame before.
class PetOnlinePositionSenderBehavior final : public Behavior {
public:
    static constexpr int32_t SEND_INTERVAL_MS = 200;

    PetOnlinePositionSenderBehavior();

    int32_t sentCount() const { return mSent; }
    /// Where the last send put the pet.
    const Vec3& lastSentPlace() const { return mLastSent; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnLateUpdate(double time, double deltaTime) override;
    void send(PetAvatar& pet, bool moving, bool teleporting);
    /// Whether the pet stands elsewhere than in the frame before; remembers where it stands now.
    bool movedSinceLastFrame(const PetAvatar& pet);

    Weak<PetAvatar> mPet;
    int32_t mSinceLastSend = 0;
    bool mWasMoving = false;
    std::optional<Vec3> mLastFramePlace;
    Vec3 mLastSent;
    int32_t mSent = 0;
};

}  // namespace tl
