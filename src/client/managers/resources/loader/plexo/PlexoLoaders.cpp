/*
 * Fetches a file as bytes, decodes it according to a numeric kind and hands over the decoded
 * value. The base class does all the work: Start refuses an empty address or an undecodable kind,
 * otherwise an inner CustomURLLoader delivers to OnBytes, which decodes, asks Accepts and reports.
 * The derived classes mainly choose the kind, and CustomLoader also overrides Accepts. Every
 * failure passes through Fail, which gives the caller no reason; decoding errors and refused kinds
 * appear only in the log.
 */
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/loader/LoaderContentDecoder.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"

namespace tl {

PlexoDecodingLoader::PlexoDecodingLoader(int32_t kind, std::string fileName, std::string url,
                                         const LoadedCallback& onLoaded, const ErrorCallback& onError)
    : mFileName(std::move(fileName)), mUrl(std::move(url)), mKind(kind), mOnLoaded(onLoaded), mOnError(onError) {}

// Called once per successful decode, just before the hand-over. An override that returns false
// turns the load into a failure.
bool PlexoDecodingLoader::Accepts(const Value&) const {
    return true;
}

void PlexoDecodingLoader::Start() {
    // This failure and the one for refused kinds are reported synchronously, so the error callback
    // runs before Start returns and the caller must be ready for it by then.
    if (mUrl.empty()) {
        Fail();
        return;
    }
    if (mKind == LoaderTypeEntry::ZKM3 || mKind == LoaderTypeEntry::KM3 || mKind == LoaderTypeEntry::SOUND_MVF) {
        // Nothing could be done with the bytes, so none are fetched.
        Result<Value> refused = LoaderContentDecoder::Decode(mKind, {}, true);
        LogWarn("{}: {}", mFileName, refused.error());
        Fail();
        return;
    }
    // Bytes are requested because the decoder works on them. checkSize keeps its default of true,
    // so the inner loader compares the length and OnBytes need not.
    mFetch = New<CustomURLLoader>(mFileName, mUrl, Bind(this, &PlexoDecodingLoader::OnBytes),
                                  Bind(this, &PlexoDecodingLoader::Fail), true);
    mFetch->Start();
}

void PlexoDecodingLoader::OnBytes(const std::string& url, const Value& data) {
    mFetch = nullptr;
    // Counts the encoded bytes as fetched, not the size of the decoded content. It is set before
    // decoding, so it keeps its value when decoding or Accepts fails.
    mLoadedBytes = static_cast<int64_t>(data.asBytes().size());
    Result<Value> content = LoaderContentDecoder::Decode(mKind, data.asBytes(), true, mUrl);
    if (!content) {
        LogWarn("{}: {} ({})", mFileName, content.error(), url);
        Fail();
        return;
    }
    if (!Accepts(content.value())) {
        Fail();
        return;
    }
    // Needed because the callback may release this loader while the method is still running.
    Ref<PlexoDecodingLoader> self(this);
    mLoading = false;
    LoadedCallback onLoaded = std::exchange(mOnLoaded, nullptr);
    mOnError = nullptr;
    if (onLoaded) {
        onLoaded(url, content.value());
    }
}

// Serves both as the inner loader's error callback and as the direct exit of Start and OnBytes.
// The self reference comes first, before mFetch and the callbacks are released.
void PlexoDecodingLoader::Fail() {
    Ref<PlexoDecodingLoader> self(this);
    mFetch = nullptr;
    mLoading = false;
    ErrorCallback onError = std::exchange(mOnError, nullptr);
    mOnLoaded = nullptr;
    if (onError) {
        onError();
    }
}

void PlexoDecodingLoader::Stop() {
    mLoading = false;
    mOnLoaded = nullptr;
    mOnError = nullptr;
    // Stopping the inner loader empties its callbacks, so neither OnBytes nor Fail is called by it
    // afterwards.
    if (mFetch) {
        mFetch->Stop();
        mFetch = nullptr;
    }
}

// Decoded content is never kept in a member, so there is only the fetch to end; what was already
// handed over is not touched.
void PlexoDecodingLoader::Unload() {
    Stop();
}

CustomLoader::CustomLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                           const ErrorCallback& onError, bool, bool validateBitmapdata)
    : PlexoDecodingLoader(LoaderTypeEntry::LOADER, std::move(fileName), std::move(url), onLoaded, onError),
      mValidate(validateBitmapdata) {}

// Without the flag, validation is skipped and every decoded picture passes. With it, a picture
// that decodes but does not validate is reported through the error callback.
bool CustomLoader::Accepts(const Value& content) const {
    return !mValidate || ImageProcessor::ValidateBitmapdata(content.asObject());
}

Custom_ImageC_Loader::Custom_ImageC_Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                           const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::IMAGE_C, std::move(fileName), std::move(url), onLoaded, onError) {}

// Inherits the base's Accepts, so any sound that decodes is handed over.
CustomSoundLoader::CustomSoundLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                     const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::SOUND, std::move(fileName), std::move(url), onLoaded, onError) {}

CustomSoundMVFLoader::CustomSoundMVFLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                           const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::SOUND_MVF, std::move(fileName), std::move(url), onLoaded, onError) {}

// Splits at the last dot: "pack.door.open" gives "open", "open" stays as it is, and an id ending
// in a dot gives an empty name.
std::string CustomSoundMVFLoader::SoundNameOf(const std::string& resourceId) {
    const size_t dot = resourceId.rfind('.');
    return dot == std::string::npos ? resourceId : resourceId.substr(dot + 1);
}

// This kind is refused in Start, so constructing the loader is harmless and the error callback
// runs only once Start is called.
CustomZKM3Loader::CustomZKM3Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                   const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::ZKM3, std::move(fileName), std::move(url), onLoaded, onError) {}

CustomKM3Loader::CustomKM3Loader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                 const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::KM3, std::move(fileName), std::move(url), onLoaded, onError) {}

// Unlike the two model kinds above, this one passes the check in Start, so its bytes are really
// fetched and decoded.
Custom3DLoader::Custom3DLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                               const ErrorCallback& onError, bool)
    : PlexoDecodingLoader(LoaderTypeEntry::COMPILED_3D, std::move(fileName), std::move(url), onLoaded, onError) {}

}  // namespace tl
