#pragma once

#include <cstdint>
#include <string>

#include "client/managers/resources/loader/ILoader.h"

namespace tl {

class CustomURLLoader;

/// The base of the loaders that fetch a file by address and hand over what it decodes to (a picture, a sound,
/// a model): the bytes come through `CustomURLLoader`, with its status rule and size comparison.
class PlexoDecodingLoader : public ILoader {
public:
    void SetContentPath(const std::string&) override {}
    void Start() override;
    void Stop() override;
    void Unload() override;
    int64_t loadedBytes() const override { return mLoadedBytes; }
    bool loading() const { return mLoading; }

protected:
    PlexoDecodingLoader(int32_t kind, std::string fileName, std::string url, const LoadedCallback& onLoaded,
                        const ErrorCallback& onError);
    /// Whether the decoded content may be handed over; every content may in the base.
    virtual bool Accepts(const Value& content) const;

    std::string mFileName;
    std::string mUrl;

private:
    void OnBytes(const std::string& url, const Value& data);
    void Fail();

    int32_t mKind;
    LoadedCallback mOnLoaded;
    ErrorCallback mOnError;
    bool mLoading = true;
    int64_t mLoadedBytes = 0;
    Ref<CustomURLLoader> mFetch;
};

/// Kind 1: a PNG or JPEG picture by address, handed over as a bitmap; optionally validated before.
class CustomLoader final : public PlexoDecodingLoader {
public:
    CustomLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                 bool binary = false, bool validateBitmapdata = false);

private:
    bool Accepts(const Value& content) const override;
    bool mValidate;
};

/// Kind 2: an "imageC" file by address, handed over decoded as a bitmap.
class Custom_ImageC_Loader final : public PlexoDecodingLoader {
public:
    Custom_ImageC_Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                         const ErrorCallback& onError, bool binary = false);
};

/// Kind 3: an MP3 or WAV file by address, handed over decoded as a sound.
class CustomSoundLoader final : public PlexoDecodingLoader {
public:
    CustomSoundLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                      const ErrorCallback& onError, bool binary = false);
};

/// Kind 6: one named sound of a sound pack. Sound packs are movie files, which the client cannot open: the load
/// fails at once with a clear reason, and nothing of such a file is ever fetched or run.
class CustomSoundMVFLoader final : public PlexoDecodingLoader {
public:
    CustomSoundMVFLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                         const ErrorCallback& onError, bool binary = false);
    /// The sound's name in its pack: the resource id's last dotted part, or the whole id.
    static std::string SoundNameOf(const std::string& resourceId);
};

/// Kind 4: a zipped model in the 3D engine's own format, which has no known form here; fails with the reason.
class CustomZKM3Loader final : public PlexoDecodingLoader {
public:
    CustomZKM3Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                     const ErrorCallback& onError, bool binary = false);
};

/// Kind 5: a model in the 3D engine's own format, which has no known form here; fails with the reason.
class CustomKM3Loader final : public PlexoDecodingLoader {
public:
    CustomKM3Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                    bool binary = false);
};

/// Kind 7: a model in the packed container ".3d", fetched by address.
class Custom3DLoader final : public PlexoDecodingLoader {
public:
    Custom3DLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                   bool binary = false);
};

}  // namespace tl
