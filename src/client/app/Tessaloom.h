#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "engine3d/IScene3DListener.h"

namespace tl {

class KorvaneRendererAlphaList;
class KorvaneRendererCustomViewportList;
class KorvaneRendererPostRenderList;
class MultipleResourcesLoader;
class Plovette;
class PlovetteRoot;
class PopupManager;
class Preloader;
class ProcessQueue;
class Resource;
class Scene3D;
class SceneManager;
class Stage;
struct StageEvent;
class TweenManager;
class UserModel;

/// The root of the running client: brings the process-wide services up, runs the start-up queue while the
/// preloader's bar moves, loads the always-loaded resources, chooses the first scene, and then draws and updates
/// every frame as the 3D scene's only frame listener. It also reacts to activation, deactivation and exit.
class Tessaloom final : public IScene3DListener {
public:
    static constexpr const char* MOUSE_CURSOR = "mouse_cursor_01";
    static constexpr const char* MOUSE_CURSOR_NAME = "arrow";
    static constexpr const char* USER_CREDENTIALS_KEY = "UserCredentialsMagicWord";
    static constexpr int32_t CONTENT_TYPE_ROBOT_PART = 1;
    static constexpr int32_t CONTENT_TYPE_WORLD_PREFAB = 2;
    static constexpr int32_t CONTENT_TYPE_WORLD = 3;
    static constexpr int32_t CONTENT_TYPE_ROBOT = 4;
    /// Tries of the always-loaded resources that failed, each behind the maintenance screen's 10000 ms wait.
    static constexpr int32_t MAX_ALWAYS_LOADED_RETRIES = 1;

    /// The one instance; set first thing in the constructor.
    static inline Weak<Tessaloom> pInstance;

    explicit Tessaloom(const Ref<Preloader>& preloader);
    void OnConstructed() override;

    // The frame hooks, called by the 3D scene's frame step: render first, then update.
    void onRender() override;
    void onUpdate() override;

    /// 3D drawing on or off, and the scene's GPU usage; off while a loading screen shows.
    void enable3DLayer(bool render3D, bool useGpu);
    void enablePlovetteLayer(bool enabled);

    void HandleApplicationActivate();
    void HandleApplicationDeactivate();
    /// The installed application was launched, at start or later, with these arguments.
    void HandleApplicationInvoke(const std::vector<std::string>& arguments);
    /// The installed application is exiting: stops listening to the platform, releases the preloader, the queue,
    /// the loaders and the caches, logs out of the social platform, stops both layers and closes every connection.
    void HandleApplicationExiting();

    /// The first scene for the launch state: login, automatic login or an editor for a content view.
    static int32_t ChooseFirstScene(bool autoLogin, bool isWeb, bool isInstalled);
    /// The editor scene for a content view's type, or `fallback` for any other type.
    static int32_t SceneForContentType(int32_t contentType, int32_t fallback);
    /// The integer stored under `USER_CREDENTIALS_KEY`: 0 when nothing or no number is stored there, and a number
    /// from a damaged store wrapped into the integers as every real number is.
    static int32_t StoredCredentialsWord();

    const Ref<Stage>& stage() const { return mStage; }
    const Ref<Preloader>& preloader() const { return mPreloader; }
    /// Set at the end of start-up: start-up is complete once it is.
    bool started() const { return static_cast<bool>(mScene3D); }
    bool render3D() const { return m3DRender; }
    bool renderPlovette() const { return mPlovetteRender; }
    int32_t frameTime() const { return mTime; }
    int32_t frameDelta() const { return mDeltaTime; }

private:
    void registerApplicationHandlers();
    void buildStartupQueue();
    void onStartupNodeDone();
    void onStartupQueueDone();
    void loadAlwaysLoadedResources(std::vector<Ref<Resource>> resources);
    void onAlwaysLoadedStep();
    void onAlwaysLoadedError(Ref<Resource> resource);
    void retryAlwaysLoadedResources();
    void onAlwaysLoadedDone();
    void endStartup();
    void obtainManagers();
    void invalidateRememberedLogin();
    void checkGameState();
    void initializeNativeExceptions();
    void onStageKeyDown(const StageEvent& event);
    void onKeyDown(int32_t keyCode, bool ctrl, bool& preventDefault);
    void internalActivation();

    Ref<Stage> mStage;
    Ref<Preloader> mPreloader;
    Ref<ProcessQueue> mQueue;
    int32_t mQueueTotal = 0;
    int32_t mQueueDone = 0;
    Ref<MultipleResourcesLoader> mAlwaysLoaded;
    uint32_t mAlwaysLoadedStep = 0;  // the timing log's number for the always-loaded resources' step
    std::vector<Ref<Resource>> mFailedAlwaysLoaded;
    int32_t mAlwaysLoadedTotal = 0;
    int32_t mAlwaysLoadedDone = 0;
    int32_t mAlwaysLoadedRetries = 0;

    Ref<Scene3D> mScene3D;
    Ref<KorvaneRendererAlphaList> mAlphaList;
    Ref<KorvaneRendererCustomViewportList> mCustomViewportList;
    Ref<KorvaneRendererPostRenderList> mPostRenderList;
    Ref<Plovette> mPlovette;
    Ref<PlovetteRoot> mPlovetteRoot;
    Ref<PopupManager> mPopupManager;
    Ref<SceneManager> mSceneManager;
    Ref<TweenManager> mTweenManager;
    Ref<UserModel> mUser;

    int32_t mTime = 0;
    int32_t mDeltaTime = 0;
    bool m3DRender = true;
    bool mPlovetteRender = true;
    bool mLastGpuUsage = true;
    bool mExited = false;
};

}  // namespace tl
