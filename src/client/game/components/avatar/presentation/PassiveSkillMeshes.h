#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/IResourceListener.h"
#include "engine3d/Mesh3D.h"

namespace tl {

class ColorFilter;
class Resource;
class RobotAvatar;
class ShaderMaterial3D;
class Surface3D;
class Texture3D;

/// The see-through sphere of a shield skill, drawn in the far-to-near pass while it follows a node: around a robot
/// it sits over the robot's middle. Its shader animates a texture at a speed and an alpha.
class ShieldPassiveSkillMesh final : public Mesh3D, public IResourceListener {
public:
    static constexpr const char* NAME = "ShieldPassiveSkill";
    static constexpr const char* MATERIAL_NAME = "Shield_material";
    static constexpr const char* TEXTURE = "texture.shield_texture";
    static constexpr double RADIUS = 16;
    static constexpr int32_t SEGMENTS = 8;
    static constexpr int32_t BANDS = 9;
    static constexpr double ROBOT_MIDDLE = 13;
    static constexpr double DEFAULT_SPEED = 4;

    ShieldPassiveSkillMesh();
    void OnConstructed() override;

    void ChangeScale(double value);
    void ChangeAlpha(double value);
    void ChangeSpeed(double value);
    void ChangeTexture(const Ref<Texture3D>& texture);
    void AttachTo(const Ref<Pivot3D>& node);
    void PostUpdate(double time);
    void DeAttach();
    void Dispose();

    bool following() const { return !mFollowed.expired(); }
    double alpha() const { return mAlpha; }
    double scaleValue() const { return mScale; }

    /// Multiplies the sphere's height above the robot.
    double pShieldScale = 1;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override {}

protected:
    void drawSelf(Scene3D& scene, Material3D* material) override;

private:
    void buildSphere();

    Weak<Pivot3D> mFollowed;
    Weak<RobotAvatar> mFollowedRobot;
    Ref<ShaderMaterial3D> mMaterial;
    Ref<Resource> mTexture;
    double mAlpha = 0;
    double mScale = 1;
    double mSpeed = DEFAULT_SPEED;
    bool mInPass = false;
};

/// A coloured ring on the floor: around a robot while it follows one (turning slowly), or at a point for a while.
class FloorCircleMesh final : public DynamicMesh {
public:
    static constexpr const char* NAME = "FloorCircleMesh";
    static constexpr int32_t LAYER = 9999;
    static constexpr double NO_LIMIT = -999;
    static constexpr double SPIN_DEGREES_PER_MS = 0.05;

    FloorCircleMesh(int32_t size, std::string modelId, uint32_t color);
    void OnConstructed() override;

    void ChangeColor(uint32_t color);
    void ChangeScale(double value);
    void ShowAt(double x, double y, double z, double duration = NO_LIMIT);
    void Hide();
    void AttachTo(const Ref<Pivot3D>& node);
    void Update(double time, double delta);
    void PostUpdate(double time, double delta);
    bool IsAttachedTo(const Ref<Pivot3D>& node) const;
    void DeAttach();
    bool drawn() const { return !pPivot.expired() || mForceDraw; }

    Weak<Pivot3D> pPivot;

protected:
    void OnDispose() override;

private:
    void tint();
    Ref<ColorFilter> ownTint();
    void enterPass();
    void leavePass();

    std::string mModelId;
    Ref<Surface3D> mTintedSurface;
    Ref<ColorFilter> mTint;
    uint32_t mColor;
    int32_t mSize;
    bool mForceDraw = false;
    bool mShowing = false;
    bool mInPass = false;
    double mDuration = NO_LIMIT;
    double mRotation = 0;
};

}  // namespace tl
