#pragma once

#include <string>

#include "base/Ref.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class MultipleResourcesLoader;
struct Context3DProbeAnswer;
class ProcessQueue;
class Stage;

/// Step 1: probes the GPU context, the known profiles first and the context alone when that fails, and records what
/// it found in the GPU facts; an unusable GPU is only recorded.
class ProcessInitializationGetContext3D final : public BaseEnqueableProcess {
public:
    explicit ProcessInitializationGetContext3D(const Ref<Stage>& stage);
    std::string toString() const override { return describe("GPU Probe Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onBundleAnswer(const Context3DProbeAnswer& answer);
    void record(const Context3DProbeAnswer& answer);
    void keepWhileAwaited(Ref<Object> probe);

    Ref<Stage> mStage;
    Ref<Object> mProbe;
    bool mAnswered = false;
};

/// Step 2: the set-up that the configuration service needs: the remembered login, the dialogs, the storage checks
/// (without the permission nothing is cached) and the content storage. Finishes once the permission has answered.
class ProcessInitializationNativeSystem final : public BaseEnqueableProcess {
public:
    ProcessInitializationNativeSystem();
    std::string toString() const override { return describe("Native System Node - "); }

protected:
    void onExecute() override;

private:
    void onPermissionChecked();
};

/// Step 4: the application settings; finishes when they have loaded. A failure shows the maintenance screen, whose
/// retry asks again, so the step waits.
class ProcessGetConfigData final : public BaseEnqueableProcess {
public:
    static constexpr const char* LOADING_ID = "get_config_data";
    ProcessGetConfigData();
    std::string toString() const override { return describe("Config Data Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onLoaded();
};

/// Step 5: the endpoint file; finishes when this version is active and the region is not under maintenance.
class ProcessGetEndpointFile final : public BaseEnqueableProcess {
public:
    static constexpr const char* LOADING_ID = "get_endpoint_file";
    /// A login runs this step behind the loading screen, which shows its own message for it.
    explicit ProcessGetEndpointFile(std::string loadingId = LOADING_ID);
    std::string toString() const override { return describe("Endpoint File Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onLoaded();
};

/// Step 8: the game's own set-up once the 3D scene and the 2D layer exist: the scene manager, the popups, the
/// launch parameters, notifications, adverts and the image codec. Finishes when the adverts have answered.
class ProcessInitializationGameSystem final : public BaseEnqueableProcess {
public:
    ProcessInitializationGameSystem();
    std::string toString() const override { return describe("Game System Node - "); }

protected:
    void onExecute() override;

private:
    void onAdsReady();
    void onNotificationsReady();
    int32_t mWaiting = 0;
};

/// Step 10: the catalogue bundle. The service answers also when the download failed; then no resource manifest
/// has arrived, the maintenance screen shows, and its retry fetches again until the catalogues are in.
class ProcessGetCatalogs final : public BaseEnqueableProcess {
public:
    static constexpr const char* LOADING_ID = "get_catalogs";
    ProcessGetCatalogs();
    std::string toString() const override { return describe("Catalogs Node - "); }

protected:
    void onExecute() override;

private:
    void fetch();
    void onAnswered();
};

/// Step 11: erases local copies of files that the content server no longer lists. Autosaves and the editor's
/// recovery record are never touched.
class ProcessContentEraser final : public BaseEnqueableProcess {
public:
    ProcessContentEraser();
    std::string toString() const override { return describe("Content Eraser Node - "); }
    /// Whether a local copy at that content path may go.
    static bool IsErasable(const std::string& contentPath);

protected:
    void onExecute() override;
};

/// Step 13: makes an image resource the named native cursor.
class ProcessCursorLoading final : public BaseEnqueableProcess {
public:
    ProcessCursorLoading(std::string resourceId, std::string cursorName);
    static bool IsAvailable();
    std::string toString() const override { return describe("Cursor Node - "); }

protected:
    void onExecute() override;

private:
    void onLoaded();
    void onFailed();

    std::string mResourceId;
    std::string mCursorName;
    Ref<MultipleResourcesLoader> mLoader;
};

/// Step 14: the start locale's files. A load that leaves no text in the tables shows the maintenance screen, whose
/// retry loads them again.
class ProcessLocaleLoadingWithRetry final : public BaseEnqueableProcess {
public:
    ProcessLocaleLoadingWithRetry();
    std::string toString() const override { return describe("Locale Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void load();
    void onLoaded();
    Ref<ProcessQueue> mInner;
};

/// The initialisations of the "initialize_native_exceptions" step that belong to later subsystems.
class StartupServices final {
public:
    static void RefreshSeasons();
    static void InitializeContentServices();
};

}  // namespace tl
