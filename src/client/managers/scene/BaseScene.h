#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class BaseSceneContext;
class Pivot3D;
class ProcessQueue;
class ProcessResourcesBundleLoading;
class SoundConfig;
class Sprite;

/// The base of every scene: its 2D and 3D views, its preparation queue (whose first node loads its preloads), its
/// resource bundles, its readiness and its context. Made by the scene manager with the change's parameters.
class BaseScene : public virtual Object {
public:
    static constexpr const char* PLOVETTE_VIEW_NAME = "Scene Plovette View";
    static constexpr const char* KORVANE_VIEW_NAME = "Scene Korvane View";

    explicit BaseScene(Value params);
    /// Builds the views and the queue and pre-initialises: the subclass's nodes and preloads go in here, after
    /// which the preloading node is put first.
    void OnConstructed() override;

    /// The scene manager's current scene; null while a new one is constructed.
    static Ref<BaseScene> current();

    virtual bool showLoadingBar() const { return true; }
    /// The scene's name; every scene class names itself after its scene name.
    virtual std::string sceneName() const;
    /// The game mode whose connection the scene uses; -1 for none.
    virtual int32_t gameMode() const { return -1; }
    virtual std::string feature() const { return "game"; }
    virtual std::string subFeature() const { return sceneName(); }

    /// Adds resources to the preloading node; ids held already are ignored.
    void PreloadResource(const std::string& id);
    void PreloadResources(const std::vector<std::string>& ids);
    /// The view resource of a particle of the catalogue; nothing for an unknown id.
    void PreloadParticle(const std::string& id);
    /// The audio of a registered sound; nothing for a sound the manager does not know.
    void PreloadSound(const Ref<SoundConfig>& soundConfig);
    /// The resources that `PreloadParticle` and `PreloadSound` add; empty for none.
    static std::string ParticleResourceId(const std::string& id);
    static std::string SoundResourceId(const Ref<SoundConfig>& soundConfig);
    /// What the preloading node loads; nothing once the scene is disposed.
    const std::vector<std::string>& preloadedResourceIds() const;

    bool IsReady() const { return mReady; }
    /// Marks the world usable and tells the ready signal's callbacks (which stay).
    void SceneReady();
    void RegisterToReadySignal(const Callback<void()>& callback);
    void UnRegisterSignal(const Callback<void()>& callback);

    /// `OnTrackFeature`, `InitUI`, `InitScene3D`, `OnInitialized`; once, after the preparation.
    void Init();
    /// A change away from the scene begins; it may never have been initialised, or be disposed already.
    void Exit();
    /// A change away from the scene has begun, or it is disposed: the change already chose where the player goes
    /// (a lost connection does), so a late answer to what the scene asked before then decides nothing.
    bool exited() const { return mExited || mDisposed; }
    /// A resource bundle of the scene, released with it.
    Ref<ProcessResourcesBundleLoading> GetAndRegisterResourcesBundle(const std::string& id = {});
    /// Releases everything, once.
    void Dispose();
    bool disposed() const { return mDisposed; }

    virtual void EarlyUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void LateUpdate(double /*time*/, double /*deltaTime*/) {}
    /// The 3D layer's use of the GPU was switched on or off.
    virtual void setGpuUsage(bool /*enabled*/) {}

    /// The scene's own context, or the one shared empty context.
    Ref<BaseSceneContext> sceneContext() const;

    bool pHideBlocker = true;
    Ref<Sprite> pPlovetteView;
    Ref<Pivot3D> pKorvaneView;
    Ref<ProcessQueue> pInitializationProcessQueue;
    Value pParams;

protected:
    virtual void OnPreInitialization() {}
    virtual void OnTrackFeature() {}
    virtual void OnExit() {}
    virtual void OnInitialized() {}
    virtual void InitUI() {}
    virtual void InitScene3D() {}
    virtual void OnDisposeUI() {}
    virtual void OnDispose() {}
    virtual void OnDispose3D() {}
    virtual void OnFullyDisposed() {}

    Ref<BaseSceneContext> mSceneContext;
    bool mReady = true;

private:
    Ref<ProcessResourcesBundleLoading> mPreloading;
    std::vector<Ref<ProcessResourcesBundleLoading>> mBundles;
    Ref<CustomSignal<>> mReadySignal;
    bool mDisposed = false;
    bool mExited = false;
};

}  // namespace tl
