#pragma once

#include <string_view>
#include <vector>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class CameraController;
class CustomCamera3D;
class Material3D;
class Mesh3D;
class Pivot3D;
class RobotAvatar;
class ShaderMaterial3D;
class Surface3D;

/// Draws the own robot in the far-to-near pass instead of the normal one, with one alpha written into every
/// material parameter that sets the opacity of its meshes. The parts drawn in a vertex-colour material that every
/// robot shares (wheels, faces, skirts) draw meanwhile in the robot's own fading copy of it. The base keeps the robot
/// at its default alpha.
class RobotAvatarPostRenderBaseBehavior : public Behavior {
public:
    RobotAvatarPostRenderBaseBehavior();

    void SetDefaultAlpha(double alpha) { mDefaultAlpha = alpha; }
    double GetDefaultAlpha() const { return mDefaultAlpha; }
    /// Finds the alpha parameters of the robot's current meshes again.
    void SetupRobotAlpha();
    /// Moves the meshes under a node into the robot's transparent drawing: now, or once the slots exist.
    void AddChildrenForAlpha(const Ref<Pivot3D>& root);
    void RemoveChildrenFromAlpha(const Ref<Pivot3D>& root);
    /// Writes an alpha at once.
    void UpdateRobotAlpha(double alpha);

    double pLastAlpha = 1;
    /// Whether the camera rule decides the alpha.
    bool pCalculateAlpha = true;

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// The alpha of this frame.
    virtual double CalculateAlpha() { return 1; }

    double mDefaultAlpha = 1;
    Weak<RobotAvatar> mRobotAvatar;
    Weak<CustomCamera3D> mCamera;
    Weak<CameraController> mCameraController;

private:
    /// One material parameter that carries the robot's alpha in one element.
    struct AlphaShaderKeyValue {
        Ref<ShaderMaterial3D> material;
        std::string_view parameter;
        int32_t index = 0;
    };

    /// A surface of the robot's that drew in a shared vertex-colour material, and its copy in the robot's fading
    /// copy of that material, which stands in its place in the mesh meanwhile.
    struct OwnSurface {
        Weak<Mesh3D> mesh;
        Ref<Surface3D> shared;
        Ref<Surface3D> own;
    };

    void walk(const Ref<Pivot3D>& root, bool adding);
    /// Puts a copy of the surface in the robot's fading material in its place when it draws in a shared one.
    void takeOwnSurface(const Ref<Mesh3D>& mesh, Ref<Surface3D>& surface);
    /// Gives a mesh back the surfaces that drew in a shared material before `takeOwnSurface`.
    void giveBackSurfaces(const Ref<Mesh3D>& mesh);
    void giveBackAllSurfaces();
    /// The robot's fading copy of a shared vertex-colour material, made on first need; null for another material.
    Ref<ShaderMaterial3D> fadingCopyOf(const Ref<Material3D>& shared);
    bool isFadingCopy(const Ref<ShaderMaterial3D>& material) const;
    void prepareMaterial(const Ref<ShaderMaterial3D>& material);
    void unprepareMaterial(const Ref<ShaderMaterial3D>& material);
    static void writeSlot(const AlphaShaderKeyValue& slot, double alpha);

    std::vector<AlphaShaderKeyValue> mSlots;
    std::vector<OwnSurface> mOwnSurfaces;
    /// Each shared material with the robot's fading copy of it.
    std::vector<std::pair<Ref<Material3D>, Ref<ShaderMaterial3D>>> mFadingCopies;
    std::vector<Ref<Pivot3D>> mWaitingRoots;
    std::vector<Ref<Pivot3D>> mWalkStack;
    bool mReady = false;
};

/// The own robot fades as the third-person camera comes close, and vanishes in first person.
class RobotAvatarPostRenderBehavior final : public RobotAvatarPostRenderBaseBehavior {
public:
    static constexpr double MIN_ALPHA = 0.01;
    static constexpr double MAX_ALPHA_UPDATE_DIFFERENCE = 0.1;
    /// Above this the robot is drawn at its default alpha.
    static constexpr double OPAQUE_THRESHOLD = 0.99;

    double pMaxAlpha = 1;

protected:
    double CalculateAlpha() override;

private:
    double targetAlpha();
};

}  // namespace tl
