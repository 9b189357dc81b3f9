/*
 * Keeps one entry per address with the shared texture, the identities of its holders, the running
 * download and the requests waiting for it. LoadFromUrl answers from the texture, refuses a known
 * failure, or adds a waiter and starts a download if none runs; onDownloaded and onDownloadFailed
 * then answer the waiters and dispatch a signal. releaseWhenUnused drops an entry that has no
 * holder, waiter or download left. Callbacks and listeners may call back into the loader and
 * change the map, so waiters are moved out first and entries are looked up again afterwards.
 */
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr const char* SNAPSHOT_LOADER_LABEL = "snapshot";

// Both edges must lie in 1 to MAX_PICTURE_EDGE: 2048 × 2048 passes, 2049 × 10 does not, and
// neither does a null picture.
bool PictureFitsSnapshotBounds(const Ref<Bitmap>& picture) {
    return picture && picture->width() > 0 && picture->height() > 0 &&
           picture->width() <= SnapshotLoader::MAX_PICTURE_EDGE &&
           picture->height() <= SnapshotLoader::MAX_PICTURE_EDGE;
}

}  // namespace

// A repeated call keeps the existing loaders and what they hold.
void SnapshotLoader::Initialize() {
    if (!Avatar) {
        Avatar = New<SnapshotLoader>();
    }
    if (!Content) {
        Content = New<SnapshotLoader>();
    }
}

void SnapshotLoader::CleanAll() {
    for (const Ref<SnapshotLoader>& loader : {Avatar, Content}) {
        if (loader) {
            loader->Clean();
        }
    }
}

bool SnapshotLoader::IsFetchableAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool SnapshotLoader::IsCached(const std::string& url) const {
    auto entry = mEntries.find(url);
    // An entry exists from the first request on, with a null texture until the download ends, so
    // finding the entry is not enough.
    return entry != mEntries.end() && entry->second.texture;
}

Ref<Texture> SnapshotLoader::GetCached(const std::string& url) const {
    auto entry = mEntries.find(url);
    return entry == mEntries.end() ? nullptr : entry->second.texture;
}

bool SnapshotLoader::IsLoading(const std::string& url) const {
    auto entry = mEntries.find(url);
    return entry != mEntries.end() && entry->second.download;
}

bool SnapshotLoader::WillFail(const std::string& url) const {
    return mFailing.contains(url);
}

void SnapshotLoader::WillNotFail(const std::string& url) {
    mFailing.erase(url);
}

// Counts distinct holders; a waiter is not counted until its texture arrives.
int32_t SnapshotLoader::referenceCount(const std::string& url) const {
    auto entry = mEntries.find(url);
    return entry == mEntries.end() ? 0 : static_cast<int32_t>(entry->second.holders.size());
}

void SnapshotLoader::LoadFromUrl(const std::string& url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                                 const Ref<Object>& holder, bool) {
    Ref<SnapshotLoader> self(this);
    if (IsCached(url)) {
        // The reference is taken before the callback, so the holder may already release it from
        // inside.
        AddReference(url, holder);
        if (onLoaded) {
            onLoaded(url, GetCached(url));
        }
        return;
    }
    if (WillFail(url) || !IsFetchableAddress(url)) {
        // An address that cannot be fetched joins the failures, so WillFail then reports it
        // without another attempt.
        mFailing.insert(url);
        if (onError) {
            onError(url);
        }
        return;
    }
    Entry& entry = mEntries[url];
    // The waiter is stored before the download starts, so a result that arrives inside Start()
    // finds it.
    entry.waiters.push_back({holder, onLoaded, onError});
    if (!entry.download) {
        startDownload(url, entry);
    }
}

void SnapshotLoader::startDownload(const std::string& url, Entry& entry) {
    Ref<SnapshotLoader> self(this);
    entry.download = New<CustomLoader>(SNAPSHOT_LOADER_LABEL, url,
                                       ILoader::LoadedCallback([self, url](const std::string&, const Value& content) {
                                           self->onDownloaded(url, content);
                                       }),
                                       ILoader::ErrorCallback([self, url] { self->onDownloadFailed(url); }));
    // A result that arrives inside Start() clears entry.download and may erase the entry, so the
    // loader is kept alive by a local reference and entry is not touched afterwards.
    Ref<ILoader> download = entry.download;
    download->Start();
}

void SnapshotLoader::onDownloaded(const std::string& url, const Value& content) {
    Ref<SnapshotLoader> self(this);
    Ref<Bitmap> picture = content.asObjectOf<Bitmap>();
    // Content that is no Bitmap comes out null and is refused here too; the address then counts as
    // failed.
    if (!PictureFitsSnapshotBounds(picture)) {
        LogWarn("snapshot: refused a picture outside {} pixels an edge ({})", MAX_PICTURE_EDGE, url);
        onDownloadFailed(url);
        return;
    }
    auto found = mEntries.find(url);
    // The entry may be gone, for instance after Clean(); the picture is then dropped.
    if (found == mEntries.end()) {
        return;
    }
    Entry& entry = found->second;
    entry.download = nullptr;
    entry.texture = Texture::fromBitmapData(picture);
    Ref<Texture> texture = entry.texture;
    std::vector<Waiter> waiters = std::move(entry.waiters);
    // All waiters become holders before any callback runs. With waiters A and B, A may unload
    // inside its callback and B still keeps the texture alive.
    for (const Waiter& waiter : waiters) {
        entry.holders.insert(waiter.holder.get());
    }
    for (const Waiter& waiter : waiters) {
        if (waiter.onLoaded) {
            waiter.onLoaded(url, texture);
        }
    }
    mInstanceLoaded->dispatch(url, texture);
    // Frees the texture at once if the callbacks and listeners left no holder.
    releaseWhenUnused(url);
}

void SnapshotLoader::onDownloadFailed(const std::string& url) {
    Ref<SnapshotLoader> self(this);
    // Marked before the callbacks run, so a retry from inside onError is refused immediately
    // instead of starting another download.
    mFailing.insert(url);
    std::vector<Waiter> waiters;
    if (auto found = mEntries.find(url); found != mEntries.end()) {
        found->second.download = nullptr;
        waiters = std::move(found->second.waiters);
    }
    for (const Waiter& waiter : waiters) {
        if (waiter.onError) {
            waiter.onError(url);
        }
    }
    mInstanceFailed->dispatch(url);
    releaseWhenUnused(url);
}

void SnapshotLoader::UnloadFromUrl(const std::string& url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                                   const Ref<Object>& holder) {
    Ref<SnapshotLoader> self(this);
    auto found = mEntries.find(url);
    if (found == mEntries.end()) {
        return;
    }
    Entry& entry = found->second;
    // All three parts must match, so another request by the same holder with different callbacks
    // stays. The holder's texture reference is a single one and goes in any case.
    std::erase_if(entry.waiters, [&](const Waiter& waiter) {
        return waiter.holder == holder && waiter.onLoaded == onLoaded && waiter.onError == onError;
    });
    entry.holders.erase(holder.get());
    if (entry.waiters.empty() && entry.download) {
        // Nobody waits for it any longer: the download is abandoned, and a later request starts afresh.
        Ref<ILoader> download = std::exchange(entry.download, nullptr);
        download->Stop();
        // The download is cleared and an unheld entry dropped before the signal, so a listener
        // that asks again sees no download under way and starts its own.
        releaseWhenUnused(url);
        mInstanceAbandoned->dispatch(url);
        return;
    }
    releaseWhenUnused(url);
}

void SnapshotLoader::AddReference(const std::string& url, const Ref<Object>& holder) {
    auto found = mEntries.find(url);
    if (found != mEntries.end() && found->second.texture && holder) {
        // Holders form a set: adding the same one twice counts once, and one RemoveReference
        // undoes both. Nothing is recorded before the texture exists.
        found->second.holders.insert(holder.get());
    }
}

void SnapshotLoader::RemoveReference(const std::string& url, const Ref<Object>& holder) {
    auto found = mEntries.find(url);
    if (found == mEntries.end()) {
        return;
    }
    found->second.holders.erase(holder.get());
    releaseWhenUnused(url);
}

void SnapshotLoader::AddOrUpdateCacheFromUrl(const std::string& url, const Ref<Bitmap>& picture) {
    auto found = mEntries.find(url);
    // Only a texture already held is replaced; an unknown address or an unfit picture changes
    // nothing.
    if (found == mEntries.end() || !found->second.texture || !PictureFitsSnapshotBounds(picture)) {
        return;
    }
    Ref<Texture> old = std::exchange(found->second.texture, Texture::fromBitmapData(picture));
    mInstanceLoaded->dispatch(url, found->second.texture);
    // The old texture is freed after the signal, so listeners can switch to the new one first.
    FreeTexture(old);
}

void SnapshotLoader::ReplaceEntries(const std::string& oldUrl, const std::string& newUrl, const Ref<Bitmap>& picture) {
    // The player has just given their picture: the earlier address failed while they had none, and others who
    // sign in on this device later are given that address for them.
    mFailing.erase(oldUrl);
    auto found = mEntries.find(oldUrl);
    if (found == mEntries.end() || oldUrl == newUrl) {
        AddOrUpdateCacheFromUrl(newUrl, picture);
        return;
    }
    // The entry is taken out of the map before the new address is added, so the old address is
    // unknown from here on.
    Entry moved = std::move(found->second);
    mEntries.erase(found);
    if (moved.download) {
        moved.download->Stop();
        moved.download = nullptr;
    }
    FreeTexture(moved.texture);
    // An unfit picture leaves the new address without a texture, and no signal is sent for it.
    moved.texture = PictureFitsSnapshotBounds(picture) ? Texture::fromBitmapData(picture) : nullptr;
    mFailing.erase(newUrl);
    Entry& target = mEntries[newUrl];
    FreeTexture(target.texture);
    target.texture = moved.texture;
    // The holders of both addresses are merged: {A, B} moved onto {B, C} gives {A, B, C}.
    target.holders.insert(moved.holders.begin(), moved.holders.end());
    if (target.texture) {
        mInstanceLoaded->dispatch(newUrl, target.texture);
    }
    releaseWhenUnused(newUrl);
}

void SnapshotLoader::Clean() {
    Ref<SnapshotLoader> self(this);
    // The entries are moved out before any download is stopped, so a call back into the loader
    // finds an empty map. The clear() is there because a moved-from map has no guaranteed content.
    std::map<std::string, Entry> entries = std::move(mEntries);
    mEntries.clear();
    mFailing.clear();
    for (auto& [url, entry] : entries) {
        if (entry.download) {
            entry.download->Stop();
        }
        FreeTexture(entry.texture);
    }
}

void SnapshotLoader::releaseWhenUnused(const std::string& url) {
    auto found = mEntries.find(url);
    if (found == mEntries.end()) {
        return;
    }
    Entry& entry = found->second;
    // A running download keeps its entry even without holders, because onDownloaded needs the
    // entry to store the texture.
    if (!entry.holders.empty() || !entry.waiters.empty() || entry.download) {
        return;
    }
    // Erasing destroys the entry, so its texture is taken out first.
    Ref<Texture> texture = entry.texture;
    mEntries.erase(found);
    FreeTexture(texture);
}

void SnapshotLoader::FreeTexture(const Ref<Texture>& texture) {
    if (!texture) {
        return;
    }
    // Disposal goes through the context handler when there is one; without it the texture is
    // disposed directly.
    if (const Ref<Context3DHandler>& context = ApplicationStateHandler::context) {
        context->DisposeTexture(texture);
    } else {
        texture->dispose();
    }
}

}  // namespace tl
