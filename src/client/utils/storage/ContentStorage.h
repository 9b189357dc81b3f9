#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class CustomURLLoader;
class IContentStorage;
class Value;

/// The static facade over the content storage of the running edition: fetches the content versioning data,
/// answers etag, size and address questions about content paths, and keeps local copies on installed editions.
///
/// A resource's download address is the active server content address + path + "?v=" + etag; its local copy is
/// the local content address + path.
class ContentStorage final {
public:
    static constexpr const char* VERSIONING_DATA_PATH = "/Content/GetVersioningData?";
    static constexpr const char* LOADER_ID = "versioning_data";
    static constexpr int32_t EMPTY_BODY_ERROR = 10006;
    static constexpr int32_t NO_ERROR_CODE = -1;
    static constexpr const char* VIDEO_FOLDER = "assets/videos/";
    /// The client plays the pack's own video format alone.
    static constexpr const char* VIDEO_EXTENSION = ".videoC";

    static void Initialize();
    /// Fetches the versioning data; the callback (which may be null) runs once the data is installed, the stale
    /// local copies are erased and the resource addresses are refreshed. A later request starts the download again,
    /// and the callbacks of both run when it ends.
    static void RequestContentDataFromServer(const Callback<void()>& callback);
    /// (Re)starts the download, keeping the remembered callbacks.
    static void LoadContentFromServer();
    static void UpdateServerContentData(const std::string& url, const Value& data);

    static std::string GetActiveServerContentURL();
    static std::string GetServerContentURL();
    /// "" before `Initialize`.
    static std::string GetLocalContentURL();
    /// The content path of an asset address: the server content address and the query taken away.
    static std::string CleanURL(const std::string& url);
    /// The streaming address of a video of the pack; empty for an id that is not a plain path inside the video
    /// folder (letters, digits, "_", "-" and "/", no "..", no leading "/").
    static std::string GetVideoUrlForStreaming(const std::string& videoId);
    static bool IsSafeVideoId(std::string_view videoId);

    static bool IsContentUpdated(const std::string& path);
    static std::string GetETag(const std::string& path);
    static bool HasETag(const std::string& path);
    static int32_t GetSize(const std::string& path);
    static bool HasFile(const std::string& path);
    static void UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback = nullptr);
    static void UpdateContentWithEtagReference(const std::string& path, Bytes content, const std::string& eTag,
                                               const Callback<void()>& callback = nullptr);
    static void UpdateExpiration(const std::string& path);
    static void ClearCaches();
    static void Clear(const Callback<void()>& callback = nullptr);
    /// Whether the storage permission is granted and the disk takes a file of the path's listed size.
    static bool CanWriteToDisk(const std::string& path);
    /// Every listed path whose lower-cased text contains the lower-cased extension; ".*" lists every path.
    static std::vector<std::string> GetFilesByExtension(const std::string& extension);

    /// The storage object; null before `Initialize`.
    static const Ref<IContentStorage>& storage() { return sStorage; }
    /// Drops the storage object and the download, for tests that start from nothing.
    static void Reset();

private:
    static void OnDownloadFailed();
    static void Fail(int32_t code);
    static void OnNetworkChanged(bool available);
    static void OnOldContentDeleted();

    static inline Ref<IContentStorage> sStorage;
    static inline Ref<CustomURLLoader> sLoader;
    static inline std::string sRequestAddress;
    static inline std::vector<Callback<void()>> sCallbacks;
    static inline bool sWaitingForNetwork = false;
};

}  // namespace tl
