#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "client/app/INextFrameListener.h"
#include "client/app/state/Context3DHandler.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class GenericFileLoader;

/// A shared, reference-counted handle on one asset, by resource id and type string: it loads on the next frame
/// after a request (dependencies first, at most two downloads at a time), turns the file's content into the
/// usable content (GPU-bound kinds only while the GPU context is ready), tells its holders, and frees the content
/// when the last holder leaves. Typed subclasses build the content.
class Resource : public IResourceListener, public INextFrameListener, public IContext3DListener {
public:
    static constexpr int32_t MAX_DOWNLOAD_SPOTS = 2;
    /// The resources downloading now.
    static inline std::vector<Ref<Resource>> CURRENT_DOWNLOAD_SPOTS;
    /// Cleared by the first load error of the run that is reported.
    static inline bool LOG_ERROR = true;
    /// The resource whose raw content is being processed at this moment.
    static inline Weak<Resource> RESOURCE_IN_PROCESS;
    static inline std::string FILE_EXTENSION_ATF = ".atf";
    static bool IsNonDisposableType(const std::string& type);

    Resource(std::string id, std::string type, std::optional<std::string> path,
             std::vector<std::string> dependenciesRaw, bool alwaysLoaded, bool textureRepeat = false,
             bool inSpritesheet = false, bool isPot = false);
    void OnConstructed() override;

    /// Recomputes the listing, the addresses and whether the file must be downloaded.
    void RefreshExternalSource();
    void LoadAndPointee(const Ref<IResourceListener>& listener);
    void Unload(const Ref<IResourceListener>& listener);
    bool Suscribe(const Ref<IResourceListener>& listener);
    bool Unsuscribe(const Ref<IResourceListener>& listener);
    int32_t pointerCount() const { return static_cast<int32_t>(mPointeeObjectsList.size()); }

    void SetDependencies(std::vector<Ref<Resource>> dependencies);
    void AppendDependency(const std::string& id);
    void AppendDependencies(const std::vector<std::string>& ids);
    const std::optional<std::vector<Ref<Resource>>>& dependencies() const { return mDependencies; }
    bool IsFullyLoaded() const;
    /// An atlas region of a texture type: loaders of many resources skip it.
    bool AvoidLoadingBySpritesheet() const;

    /// The usable content; null when there is none or it is an empty text.
    virtual Value content() const;
    /// Sets the content from outside (atlases fill their regions): loaded, always-loaded, holders told.
    void setContent(Value value);
    bool isLoading() const { return mLoading; }
    bool isLoaded() const { return mLoaded; }
    /// Rises whenever the content or the loaded state changes, so that a holder can keep what it took from them.
    uint64_t contentRevision() const { return mContentRevision; }
    bool alwaysLoaded() const { return mAlwaysLoaded; }
    void setAlwaysLoaded(bool value) { mAlwaysLoaded = value; }
    bool willUpdateFromExternalSource() const { return mWillUpdateFromExternalSource; }
    bool textureRepeat() const { return mTextureRepeat; }

    /// Loads the file again into the existing content.
    void Reload();
    /// Frees the content when nobody holds the resource; always-loaded and non-disposable ones stay.
    void Dispose();
    /// Drops holders, dependencies, loader and content without telling anyone: the registry starts from nothing.
    void Forget();

    void onResourceLoaded(const Ref<Resource>& dependency) override;
    void onResourceError(const Ref<Resource>& dependency) override;
    void onNextFrame() override;
    void OnContext3DReady() override;

    /// The download address: the active content server's address, the path, "?v=" and the path's etag, as they were
    /// when the addresses were last refreshed; the path itself until the versioning data was first there.
    std::optional<std::string> pExternalPath() const;
    /// The path of the local copy: the local content root and the path; the path itself until then.
    std::optional<std::string> pLocalStoragePath() const;

    std::string pId;
    std::string pType;
    std::optional<std::string> pReferencePath;
    std::optional<std::string> pFileExtension;
    std::string pFileName;
    std::vector<std::string> pDependenciesRaw;
    bool pInSpritesheet = false;
    bool pIsPot = false;
    bool pNonDisposable = false;
    bool pExistInStorage = true;

protected:
    /// GPU-bound kinds answer true: their processing waits for the GPU context.
    virtual bool ShouldWaitForConstruction() const { return false; }
    virtual void StartLoading();
    /// Builds the content from the loader's output and ends in `OnContentProcessed`, at once or later; a
    /// failure (an exception or `OnContentFailed`) reaches the holders as an error.
    virtual void ProcessRawContent(const Value& raw);
    virtual void DisposeContent() {}

    void OnContentProcessed(Value content);
    /// A kind that cannot build its content reports it: the holders hear an error, nothing waits for ever.
    void OnContentFailed(const std::string& reason);
    void OnLoaderCompleted(const std::string& url, const Value& content);
    void UnloadDependencies();

    Value mContent;
    Value mRawContent;

private:
    void CheckDependenciesAndStartLoading();
    /// The file loader's failure: says which file could not be had from where, then fails as any error does.
    void OnFileLoaderFailed();
    void OnLoaderError();
    void OnNetworkChanged(bool available);
    void OnContextReadyForDispose();
    void CancelWaitingDisposal();
    void ScheduleNextFrame();
    void LeaveDownloadSpot();
    void TakeDownloadSpot();
    void WaitForStateChange();
    void StopWaitingForStateChange();
    void DispatchStateChanged();
    void NotifyLoaded();
    void NotifyError();
    void RunProcessing();
    /// Tells the holders of content just built, lets the file loader go and says the registry's state changed.
    void AnnounceContent();

    bool mAlwaysLoaded = false;
    bool mTextureRepeat = false;
    std::optional<std::vector<Ref<Resource>>> mDependencies;
    bool mLoading = false;
    bool mLoaded = false;
    uint64_t mContentRevision = 0;
    Ref<GenericFileLoader> mFileLoader;
    bool mFileLoaderWasExternal = false;
    bool mWillUpdateFromExternalSource = false;
    bool mWillBeDestroyed = false;
    bool mWaitingForContext = false;
    bool mWaitingForStateChange = false;
    bool mWaitingForNetwork = false;
    bool mHasRawContent = false;
    /// Inside `ProcessRawContent`; content built then is announced once it returns.
    bool mProcessing = false;
    bool mBuiltWhileProcessing = false;
    std::vector<Ref<IResourceListener>> mPointeeObjectsList;
    // What the addresses were last refreshed with: the two roots, which every resource shares (null before the
    // first refresh), and the path's etag. The addresses are made from them when asked for, since the registry of
    // every resource of the manifest would otherwise hold two long texts for each.
    const std::string* mServerRoot = nullptr;
    const std::string* mLocalRoot = nullptr;
    std::string mETag;
};

}  // namespace tl
