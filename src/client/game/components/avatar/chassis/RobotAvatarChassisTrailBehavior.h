#pragma once

#include <string_view>
#include <vector>

#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"

namespace tl {

class IParticleRenderer;
class Sound3D;
class TexturedTrails3D;

/// The trail that some chassis skins leave: particles streaming from two points of the chassis, a looping sound
/// and two crossed textured ribbons that follow the robot.
class RobotAvatarChassisTrailBehavior final : public RobotAvatarBaseChassisBehavior {
public:
    static constexpr std::string_view TRAIL_PIVOT_1 = "trail_pivot_01";
    static constexpr std::string_view TRAIL_PIVOT_2 = "trail_pivot_02";
    static constexpr double RIBBON_SIZE = 5;
    /// World units above the robot's position.
    static constexpr double RIBBON_HEIGHT = 8;
    static constexpr double FIRST_RIBBON_TURN = 90;

    RobotAvatarChassisTrailBehavior();

    const std::vector<Ref<IParticleRenderer>>& emitters() const { return mEmitters; }
    const Ref<Sound3D>& sound() const { return mSound; }
    const Ref<TexturedTrails3D>& ribbon(int32_t index) const { return index == 0 ? mMeshTrail1 : mMeshTrail2; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void spawnParticles(const RobotAvatar& robot, const std::string& particleId);
    void playSound(const Ref<RobotAvatar>& robot, const std::string& soundId);
    void createRibbons(const RobotAvatar& robot, const std::string& textureId);
    void placeRibbons(const Vec3& robotPos);

    Ref<Sound3D> mSound;
    Ref<TexturedTrails3D> mMeshTrail1;
    Ref<TexturedTrails3D> mMeshTrail2;
    std::vector<Ref<IParticleRenderer>> mEmitters;
};

}  // namespace tl
