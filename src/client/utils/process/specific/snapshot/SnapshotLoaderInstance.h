#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class Bitmap;
class CustomLoader;

/// One picture downloaded by address beside the snapshot textures, for whoever needs the picture itself rather
/// than a texture of it (a creation's picture shared outside the game). Made, it starts; it calls back once, with
/// itself, and its owner disposes of it after.
class SnapshotLoaderInstance final : public virtual Object {
public:
    using Done = Callback<void(const Ref<SnapshotLoaderInstance>&)>;
    static constexpr const char* LOADER_LABEL = "snapshot-instance";

    /// `validatePicture`: a download that does not decode into a whole picture counts as failed.
    SnapshotLoaderInstance(std::string url, Done onLoaded, Done onFailed, bool validatePicture);
    void OnConstructed() override;
    /// Stops a download under way and lets the picture go; no callback runs after.
    void Dispose();

    const std::string& url() const { return mUrl; }
    /// The loaded picture; null before it has loaded and after disposal.
    Ref<Bitmap> pData;

private:
    void onLoaded(const std::string& label, const Value& picture);
    void onFailed();

    std::string mUrl;
    Done mOnLoaded;
    Done mOnFailed;
    bool mValidate;
    Ref<CustomLoader> mLoader;
};

}  // namespace tl
