#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

class CustomCamera3D;
class DynamicMesh;
class GpuContext;
class Scene3D;
class SkyCloudMap;
class ShaderMaterial3D;
class Sphere3D;

/// The sky around a world: a dome that stays centred on the camera, shaded from the horizon colour to the zenith
/// colour with a soft sun and clouds that turn slowly, in the colours of the world's sky dome; over it, the model
/// of the sky dome's theme (its clouds, sun, moon or stars), which turns at the sky dome's speed.
class SkyDome final : public CustomPivot3D {
public:
    /// The render layer of the sky, drawn before everything else.
    static constexpr int32_t LAYER = 1;
    /// The render layer of the theme's model, drawn over the shaded dome and before the world.
    static constexpr int32_t MODEL_LAYER = 2;
    /// Radius of the dome: inside the camera's far plane at the lightest fog.
    static constexpr double RADIUS = 1500;

    explicit SkyDome(bool isPreview = false);

    /// The cloud map that every dome reads, all skies having the same cover. It is kept with its GPU copy from one
    /// scene to the next, so that a new scene's sky finds its clouds drawn.
    static const Ref<SkyCloudMap>& SharedCloudMap();
    /// Draws the next band of the shared cloud map before any dome needs it, with the game's scene's context; true
    /// once the map is whole. A change to a scene with a sky does it in its idle frames.
    static bool BakeCloudsAhead();

    /// Has the scene draw the sky's layers once the world's chunks are down, so that the sky is shaded only where
    /// the chunks leave it in view; the picture stays the same, since the dome lies at the far plane.
    static void DrawBehindWorld(Scene3D& scene);

    /// Shows the sky of a sky dome resource ("world.skydome.THEME.skydome_THEME"): its model, loaded when it is
    /// not in memory yet; a theme without a model keeps the shaded dome alone.
    void Load(const std::string& resourceId);
    /// The theme's model while one is shown; null otherwise.
    const Ref<DynamicMesh>& model() const { return mModel; }
    const std::string& resourceId() const { return mResourceId; }
    /// The colours in use, 0xRRGGBB: the sky's colour, then the colour towards the horizon.
    const std::vector<uint32_t>& pCurrentColors() const { return mColors; }
    void setColors(const std::vector<uint32_t>& colors);
    /// Degrees a second by which the clouds turn about the vertical axis.
    double rotationSpeed() const { return mRotationSpeed; }
    void setRotationSpeed(double speed) { mRotationSpeed = speed; }
    /// The camera whose eye the sky stands at from now on; null for the camera of the scene it is drawn in. A
    /// preview draws its world through a camera of its own, far from the scene's.
    void followCamera(const Ref<CustomCamera3D>& camera);
    /// Follows the camera and turns the clouds; times in milliseconds. Draws the cloud map first when its GPU copy
    /// does not hold the clouds yet.
    void Update(double time, double deltaTime);
    void Dispose();

private:
    void ApplyColors();
    /// Draws the cloud map when it needs it, with the context of the scene the dome is in (or the game's scene).
    void BakeClouds();
    void ApplyClouds();
    void DropModel();
    /// Gives the theme's model copies of its materials that the scene's fog leaves alone: the sky stands beyond
    /// the far hills that the fog hides, and its moon and stars keep their light.
    void OnModelLoaded();

    Ref<Sphere3D> mDome;
    Ref<DynamicMesh> mModel;
    Ref<ShaderMaterial3D> mMaterial;
    Ref<SkyCloudMap> mCloudMap;
    std::string mResourceId;
    std::vector<uint32_t> mColors;
    double mRotationSpeed = 0;
    double mCloudTurnDegrees = 0;
    bool mCloudsBaked = false;
    bool mIsPreview;
    Weak<CustomCamera3D> mFollowed;
};

}  // namespace tl
