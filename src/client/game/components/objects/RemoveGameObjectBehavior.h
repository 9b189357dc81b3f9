#pragma once

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

/// Takes a placed social item out of its arena once the server's clock passes the item's removal time.
class RemoveGameObjectBehavior final : public Behavior {
public:
    explicit RemoveGameObjectBehavior(double expiration)
        : Behavior(BehaviorType::BEHAVIOR_REMOVE_GAME_OBJECT), pExpiration(expiration) {}

    /// A new removal time, when the item's use was renewed.
    void Renew(double expiration) { pExpiration = expiration; }

    /// Server time in milliseconds.
    double pExpiration;

protected:
    void OnUpdate(double time, double deltaTime) override;
};

}  // namespace tl
