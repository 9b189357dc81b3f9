#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"

namespace tl {

class Bitmap;
class ILoader;
class Texture;
class Value;

/// The textures of one family of snapshot pictures (avatars or creations), one per address, shared by every
/// holder that shows it: an address is downloaded once however many ask, and its texture is freed when its last
/// holder lets it go. An address whose download failed is not tried again until `WillNotFail`.
class SnapshotLoader final : public virtual Object {
public:
    using LoadedCallback = Callback<void(const std::string&, const Ref<Texture>&)>;
    using ErrorCallback = Callback<void(const std::string&)>;

    /// Larger pictures are refused: no snapshot is drawn bigger than a body picture's few hundred pixels.
    static constexpr int32_t MAX_PICTURE_EDGE = 2048;

    static inline Ref<SnapshotLoader> Avatar;
    static inline Ref<SnapshotLoader> Content;

    /// Creates both loaders once the catalogues are in.
    static void Initialize();
    /// Empties both loaders and frees every texture, at exit.
    static void CleanAll();
    /// Only plain and secure web addresses are ever fetched.
    static bool IsFetchableAddress(const std::string& url);

    bool IsCached(const std::string& url) const;
    Ref<Texture> GetCached(const std::string& url) const;
    bool IsLoading(const std::string& url) const;
    bool WillFail(const std::string& url) const;
    void WillNotFail(const std::string& url);

    /// Downloads the address, or joins the download under way, on behalf of the holder. On success the holder
    /// references the texture and `pInstanceLoaded` fires; on failure `pInstanceFailed` fires.
    void LoadFromUrl(const std::string& url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                     const Ref<Object>& holder, bool unused = false);
    /// Forgets the holder's callbacks and its reference for the address.
    void UnloadFromUrl(const std::string& url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                       const Ref<Object>& holder);
    void AddReference(const std::string& url, const Ref<Object>& holder);
    /// Removes the holder's reference, if it has one; the last one frees the texture.
    void RemoveReference(const std::string& url, const Ref<Object>& holder);
    /// Puts a new picture into the texture held for the address.
    void AddOrUpdateCacheFromUrl(const std::string& url, const Ref<Bitmap>& picture);
    /// Moves the entry of an old address, with its holders, to a new address showing the new picture.
    void ReplaceEntries(const std::string& oldUrl, const std::string& newUrl, const Ref<Bitmap>& picture);
    /// Stops every download and frees every texture.
    void Clean();

    /// (url, texture) whenever one of its downloads ends with a texture.
    CustomSignal<std::string, Ref<Texture>>& pInstanceLoaded() { return *mInstanceLoaded; }
    /// (url) whenever one of its downloads fails, so that jobs waiting on another's download end too.
    CustomSignal<std::string>& pInstanceFailed() { return *mInstanceFailed; }
    /// (url) when a download is stopped because its last holder let it go, so that others waiting start their own.
    CustomSignal<std::string>& pInstanceAbandoned() { return *mInstanceAbandoned; }

    int32_t referenceCount(const std::string& url) const;

private:
    struct Waiter {
        Ref<Object> holder;
        LoadedCallback onLoaded;
        ErrorCallback onError;
    };
    struct Entry {
        Ref<Texture> texture;
        std::set<const Object*> holders;  // identities only; holders own themselves
        Ref<ILoader> download;
        std::vector<Waiter> waiters;
    };

    void startDownload(const std::string& url, Entry& entry);
    void onDownloaded(const std::string& url, const Value& content);
    void onDownloadFailed(const std::string& url);
    /// Frees the texture and forgets the entry once nobody holds or awaits it.
    void releaseWhenUnused(const std::string& url);
    static void FreeTexture(const Ref<Texture>& texture);

    std::map<std::string, Entry> mEntries;
    std::set<std::string> mFailing;
    Ref<CustomSignal<std::string, Ref<Texture>>> mInstanceLoaded = New<CustomSignal<std::string, Ref<Texture>>>();
    Ref<CustomSignal<std::string>> mInstanceFailed = New<CustomSignal<std::string>>();
    Ref<CustomSignal<std::string>> mInstanceAbandoned = New<CustomSignal<std::string>>();
};

}  // namespace tl
