#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "client/managers/resources/loader/ILoader.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"
#include "platform/DelayedCalls.h"

namespace tl {

/// Reads a local file of the installed edition (a path in the private folder) between frames, right after the frame
/// that started it, and hands over its text or bytes; its subclasses hand over what the bytes decode to.
///
/// A path whose read failed is remembered as missing and then fails at once without touching the disk, until
/// `Clear` or until a fresh copy of it is stored. A file whose size differs from the versioning data's is deleted,
/// with the "Ooops" alert, so that the next start fetches it again; so is a copy of content that its kind cannot
/// decode (a damaged one), without the alert.
class CustomAMBURLLoader : public ILoader {
public:
    static constexpr const char* SIZE_ALERT_TITLE = "Ooops";
    static constexpr const char* SIZE_ALERT_MESSAGE = "There was a problem with the asset server...";

    CustomAMBURLLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                       const ErrorCallback& onError, bool binary = false);

    void SetContentPath(const std::string& referencePath) override { mReferencePath = referencePath; }
    void Start() override;
    void Stop() override;
    void Unload() override {}
    int64_t loadedBytes() const override { return mLoadedBytes; }
    bool loading() const { return mLoading; }

    /// Empties the set of paths known to be missing.
    static void Clear();
    /// Takes one path out of that set, once a fresh copy of it is stored.
    static void ForgetMissing(const std::string& path);
    static bool IsKnownMissing(const std::string& path);

protected:
    CustomAMBURLLoader(int32_t kind, std::string fileName, std::string path, const LoadedCallback& onLoaded,
                       const ErrorCallback& onError, bool binary);
    /// Whether the decoded content may be handed over; every content may in the base.
    virtual bool Accepts(const Value& content) const;

    std::string mFileName;
    std::string mPath;

private:
    void Read();
    void Fail(bool markMissing);
    void EraseDamagedCopy();
    void Detach();

    static std::unordered_set<std::string>& KnownMissing();

    int32_t mKind;
    bool mBinary;
    std::string mReferencePath;
    LoadedCallback mOnLoaded;
    ErrorCallback mOnError;
    bool mLoading = true;
    int64_t mLoadedBytes = 0;
    /// The read waiting to run between frames; none once it ran or was withdrawn.
    DelayedCalls::Handle mPendingRead = DelayedCalls::NO_HANDLE;
};

/// Kind 1 of the installed edition: a local PNG or JPEG picture, handed over as a bitmap.
class CustomAMBLoader final : public CustomAMBURLLoader {
public:
    CustomAMBLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                    const ErrorCallback& onError, bool binary = false, bool validateBitmapdata = false);

private:
    bool Accepts(const Value& content) const override;
    bool mValidate;
};

/// Kind 2 of the installed edition: a local "imageC" file, handed over decoded as a bitmap.
class CustomAMB_ImageC_Loader final : public CustomAMBURLLoader {
public:
    CustomAMB_ImageC_Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                            const ErrorCallback& onError, bool binary = false);
};

/// Kind 3 of the installed edition: a local MP3 or WAV file, handed over decoded as a sound.
class CustomAMBSoundLoader final : public CustomAMBURLLoader {
public:
    CustomAMBSoundLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                         const ErrorCallback& onError, bool binary = false);
};

/// Kind 6 of the installed edition: a sound of a sound pack, a movie file that the client cannot open; fails.
class CustomAMBSoundMVFLoader final : public CustomAMBURLLoader {
public:
    CustomAMBSoundMVFLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                            const ErrorCallback& onError, bool binary = false);
};

/// Kind 4 of the installed edition: the 3D engine's zipped model format, which has no known form; fails.
class CustomAMBZKM3Loader final : public CustomAMBURLLoader {
public:
    CustomAMBZKM3Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                        const ErrorCallback& onError, bool binary = false);
};

/// Kind 5 of the installed edition: the 3D engine's own model format, which has no known form; fails.
class CustomAMBKM3Loader final : public CustomAMBURLLoader {
public:
    CustomAMBKM3Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                       const ErrorCallback& onError, bool binary = false);
};

/// Kind 7 of the installed edition: a local model in the packed container ".3d".
class CustomAMB3DLoader final : public CustomAMBURLLoader {
public:
    CustomAMB3DLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                      const ErrorCallback& onError, bool binary = false);
};

}  // namespace tl
