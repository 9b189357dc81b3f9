/*
 * Start-up steps for the GPU probe, storage, configuration, managers, catalogues, old local
 * copies, the cursor and the locale texts. Each begins its work in onExecute and calls Finish once
 * the answer is in, either directly or from a callback. Missing catalogues or texts are asked for
 * again behind the maintenance screen, while a failed GPU probe or cursor picture still finishes
 * its step. Results reach later steps through shared objects such as ApplicationStateHandler, and
 * a step disposed while it waits must ignore or unhook late answers.
 */
#include "client/app/startup/StartupProcesses.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"

#include <filesystem>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/app/startup/GetContext3D.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/config/OSConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/reporter/NativeExceptionsReporter.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/online/catalogs/BaseCatalogService.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/mouse/MouseCursorHelper.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/LocalContentStorage.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/utils/storage/cache/LocalFileCache.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr const char* STARTUP_SOFTWARE_RENDER_MODE = "software";
constexpr const char* STARTUP_CONSTRAINED_PROFILE = "baselineConstrained";
/// The stage's drawing slot that the 3D scene and the 2D layer share.
constexpr int32_t STARTUP_FIRST_GPU_SLOT = 0;

// A driver that does not name its renderer in parentheses is taken for a low-end card.
bool StartupIsLowEndDriver(const std::string& driver) {
    // One missing parenthesis is enough: "OpenGL (Renderer X)" is not low-end, while "OpenGL" is.
    return driver.find('(') == std::string::npos || driver.find(')') == std::string::npos;
}

}  // namespace

ProcessInitializationGetContext3D::ProcessInitializationGetContext3D(const Ref<Stage>& stage)
    : BaseEnqueableProcess("ProcessInitializationGetContext3D"), mStage(stage) {}

// Asks first for the best of the known profiles. Only if that fails does a second probe accept
// whatever profile the context names itself.
void ProcessInitializationGetContext3D::onExecute() {
    keepWhileAwaited(New<GetContext3DBundle>(mStage, STARTUP_FIRST_GPU_SLOT,
                                             Bind(this, &ProcessInitializationGetContext3D::onBundleAnswer)));
}

void ProcessInitializationGetContext3D::keepWhileAwaited(Ref<Object> probe) {
    // A probe may answer before it is even returned; kept after its answer, it would keep this step alive.
    if (!mAnswered) {
        mProbe = std::move(probe);
    }
}

// A failed first probe is not yet the step's result. The second probe reports straight to record,
// whether it succeeds or not.
void ProcessInitializationGetContext3D::onBundleAnswer(const Context3DProbeAnswer& answer) {
    if (answer.success) {
        record(answer);
        return;
    }
    keepWhileAwaited(
        New<GetContext3D>(mStage, STARTUP_FIRST_GPU_SLOT, Bind(this, &ProcessInitializationGetContext3D::record)));
}

// Both probes end here, and this is where the shared GPU facts are written. A failure finishes the
// step as well: compatible becomes false, and the 3D engine step acts on that by showing its
// alert.
void ProcessInitializationGetContext3D::record(const Context3DProbeAnswer& answer) {
    Context3DInformation& facts = ApplicationStateHandler::context->information;
    facts.compatible = answer.success;
    facts.availableProfile = answer.profile;
    facts.renderMode = answer.renderMode;
    facts.fullDriverInfo = answer.driverInfo;
    facts.maxBackBufferWidth = answer.maxBackBufferWidth;
    facts.maxBackBufferHeight = answer.maxBackBufferHeight;
    facts.isSoftwareMode = Text::ToLower(facts.renderMode) == STARTUP_SOFTWARE_RENDER_MODE;
    // Any one of the three signs is enough. An empty driver text says nothing and is not counted,
    // but the "N/A" of a failed probe has no parentheses and so counts as low-end.
    facts.isALowEndGraphicsCard = facts.isSoftwareMode || answer.profile == STARTUP_CONSTRAINED_PROFILE ||
                                  (!answer.driverInfo.empty() && StartupIsLowEndDriver(answer.driverInfo));
    if (answer.success) {
        LogInfo("start-up: GPU {} ({}, {})", facts.fullDriverInfo, facts.availableProfile.value_or(""),
                facts.renderMode);
    } else {
        LogWarn("start-up: no usable GPU context");
    }
    // Set before Finish because keepWhileAwaited may still be waiting further up the call stack
    // for New to return; it then sees the flag and drops the probe.
    mAnswered = true;
    mProbe = nullptr;
    Finish();
}

void ProcessInitializationGetContext3D::dispose() {
    mProbe = nullptr;
    BaseEnqueableProcess::dispose();
}

ProcessInitializationNativeSystem::ProcessInitializationNativeSystem()
    : BaseEnqueableProcess("ProcessInitializationNativeSystem") {}

void ProcessInitializationNativeSystem::onExecute() {
    NativeDialogController::Init();
    LoginHelper::Init();
    ContentStorage::Initialize();
    ApplicationStateHandler::storage->permissions->Check(
        Bind(this, &ProcessInitializationNativeSystem::onPermissionChecked));
}

// The answer does not choose a path: the step opens the app group and the file cache and finishes
// whether or not the permission was granted.
void ProcessInitializationNativeSystem::onPermissionChecked() {
    const Ref<StoragePermissions>& permissions = ApplicationStateHandler::storage->permissions;
    LogInfo("start-up: storage permission {}", permissions->granted ? "granted" : "not granted");
    // The app group lives in files too, so it is opened once the permission is known.
    NativeApplicationController::Init();
    LocalFileCache::Init();
    Finish();
}

ProcessGetConfigData::ProcessGetConfigData() : BaseEnqueableProcess(LOADING_ID) {}

void ProcessGetConfigData::onExecute() {
    // The listener is added before the request, so an answer that comes at once is not missed.
    ServiceManager::pConfigService->pConfigDataLoaded->add(Bind(this, &ProcessGetConfigData::onLoaded));
    ServiceManager::pConfigService->GetConfigData();
}

void ProcessGetConfigData::onLoaded() {
    // Removal passes a second Bind of the same object and method, so it depends on two such
    // callbacks comparing equal.
    ServiceManager::pConfigService->pConfigDataLoaded->remove(Bind(this, &ProcessGetConfigData::onLoaded));
    Finish();
}

void ProcessGetConfigData::dispose() {
    // A step disposed before its answer unhooks itself here, so a late signal does not reach it.
    // After onLoaded the listener is already gone and there is nothing left to remove.
    if (ServiceManager::pConfigService) {
        ServiceManager::pConfigService->pConfigDataLoaded->remove(Bind(this, &ProcessGetConfigData::onLoaded));
    }
    BaseEnqueableProcess::dispose();
}

ProcessGetEndpointFile::ProcessGetEndpointFile(std::string loadingId) : BaseEnqueableProcess(std::move(loadingId)) {}

// Works as ProcessGetConfigData does, listener first and request second, but waits for the
// endpoint file's own signal.
void ProcessGetEndpointFile::onExecute() {
    ServiceManager::pConfigService->pEndpointFileLoaded->add(Bind(this, &ProcessGetEndpointFile::onLoaded));
    ServiceManager::pConfigService->GetServerHost();
}

void ProcessGetEndpointFile::onLoaded() {
    ServiceManager::pConfigService->pEndpointFileLoaded->remove(Bind(this, &ProcessGetEndpointFile::onLoaded));
    Finish();
}

void ProcessGetEndpointFile::dispose() {
    if (ServiceManager::pConfigService) {
        ServiceManager::pConfigService->pEndpointFileLoaded->remove(Bind(this, &ProcessGetEndpointFile::onLoaded));
    }
    BaseEnqueableProcess::dispose();
}

ProcessInitializationGameSystem::ProcessInitializationGameSystem()
    : BaseEnqueableProcess("ProcessInitializationGameSystem") {}

void ProcessInitializationGameSystem::onExecute() {
    // Holds the step until this method returns: both callbacks below may come at once, and Finish
    // could otherwise let go of the last reference in the middle of the method.
    Ref<ProcessInitializationGameSystem> self(this);
    SceneManager::GetInstance()->Init();
    // Before the catalogues: the world layouts build their face templates from these tables as they load.
    ChunkConstants::Init();
    CrossProductController::Init();
    ImageProcessor::Init();
    VideoPlayerController::Init();
    // Set to the full count before either service starts. If notifications answer inside Init, the
    // count goes from 2 to 1 and the step still waits for the ads; counting up service by service
    // would finish it too early.
    mWaiting = 2;
    LocalNotificationController::Init(Bind(this, &ProcessInitializationGameSystem::onNotificationsReady));
    GameAdsController::Initialize(Bind(this, &ProcessInitializationGameSystem::onAdsReady));
}

// The two answers may come in either order, and the later one finishes the step. Each service must
// answer exactly once, as a second answer from one would be counted as the other's.
void ProcessInitializationGameSystem::onAdsReady() {
    if (--mWaiting == 0) {
        Finish();
    }
}

void ProcessInitializationGameSystem::onNotificationsReady() {
    if (--mWaiting == 0) {
        Finish();
    }
}

ProcessGetCatalogs::ProcessGetCatalogs() : BaseEnqueableProcess(LOADING_ID) {}

void ProcessGetCatalogs::onExecute() {
    fetch();
}

void ProcessGetCatalogs::fetch() {
    // This is also the retry callback of the maintenance screen, so the step may have been
    // disposed since the last attempt.
    if (mDisposed) {
        return;
    }
    ServiceManager::pCatalogService->GetAllCatalogs(Bind(this, &ProcessGetCatalogs::onAnswered));
}

// The callback carries no result, so success is read from the ResourceManager instead. On failure
// control goes round from here to the maintenance screen, to fetch and back, with no limit on the
// number of attempts.
void ProcessGetCatalogs::onAnswered() {
    if (mDisposed) {
        return;
    }
    // The bundle always carries the resource manifest; without it the download or its reading failed.
    if (!ResourceManager::GetInstance()->dataInitialized()) {
        LogWarn("start-up: the catalogues did not arrive; retrying behind the maintenance screen");
        UnderMaintenanceScreen::ShowForRetry(Bind(this, &ProcessGetCatalogs::fetch));
        return;
    }
    // Also runs when the first attempt succeeds and this step has shown no screen.
    UnderMaintenanceScreen::Hide();
    Finish();
}

ProcessContentEraser::ProcessContentEraser() : BaseEnqueableProcess("ProcessContentEraser") {}

// Paths with "autosave" or "recovery" anywhere in them, folder names included, are kept whatever
// their tag. For the rest a missing ETag decides: "worlds/12" without one is erased,
// "worlds/12.autosave" is not. The tags must be known before this is asked, since without them
// every other path would count as erasable.
bool ProcessContentEraser::IsErasable(const std::string& contentPath) {
    if (contentPath.find("autosave") != std::string::npos || contentPath.find("recovery") != std::string::npos) {
        return false;
    }
    return !ContentStorage::HasETag(contentPath);
}

void ProcessContentEraser::onExecute() {
    if (OSConfig::IsWeb() || !ApplicationStateHandler::StoragePermissionGranted()) {
        Finish();
        return;
    }
    const Ref<PrivateFiles> files = PrivateFiles::Application();
    const std::string folder(LocalContentStorage::LOCAL_FOLDER);
    // Folders still to be listed, relative to the local folder and ending in a slash; the empty
    // text is the local folder itself. Listing "a/" with an entry "b" gives "a/b", and if that is
    // a folder, "a/b/" is added.
    std::vector<std::string> pending = {""};
    int32_t erased = 0;
    while (!pending.empty()) {
        // Taken as a copy, because pop_back would leave a reference dangling.
        const std::string relative = pending.back();
        pending.pop_back();
        for (const std::string& name : files->List(folder + relative)) {
            const std::string path = relative + name;
            const std::optional<std::filesystem::path> full = files->Resolve(folder + path);
            std::error_code failure;
            // The error_code form does not throw: an entry whose type cannot be read gives false
            // and goes on to the file test.
            if (full && std::filesystem::is_directory(*full, failure)) {
                pending.push_back(path + "/");
            } else if (IsErasable(path)) {
                // The test above takes the path relative to the local folder, while Erase needs
                // the folder in front of it.
                StorageActionHandler::Erase(folder + path);
                ++erased;
            }
        }
    }
    if (erased > 0) {
        LogInfo("start-up: erasing {} local copies that the server no longer lists", erased);
    }
    Finish();
}

ProcessCursorLoading::ProcessCursorLoading(std::string resourceId, std::string cursorName)
    : BaseEnqueableProcess("ProcessCursorLoading"), mResourceId(std::move(resourceId)),
      mCursorName(std::move(cursorName)) {}

bool ProcessCursorLoading::IsAvailable() {
    return MouseCursorHelper::isAvailable();
}

void ProcessCursorLoading::onExecute() {
    if (!ResourceManager::GetInstance()->GetResource(mResourceId)) {
        MouseCursorHelper::addCursorFromResource(mResourceId, mCursorName);
        Finish();
        return;
    }
    // Kept in a field while the load runs. Both callbacks clear it before they finish the step, so
    // the step does not hold on to a loader it no longer needs.
    mLoader = New<MultipleResourcesLoader>();
    mLoader->AddId(mResourceId);
    mLoader->Load(Bind(this, &ProcessCursorLoading::onLoaded), Bind(this, &ProcessCursorLoading::onFailed));
}

void ProcessCursorLoading::onLoaded() {
    MouseCursorHelper::addCursorFromResource(mResourceId, mCursorName);
    mLoader = nullptr;
    Finish();
}

void ProcessCursorLoading::onFailed() {
    // The system's cursor stays; start-up does not wait for a picture.
    LogWarn("start-up: the cursor picture {} did not load", mResourceId);
    mLoader = nullptr;
    Finish();
}

ProcessLocaleLoadingWithRetry::ProcessLocaleLoadingWithRetry()
    : BaseEnqueableProcess(ProcessLocaleLoadingSplitted::LOADING_ID) {}

void ProcessLocaleLoadingWithRetry::onExecute() {
    load();
}

// Each attempt gets its own queue and its own inner step, so a retry does not restart a queue that
// has already run.
void ProcessLocaleLoadingWithRetry::load() {
    if (mDisposed) {
        return;
    }
    mInner = New<ProcessQueue>();
    mInner->Register(New<ProcessLocaleLoadingSplitted>());
    mInner->Start(Bind(this, &ProcessLocaleLoadingWithRetry::onLoaded));
}

void ProcessLocaleLoadingWithRetry::onLoaded() {
    // Let go before anything else, so a later dispose does not dispose a queue that has already
    // ended.
    mInner = nullptr;
    if (mDisposed) {
        return;
    }
    // The inner queue reports that it ended, not that texts arrived, so the manager is asked
    // whether it has any.
    if (!LocalizationManager::GetInstance()->hasTexts()) {
        LogWarn("start-up: no locale text arrived; retrying behind the maintenance screen");
        UnderMaintenanceScreen::ShowForRetry(Bind(this, &ProcessLocaleLoadingWithRetry::load));
        return;
    }
    UnderMaintenanceScreen::Hide();
    Finish();
}

void ProcessLocaleLoadingWithRetry::dispose() {
    // The local reference keeps the queue alive through its own Dispose, while the cleared field
    // makes a repeated dispose skip it.
    if (Ref<ProcessQueue> inner = mInner) {
        mInner = nullptr;
        inner->Dispose();
    }
    BaseEnqueableProcess::dispose();
}

// A plain call like InitializeContentServices below, not a queued step: there is no Finish to wait
// for, and the caller goes on once it returns.
void StartupServices::RefreshSeasons() {
    SeasonManager::GetInstance()->RefreshSeason();
    WheelSeasonManager::GetInstance()->RefreshSeason();
}

void StartupServices::InitializeContentServices() {
    SnapshotLoader::Initialize();
    UserContentParser::Initialize();
    NativeExceptionsReporter::Init();
}

}  // namespace tl
