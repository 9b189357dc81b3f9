#pragma once

#include "base/Ref.h"

namespace tl {

class CustomCamera3D;
class DistanceBasedMusicPlayer;
class Fog;
class PlovetteRoot;
class Scene3D;

/// The shared presentation objects: the 3D scene with its main camera and fog, the 2D root and the music player.
class GlobalData final : public virtual Object {
public:
    static const Ref<GlobalData>& GetInstance();

    GlobalData();

    /// Keeps the 3D scene and the 2D root, makes the scene's fog (off) and takes its camera as the main camera.
    void Setup(const Ref<Scene3D>& scene3D, const Ref<PlovetteRoot>& root);

    const Ref<Scene3D>& scene3D() const { return mScene3D; }
    void setScene3D(const Ref<Scene3D>& scene3D) { mScene3D = scene3D; }
    const Ref<CustomCamera3D>& camera() const { return mCamera; }
    const Ref<Fog>& fog() const { return mFog; }
    const Ref<PlovetteRoot>& plovetteRoot() const { return mPlovetteRoot; }

    /// The camera of the render pass under way.
    Ref<CustomCamera3D> pCameraInRender;
    Ref<DistanceBasedMusicPlayer> pMusicPlayer;

    /// Forgets the scene, camera, fog and root; for tests.
    void Clear();

private:
    Ref<Scene3D> mScene3D;
    Ref<CustomCamera3D> mCamera;
    Ref<Fog> mFog;
    Ref<PlovetteRoot> mPlovetteRoot;
};

}  // namespace tl
