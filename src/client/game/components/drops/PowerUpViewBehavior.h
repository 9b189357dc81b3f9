#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class EntityMesh;

/// Keeps a drop's batch instance where the drop is.
class PowerUpViewBehavior final : public Behavior {
public:
    explicit PowerUpViewBehavior(Ref<EntityMesh> mesh);

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<EntityMesh> mMesh;
};

/// A used drop's farewell: its instance swings about its size with a growing swing and is gone after a second,
/// when the scene's drop manager removes the drop.
class GameDropSpawnOutBehavior final : public Behavior {
public:
    static constexpr double DURATION = 1000;

    explicit GameDropSpawnOutBehavior(Ref<EntityMesh> mesh);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<EntityMesh> mMesh;
    double mStartTime = -1;
};

}  // namespace tl
