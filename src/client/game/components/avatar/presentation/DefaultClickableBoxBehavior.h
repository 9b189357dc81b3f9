#pragma once

#include "base/Ref.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/IClickeable.h"

namespace tl {

class Cube3D;
class CustomMouseMeshCollision;
class RobotAvatar;

/// A tappable box around a robot, as big as its body's grid and never drawn. A tap on another player's robot
/// opens that player's profile; a tap on the own robot offers the robot change (the next and previous arrows)
/// and the robot editor's button, and a second tap takes them away again. On a character's world item the box
/// goes round the character's robot, and a tap does what a tap on its name tag does.
class DefaultClickableBoxBehavior final : public Behavior, public IClickeable {
public:
    static constexpr const char* BOX_NAME = "robot_tap_box";
    /// A body without a grid yet gets a box of this side.
    static constexpr double DEFAULT_SIDE = 10;

    DefaultClickableBoxBehavior();

    /// Sizes the box to the robot's body again and makes it pickable, as after a respawn.
    void Reset() override;

    const Ref<Cube3D>& box() const { return mBox; }

    // IClickeable
    Ref<Pivot3D> GetMesh() override;
    bool IsGridPartOfMesh(int32_t x, int32_t y, int32_t z) override;
    void TapStart() override {}
    void TapEnd() override {}
    void TapSuccess() override;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    /// The robot that the box goes round: the owner itself, or the robot of the character on the owner.
    Ref<RobotAvatar> robot() const;
    /// A box that fits the robot's body grid, replacing the old one.
    void buildBox();
    void registerBox();

    Ref<Cube3D> mBox;
    Weak<CustomMouseMeshCollision> mMouseCollision;
};

}  // namespace tl
