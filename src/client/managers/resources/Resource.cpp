/*
 * Carries one asset handle from request to disposal. A request waits for the next frame, then for
 * the dependencies, then for a download spot where the file must come from the server; the file
 * loader's callback hands over raw content, which is built at once or when the GPU context is
 * ready, and then announced to the holders. Resources compete for the shared list of download
 * spots, and one that finds it full retries when the manager's state-changed signal fires. Ends of
 * loads and disposals therefore give up the spot before they dispatch that signal. Callbacks may
 * drop the last reference to a handle, so many methods hold a reference to themselves while they
 * run.
 */
#include "client/managers/resources/Resource.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "client/app/NextFrameNoClosure.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl {
namespace {

constexpr const char* NON_DISPOSABLE_TYPE_PARTICLE_2D = "particle-2d";

bool IsRegionTextureType(const std::string& type) {
    return type == "korvane-texture" || type == "plovette-texture" || type == "shared-texture";
}

// RefreshExternalSource skips these types, so their pExistInStorage keeps its initial true and the
// versioning data cannot mark them as missing.
bool HasNoFileOfItsOwn(const std::string& type) {
    return type == "plovette-texture-atlas" || type == "bitmap-font";
}

// The GPU-context handler; none in programs that never set up the application state, where work runs at once.
Context3DHandler* ContextHandler() {
    return ApplicationStateHandler::context.get();
}

/// Names the resource whose content is being built or announced for as long as it is, even when an exception ends
/// it.
class ResourceInProcess final {
public:
    explicit ResourceInProcess(const Ref<Resource>& resource) {
        Resource::RESOURCE_IN_PROCESS = Weak<Resource>(resource);
    }
    ~ResourceInProcess() { Resource::RESOURCE_IN_PROCESS = Weak<Resource>(); }
    ResourceInProcess(const ResourceInProcess&) = delete;
    ResourceInProcess& operator=(const ResourceInProcess&) = delete;
};

/// The one lasting copy of a content root that addresses are made from: a run has a few of them.
const std::string* SharedRoot(std::string root) {
    // A deque does not move its elements when it grows at the end, so the pointers that resources
    // keep stay valid. The container is never freed, which lets those pointers outlive every
    // handle.
    static auto* roots = new std::deque<std::string>();
    for (const std::string& known : *roots) {
        if (known == root) {
            return &known;
        }
    }
    return &roots->emplace_back(std::move(root));
}

}  // namespace

bool Resource::IsNonDisposableType(const std::string& type) {
    return type == NON_DISPOSABLE_TYPE_PARTICLE_2D;
}

// The non-disposable test reads pType, not the type argument, which has been moved from by then;
// this relies on pType being declared before pNonDisposable. A repeating texture is not treated as
// an atlas region, even if it was listed as one.
Resource::Resource(std::string id, std::string type, std::optional<std::string> path,
                   std::vector<std::string> dependenciesRaw, bool alwaysLoaded, bool textureRepeat, bool inSpritesheet,
                   bool isPot)
    : pId(std::move(id)), pType(std::move(type)), pReferencePath(path), pDependenciesRaw(std::move(dependenciesRaw)),
      pInSpritesheet(inSpritesheet && !textureRepeat), pIsPot(isPot), pNonDisposable(IsNonDisposableType(pType)),
      mAlwaysLoaded(alwaysLoaded), mTextureRepeat(textureRepeat) {
    if (path) {
        const size_t dot = path->rfind('.');
        const size_t slash = path->rfind('/');
        if (dot != std::string::npos) {
            pFileExtension = path->substr(dot);
        }
        // For "assets/ui/icon.png" the last slash is at 9 and the last dot at 14, so the name
        // starts at 10, is 4 long and reads "icon". A dot that stands before nameStart belongs to
        // a folder and does not cut the name.
        const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        const size_t nameEnd = dot == std::string::npos || dot < nameStart ? path->size() : dot;
        pFileName = path->substr(nameStart, nameEnd - nameStart);
    }
}

void Resource::OnConstructed() {
    RefreshExternalSource();
}

void Resource::RefreshExternalSource() {
    // Atlas regions and entries without a real path have nothing to look up; the text "null"
    // counts as no path. They keep their initial state: listed, and no download needed.
    if (pInSpritesheet || HasNoFileOfItsOwn(pType) || !pReferencePath || *pReferencePath == "null") {
        return;
    }
    if (!ContentStorage::storage()) {
        // The roots stay as they were, and a later refresh has to set this true before
        // StartLoading will accept the resource.
        pExistInStorage = false;  // no versioning data yet: nothing is listed
        return;
    }
    const std::string& path = *pReferencePath;
    pExistInStorage = ContentStorage::HasETag(path);
    mETag = pExistInStorage ? ContentStorage::GetETag(path) : std::string();
    mServerRoot = SharedRoot(ContentStorage::GetActiveServerContentURL());
    mLocalRoot = SharedRoot(ContentStorage::GetLocalContentURL());
    mWillUpdateFromExternalSource = !ContentStorage::IsContentUpdated(path);
}

std::optional<std::string> Resource::pExternalPath() const {
    if (!mServerRoot) {
        return pReferencePath;
    }
    // A root "content/", a path "a/b.png" and an etag "42" give "content/a/b.png?v=42". A new etag
    // thus changes the address of an unchanged path.
    return *mServerRoot + pReferencePath.value_or("") + "?v=" + mETag;
}

std::optional<std::string> Resource::pLocalStoragePath() const {
    if (!mLocalRoot) {
        return pReferencePath;
    }
    return *mLocalRoot + pReferencePath.value_or("");
}

// Adds a holder without starting a load. Null and repeated listeners are refused, so a holder
// stands in the list once and a single Unsuscribe lets it go fully.
bool Resource::Suscribe(const Ref<IResourceListener>& listener) {
    if (!listener ||
        std::find(mPointeeObjectsList.begin(), mPointeeObjectsList.end(), listener) != mPointeeObjectsList.end()) {
        return false;
    }
    mPointeeObjectsList.push_back(listener);
    // A holder keeps the resource: a disposal that waits for the GPU context would take the content from under it,
    // or stop the load that it waits for, and it would never hear.
    CancelWaitingDisposal();
    return true;
}

bool Resource::Unsuscribe(const Ref<IResourceListener>& listener) {
    auto found = std::find(mPointeeObjectsList.begin(), mPointeeObjectsList.end(), listener);
    if (!listener || found == mPointeeObjectsList.end()) {
        return false;
    }
    mPointeeObjectsList.erase(found);
    return true;
}

// A loaded resource answers the listener inside this call, before it returns; otherwise the news
// comes later through NotifyLoaded or NotifyError. A resource already loading needs no new
// schedule, since its new holder is in the list by then.
void Resource::LoadAndPointee(const Ref<IResourceListener>& listener) {
    Ref<Resource> self(this);
    // Suscribe cancels a waiting disposal too, but not for a null or repeated listener, which it
    // turns away first. Such a request must keep the resource as well.
    CancelWaitingDisposal();
    Suscribe(listener);
    if (mLoaded) {
        if (listener) {
            listener->onResourceLoaded(self);
        }
        return;
    }
    if (!mLoading) {
        ScheduleNextFrame();
    }
}

void Resource::Unload(const Ref<IResourceListener>& listener) {
    // A listener that was not a holder changes nothing here, so a stray or repeated call cannot
    // dispose of a resource.
    if (Unsuscribe(listener) && mPointeeObjectsList.empty()) {
        Dispose();
    }
}

void Resource::ScheduleNextFrame() {
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void Resource::CancelWaitingDisposal() {
    if (!mWillBeDestroyed) {
        return;
    }
    mWillBeDestroyed = false;
    // The registration with the context handler serves both a waiting disposal and raw content
    // that waits to be built. With raw content pending it has to stay, or the build would never be
    // called.
    if (!mHasRawContent && ContextHandler()) {
        ContextHandler()->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
}

void Resource::onNextFrame() {
    // The content may have been set from outside between the request and this frame; then there is
    // nothing left to load.
    if (!mLoaded) {
        mLoading = true;
        CheckDependenciesAndStartLoading();
    }
}

// Runs on the first frame of a load, again once all dependencies are in, and again at each state
// change while the resource waits for a download spot. Repeated runs are harmless to the holder
// lists, because Suscribe ignores a listener it already has.
void Resource::CheckDependenciesAndStartLoading() {
    Ref<Resource> self(this);
    // The unready dependencies are gathered first because LoadAndPointee may call back into this
    // resource at once, and the callbacks must not disturb a walk over mDependencies.
    std::vector<Ref<Resource>> waiting;
    if (mDependencies) {
        for (const Ref<Resource>& dependency : *mDependencies) {
            if (dependency->IsFullyLoaded()) {
                dependency->Suscribe(self);
            } else {
                waiting.push_back(dependency);
            }
        }
    }
    if (waiting.empty()) {
        StartLoading();
        return;
    }
    for (const Ref<Resource>& dependency : waiting) {
        dependency->LoadAndPointee(self);
    }
}

void Resource::onResourceLoaded(const Ref<Resource>&) {
    CancelWaitingDisposal();
    if (mLoaded) {
        // A dependency of a loaded resource was read again (a picture after a lost context): this resource was not
        // fully loaded meanwhile, and a resource that needs it may have started waiting then, for this resource's
        // news, not the dependency's. Such waiting resources (loading, with no file of their own under way) hear it
        // again; other holders already have the content they built from.
        if (IsFullyLoaded()) {
            Ref<Resource> self(this);
            for (size_t index = mPointeeObjectsList.size(); index-- > 0;) {
                Ref<Resource> waiting =
                    index < mPointeeObjectsList.size() ? As<Resource>(mPointeeObjectsList[index]) : nullptr;
                if (waiting && waiting->mLoading && !waiting->mFileLoader && !waiting->mHasRawContent) {
                    waiting->onResourceLoaded(self);
                }
            }
        }
        return;
    }
    // News that arrives when no load is under way, for instance after a disposal, must not start
    // one.
    if (!mLoading || !mDependencies) {
        return;
    }
    // Each dependency's arrival tests them all, so the last one continues the load: with three
    // dependencies the first two arrivals find one still missing and the third schedules the next
    // frame.
    const bool allLoaded = std::all_of(mDependencies->begin(), mDependencies->end(),
                                       [](const Ref<Resource>& dependency) { return dependency->IsFullyLoaded(); });
    if (allLoaded) {
        ScheduleNextFrame();
    }
}

void Resource::onResourceError(const Ref<Resource>& dependency) {
    // Failure climbs the dependency chain: OnLoaderError tells this resource's own holders, and
    // those that depend on it fail in turn. Errors from resources outside the list are ignored.
    if (mDependencies && std::find(mDependencies->begin(), mDependencies->end(), dependency) != mDependencies->end()) {
        LogWarn("resource \"{}\": its dependency \"{}\" failed", pId, dependency->pId);
        OnLoaderError();
    }
}

void Resource::StartLoading() {
    if (pInSpritesheet) {
        return;  // its atlas sets the content
    }
    if (!pExistInStorage) {
        LogWarn("resource \"{}\": \"{}\" is not listed in the versioning data", pId, pReferencePath.value_or(""));
        OnLoaderError();
        return;
    }
    const bool mustDownload = mWillUpdateFromExternalSource;
    // On a retry the resource may still hold its spot, and its own entry must not count against
    // it. With both spots taken by others a download waits, while a read of the local copy goes
    // ahead regardless of the limit.
    const bool holdsSpot =
        std::find(CURRENT_DOWNLOAD_SPOTS.begin(), CURRENT_DOWNLOAD_SPOTS.end(), this) != CURRENT_DOWNLOAD_SPOTS.end();
    if (mustDownload && !holdsSpot && static_cast<int32_t>(CURRENT_DOWNLOAD_SPOTS.size()) >= MAX_DOWNLOAD_SPOTS) {
        WaitForStateChange();
        return;
    }
    StopWaitingForStateChange();
    if (mustDownload) {
        TakeDownloadSpot();
    }
    if (mFileLoader) {
        mFileLoader->Stop();
    }
    mFileLoader = New<GenericFileLoader>(pId, pReferencePath.value_or(""), pLocalStoragePath().value_or(""),
                                         pExternalPath().value_or(""), pType, pFileExtension.value_or(""),
                                         pInSpritesheet, mustDownload, Bind(this, &Resource::OnLoaderCompleted),
                                         Bind(this, &Resource::OnFileLoaderFailed));
    // Remembered apart from the loader for the error report, which marks a failed local read with
    // " (local)".
    mFileLoaderWasExternal = mFileLoader->IsLoadingExternalSource();
    if (!mFileLoader->hasLoader()) {
        LogWarn("resource \"{}\": no loader for type \"{}\" and \"{}\"", pId, pType, pFileExtension.value_or(""));
        OnLoaderError();
        return;
    }
    // A callback that comes during Start may clear mFileLoader, so this reference keeps the loader
    // alive until Start has returned.
    Ref<GenericFileLoader> loader = mFileLoader;
    loader->Start();
}

void Resource::OnLoaderCompleted(const std::string&, const Value& content) {
    Ref<Resource> self(this);
    StopWaitingForStateChange();
    LeaveDownloadSpot();
    Value raw = content;
    // After a download the versioning state is read again, so that the next load decides afresh
    // between the local copy and the server. A "byte-array" needs no decoding, because the
    // downloaded bytes are its content.
    if (mFileLoader && mFileLoader->IsLoadingExternalSource()) {
        RefreshExternalSource();
        mFileLoader->Stop();
        mFileLoader = nullptr;
        if (pType != "byte-array") {
            // The bytes just downloaded are the file: they are used as they are, so a copy that could not be
            // written never sends the resource back to the server for ever.
            Result<Value> decoded = GenericFileLoader::DecodeDownloaded(
                pType, pFileExtension.value_or(""), content.asBytes(), pReferencePath.value_or(pFileName));
            if (!decoded) {
                LogWarn("resource \"{}\": {}", pId, decoded.error());
                OnLoaderError();
                return;
            }
            raw = std::move(decoded.value());
        }
    }
    mRawContent = std::move(raw);
    // Tells OnContext3DReady that there is something to build, and tells CancelWaitingDisposal to
    // leave the context registration alone.
    mHasRawContent = true;
    mWillBeDestroyed = false;
    Context3DHandler* context = ContextHandler();
    if (ShouldWaitForConstruction() && context) {
        mWaitingForContext = true;
        context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    } else {
        RunProcessing();
    }
}

// One callback serves two waits. A pending disposal goes first and drops the raw content as well,
// so nothing is built for a resource that is about to be freed.
void Resource::OnContext3DReady() {
    mWaitingForContext = false;
    if (mWillBeDestroyed) {
        OnContextReadyForDispose();
        return;
    }
    if (mHasRawContent) {
        RunProcessing();
    }
}

void Resource::RunProcessing() {
    Ref<Resource> self(this);
    // Taking the raw content out and clearing its flag first means that another context callback
    // during the build finds nothing to process a second time.
    Value raw = std::exchange(mRawContent, Value());
    mHasRawContent = false;
    // Only the building of the content is this resource's failure: the holders hear of content built meanwhile
    // once it is done, so that a holder's own exception goes on to the caller instead of failing the resource.
    std::optional<std::string> failure;
    {
        const ResourceInProcess inProcess(self);
        mProcessing = true;
        try {
            ProcessRawContent(raw);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        mProcessing = false;
    }
    // With neither a failure nor content built, the subclass will finish later through
    // OnContentProcessed, which then announces by itself, or it has already reported through
    // OnContentFailed.
    const bool built = std::exchange(mBuiltWhileProcessing, false);
    if (failure) {
        OnContentFailed(*failure);
    } else if (built) {
        const ResourceInProcess inProcess(self);
        AnnounceContent();
    }
}

void Resource::ProcessRawContent(const Value& raw) {
    OnContentProcessed(raw);
}

void Resource::OnContentProcessed(Value content) {
    Ref<Resource> self(this);
    mContent = std::move(content);
    mRawContent = Value();
    // Null content counts as a failure, so a loaded resource does not reach its holders
    // empty-handed from a build.
    if (mContent.isNull()) {
        OnContentFailed("no content could be built");
        return;
    }
    mLoaded = true;
    mLoading = false;
    ++mContentRevision;
    if (mProcessing) {
        mBuiltWhileProcessing = true;  // announced once the processing has returned
        return;
    }
    AnnounceContent();
}

void Resource::AnnounceContent() {
    Ref<Resource> self(this);
    // A holder's exception is kept until the loader has been let go and the state change
    // dispatched; otherwise one faulty holder would leave resources that wait for a spot without
    // their signal.
    std::exception_ptr holderFailure;
    try {
        NotifyLoaded();
    } catch (...) {
        holderFailure = std::current_exception();
    }
    if (Ref<GenericFileLoader> loader = std::exchange(mFileLoader, nullptr)) {
        loader->Unload();
    }
    DispatchStateChanged();
    if (holderFailure) {
        std::rethrow_exception(holderFailure);
    }
}

void Resource::OnFileLoaderFailed() {
    LogWarn("resource \"{}\": {} could not be loaded from {}", pId, pReferencePath.value_or("its file"),
            mFileLoader ? mFileLoader->source() : std::string("its loader"));
    OnLoaderError();
}

void Resource::OnContentFailed(const std::string& reason) {
    LogWarn("resource \"{}\" ({}): {}", pId, pReferencePath.value_or("no file"), reason);
    OnLoaderError();
}

void Resource::OnLoaderError() {
    Ref<Resource> self(this);
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    // While offline the resource stays in its loading state and its holders hear nothing. When the
    // network returns, OnNetworkChanged comes back here and the error is delivered then; the load
    // itself is not tried again.
    if (network && !network->available) {
        // Held back until the network is back, so that an offline spell does not fail everything it touched.
        if (!mWaitingForNetwork) {
            mWaitingForNetwork = true;
            network->connection_changed->add(Bind(this, &Resource::OnNetworkChanged));
        }
        return;
    }
    mLoading = false;
    mLoaded = false;
    ++mContentRevision;
    // One report per run is sent, for the first error that has a file loader behind it; Reset of
    // the manager arms it again.
    if (mFileLoader && LOG_ERROR) {
        LOG_ERROR = false;
        ClientLogData::LogExternally("[ResourceError] " + pId + " - " + pExternalPath().value_or("") +
                                     (mFileLoaderWasExternal ? "" : " (local)"));
    }
    NotifyError();
    StopWaitingForStateChange();
    // The spot has to be free before the signal goes out, because the waiting resources count the
    // spots again while it is dispatched.
    LeaveDownloadSpot();
    DispatchStateChanged();
}

void Resource::OnNetworkChanged(bool available) {
    if (!available) {
        return;
    }
    mWaitingForNetwork = false;
    if (const Ref<NetworkConnection>& network = ApplicationStateHandler::network) {
        network->connection_changed->remove(Bind(this, &Resource::OnNetworkChanged));
    }
    OnLoaderError();
}

void Resource::Dispose() {
    if (mAlwaysLoaded || pNonDisposable || !mPointeeObjectsList.empty()) {
        return;
    }
    // Set before registering, since the handler may call OnContext3DReady within the registration,
    // and that method tells disposal from building by this flag.
    mWillBeDestroyed = true;
    Context3DHandler* context = ContextHandler();
    if (ShouldWaitForConstruction() && context) {
        context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    } else {
        OnContextReadyForDispose();
    }
}

void Resource::OnContextReadyForDispose() {
    // Needed because clearing the holders and unloading the dependencies both drop references, and
    // the last one to this resource may be among them.
    Ref<Resource> self(this);
    mWillBeDestroyed = false;
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    StopWaitingForStateChange();
    LeaveDownloadSpot();
    mPointeeObjectsList.clear();
    if (Ref<GenericFileLoader> loader = std::exchange(mFileLoader, nullptr)) {
        loader->Stop();
    }
    if (mDependencies) {
        // Walks a copy, since unloading a dependency may dispose of it and dispatch the state
        // change, whose listeners could alter mDependencies.
        for (const Ref<Resource>& dependency : std::vector<Ref<Resource>>(*mDependencies)) {
            dependency->Unload(self);
        }
    }
    if (!mContent.isNull()) {
        // The subclass frees its content while mContent still holds it; clearing the value first
        // would leave it nothing to work on.
        DisposeContent();
        mContent = Value();
    }
    mRawContent = Value();
    mHasRawContent = false;
    mLoaded = false;
    mLoading = false;
    ++mContentRevision;
    DispatchStateChanged();
}

// Unlike a disposal, this ignores the holders and the always-loaded mark and sends no signal. A
// dependency lists its dependents as holders while they list it as a dependency, so both lists
// must be emptied for the references in the circle to let go.
void Resource::Forget() {
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
    StopWaitingForStateChange();
    LeaveDownloadSpot();
    mPointeeObjectsList.clear();
    mDependencies.reset();
    if (Ref<GenericFileLoader> loader = std::exchange(mFileLoader, nullptr)) {
        loader->Stop();
    }
    if (!mContent.isNull()) {
        DisposeContent();
    }
    mContent = Value();
    mRawContent = Value();
    mHasRawContent = false;
    mLoaded = false;
    mLoading = false;
    ++mContentRevision;
}

void Resource::setContent(Value value) {
    Ref<Resource> self(this);
    mContent = std::move(value);
    mLoaded = true;
    mLoading = false;
    // Content set from outside has no load that could bring it back, so Dispose is made to refuse
    // this resource from now on.
    mAlwaysLoaded = true;
    ++mContentRevision;
    NotifyLoaded();
}

Value Resource::content() const {
    if (mContent.isText() && mContent.asText().empty()) {
        return Value();
    }
    return mContent;
}

void Resource::Reload() {
    if (mLoaded && !mLoading) {
        // The old content stays in mContent and can still be read until the new one replaces it.
        // The null listener adds no holder; the existing ones are told again when the load ends.
        mLoaded = false;
        ++mContentRevision;
        LoadAndPointee(nullptr);
    }
}

bool Resource::IsFullyLoaded() const {
    if (!mLoaded) {
        return false;
    }
    if (!mDependencies) {
        return true;
    }
    return std::all_of(mDependencies->begin(), mDependencies->end(),
                       [](const Ref<Resource>& dependency) { return dependency->IsFullyLoaded(); });
}

bool Resource::AvoidLoadingBySpritesheet() const {
    return pInSpritesheet && IsRegionTextureType(pType);
}

void Resource::SetDependencies(std::vector<Ref<Resource>> dependencies) {
    mDependencies = std::move(dependencies);
}

void Resource::AppendDependency(const std::string& id) {
    AppendDependencies({id});
}

void Resource::AppendDependencies(const std::vector<std::string>& ids) {
    if (!mDependencies) {
        mDependencies.emplace();
    }
    bool appended = false;
    // Ids that resolve to nothing and dependencies already listed are skipped. If nothing new was
    // added, a loaded resource stays loaded; otherwise the next request loads the newcomers before
    // building again.
    for (const std::string& id : ids) {
        Ref<Resource> dependency = ResourceManager::GetInstance()->GetResource(id);
        if (dependency && std::find(mDependencies->begin(), mDependencies->end(), dependency) == mDependencies->end()) {
            mDependencies->push_back(dependency);
            appended = true;
        }
    }
    if (appended) {
        mLoaded = false;
        mLoading = false;
        ++mContentRevision;
    }
}

void Resource::UnloadDependencies() {
    if (!mDependencies) {
        return;
    }
    Ref<Resource> self(this);
    for (const Ref<Resource>& dependency : std::vector<Ref<Resource>>(*mDependencies)) {
        dependency->Unload(self);
    }
}

void Resource::TakeDownloadSpot() {
    if (std::find(CURRENT_DOWNLOAD_SPOTS.begin(), CURRENT_DOWNLOAD_SPOTS.end(), this) == CURRENT_DOWNLOAD_SPOTS.end()) {
        CURRENT_DOWNLOAD_SPOTS.push_back(Ref<Resource>(this));
    }
}

void Resource::LeaveDownloadSpot() {
    std::erase(CURRENT_DOWNLOAD_SPOTS, Ref<Resource>(this));
}

void Resource::WaitForStateChange() {
    if (!mWaitingForStateChange) {
        mWaitingForStateChange = true;
        ResourceManager::GetInstance()->pResourceStateChanged->add(
            Bind(this, &Resource::CheckDependenciesAndStartLoading));
    }
}

void Resource::StopWaitingForStateChange() {
    if (mWaitingForStateChange) {
        mWaitingForStateChange = false;
        ResourceManager::GetInstance()->pResourceStateChanged->remove(
            Bind(this, &Resource::CheckDependenciesAndStartLoading));
    }
}

// Wakes the resources that wait for a download spot. The local reference keeps the signal alive
// while its listeners run.
void Resource::DispatchStateChanged() {
    const Ref<CustomSignal<>> signal = ResourceManager::GetInstance()->pResourceStateChanged;
    if (signal->count() > 0) {
        signal->dispatch();
    }
}

void Resource::NotifyLoaded() {
    Ref<Resource> self(this);
    // Every holder hears it even when one fails: the first holder's exception goes on once all have.
    std::exception_ptr firstFailure;
    // Walks from the end so that a holder may leave during its own call: with three holders, the
    // one at index 2 leaving does not shift index 1. The inner check covers a call that removes
    // several. Holders that join meanwhile go to the end and are not visited; LoadAndPointee has
    // already answered them.
    for (size_t index = mPointeeObjectsList.size(); index-- > 0;) {
        if (index < mPointeeObjectsList.size()) {
            Ref<IResourceListener> listener = mPointeeObjectsList[index];
            try {
                listener->onResourceLoaded(self);
            } catch (...) {
                if (!firstFailure) {
                    firstFailure = std::current_exception();
                }
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

void Resource::NotifyError() {
    Ref<Resource> self(this);
    for (size_t index = mPointeeObjectsList.size(); index-- > 0;) {
        if (index < mPointeeObjectsList.size()) {
            Ref<IResourceListener> listener = mPointeeObjectsList[index];
            listener->onResourceError(self);
        }
    }
}

}  // namespace tl
