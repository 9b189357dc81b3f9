/*
 * Loads one file from the private folder, decodes it by kind and reports through one of two
 * callbacks. `Start` rejects a path that is absent or known to be missing, and otherwise schedules
 * `Read`, which checks the size, decodes the bytes and lets `Accepts` have the last word. Each
 * ending goes through `Detach`, which drops both callbacks, so a loader reports at most once and
 * serves a single load. The set of missing paths is shared by all these loaders, and the
 * subclasses mostly just fix the kind.
 */
#include "client/managers/resources/loader/amb/CustomAMBURLLoader.h"

#include <optional>
#include <utility>

#include "base/Log.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/resources/loader/LoaderContentDecoder.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "platform/DelayedCalls.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {

CustomAMBURLLoader::CustomAMBURLLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                       const ErrorCallback& onError, bool binary)
    : CustomAMBURLLoader(LoaderTypeEntry::URL_LOADER, std::move(fileName), std::move(path), onLoaded, onError, binary) {
}

CustomAMBURLLoader::CustomAMBURLLoader(int32_t kind, std::string fileName, std::string path,
                                       const LoadedCallback& onLoaded, const ErrorCallback& onError, bool binary)
    : mFileName(std::move(fileName)), mPath(std::move(path)), mKind(kind),
      mBinary(binary || kind != LoaderTypeEntry::URL_LOADER), mOnLoaded(onLoaded), mOnError(onError) {}

// Created on first use and shared by the loaders of every kind, so a path one of them found
// missing fails for the others too.
std::unordered_set<std::string>& CustomAMBURLLoader::KnownMissing() {
    static std::unordered_set<std::string> missing;
    return missing;
}

void CustomAMBURLLoader::Clear() {
    KnownMissing().clear();
}

void CustomAMBURLLoader::ForgetMissing(const std::string& path) {
    KnownMissing().erase(path);
}

bool CustomAMBURLLoader::IsKnownMissing(const std::string& path) {
    return KnownMissing().contains(path);
}

bool CustomAMBURLLoader::Accepts(const Value&) const {
    return true;
}

// Both failures here reach the error callback before `Start` returns, whereas content arrives only
// once `Read` runs later.
void CustomAMBURLLoader::Start() {
    if (KnownMissing().contains(mPath)) {
        LogWarn("{}: its local copy {} was found missing before", mFileName, mPath);
        Fail(false);
        return;
    }
    Ref<PrivateFiles> files = PrivateFiles::Application();
    if (!files || !files->Exists(mPath)) {
        LogWarn("{}: no local copy at {}", mFileName, mPath);
        Fail(true);
        return;
    }
    // The read completes between frames, as the platform's input and output do: right after the frame that asked
    // for it, so that what the file feeds goes on before the next frame rather than a frame later.
    DelayedCalls::Cancel(mPendingRead);
    mPendingRead = DelayedCalls::After(0, Bind(this, &CustomAMBURLLoader::Read));
}

void CustomAMBURLLoader::Read() {
    // Holds the loader alive until the end, since a callback may drop the last outside reference
    // to it.
    Ref<CustomAMBURLLoader> self(this);
    mPendingRead = DelayedCalls::NO_HANDLE;
    Ref<PrivateFiles> files = PrivateFiles::Application();
    std::optional<Bytes> bytes = files ? files->Read(mPath) : std::nullopt;
    if (!bytes) {
        LogWarn("{}: the local copy {} cannot be read", mFileName, mPath);
        Fail(true);
        return;
    }
    // An expected size of 0 skips the comparison. With 5000 listed and 4096 read, the copy is
    // erased and the alert shown. An empty file takes that path too when a size is listed, and
    // reaches the check for emptiness only when none is.
    const int32_t expected = mReferencePath.empty() ? 0 : ContentStorage::GetSize(mReferencePath);
    if (expected != 0 && static_cast<int64_t>(bytes->size()) != expected) {
        LogWarn("{}: the local copy has {} bytes where the versioning data lists {}", mFileName, bytes->size(),
                expected);
        StorageActionHandler::Erase(mPath);
        NativeDialogController::ShowAlert(SIZE_ALERT_TITLE, SIZE_ALERT_MESSAGE);
        Fail(false);
        return;
    }
    if (bytes->empty()) {
        LogWarn("{}: the local copy {} is empty", mFileName, mPath);
        Fail(true);
        return;
    }
    mLoadedBytes = static_cast<int64_t>(bytes->size());
    Result<Value> content = LoaderContentDecoder::Decode(mKind, std::move(*bytes), mBinary, mPath);
    if (!content) {
        LogWarn("{}: the local copy cannot be used: {}", mFileName, content.error());
        EraseDamagedCopy();
        Fail(false);
        return;
    }
    // Content that decoded but was refused keeps its file on disk, and its path is not remembered
    // as missing.
    if (!Accepts(content.value())) {
        LogWarn("{}: the local copy cannot be used: refused", mFileName);
        Fail(false);
        return;
    }
    mLoading = false;
    // The callback is copied out before `Detach` clears it and runs last, so it may call `Stop` or
    // release the loader.
    LoadedCallback onLoaded = mOnLoaded;
    Detach();
    if (onLoaded) {
        onLoaded(mPath, content.value());
    }
}

// For example, a kind 5 file fails to decode but stays on disk, while an undecodable kind 1 file
// with a reference path is erased.
void CustomAMBURLLoader::EraseDamagedCopy() {
    // Only a copy of content, which the versioning data lists, can be fetched again; a file of a kind that is never
    // read says nothing about its copy.
    if (mReferencePath.empty() || !LoaderContentDecoder::ReadsKind(mKind)) {
        return;
    }
    LogWarn("{}: its local copy {} is erased, so that the next start fetches it again", mFileName, mPath);
    StorageActionHandler::Erase(mPath);
}

// `markMissing` is true when the file is absent, unreadable or empty. A copy that has the wrong
// size, fails to decode or is refused passes false, so the next load of that path looks at the
// disk again.
void CustomAMBURLLoader::Fail(bool markMissing) {
    Ref<CustomAMBURLLoader> self(this);
    if (markMissing) {
        KnownMissing().insert(mPath);
    }
    mLoading = false;
    ErrorCallback onError = mOnError;
    Detach();
    if (onError) {
        onError();
    }
}

// May be called repeatedly, as the handle is swapped for the empty one on the way. A `Start` after
// this would still read the file, but no callback would be left to hear of it.
void CustomAMBURLLoader::Detach() {
    DelayedCalls::Cancel(std::exchange(mPendingRead, DelayedCalls::NO_HANDLE));
    mOnLoaded = nullptr;
    mOnError = nullptr;
}

void CustomAMBURLLoader::Stop() {
    mLoading = false;
    Detach();
}

// The unnamed flag is ignored, since a picture is decoded whatever it says. Validation is off
// unless asked for, and the factory in the loader sets never asks.
CustomAMBLoader::CustomAMBLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                 const ErrorCallback& onError, bool, bool validateBitmapdata)
    : CustomAMBURLLoader(LoaderTypeEntry::LOADER, std::move(fileName), std::move(path), onLoaded, onError, true),
      mValidate(validateBitmapdata) {}

bool CustomAMBLoader::Accepts(const Value& content) const {
    return !mValidate || ImageProcessor::ValidateBitmapdata(content.asObject());
}

CustomAMB_ImageC_Loader::CustomAMB_ImageC_Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                                 const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::IMAGE_C, std::move(fileName), std::move(path), onLoaded, onError, true) {}

CustomAMBSoundLoader::CustomAMBSoundLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                           const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::SOUND, std::move(fileName), std::move(path), onLoaded, onError, true) {}

// The file is still read before the decoder refuses the kind, so an absent one is remembered as
// missing like any other.
CustomAMBSoundMVFLoader::CustomAMBSoundMVFLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                                 const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::SOUND_MVF, std::move(fileName), std::move(path), onLoaded, onError, true) {}

CustomAMBZKM3Loader::CustomAMBZKM3Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                         const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::ZKM3, std::move(fileName), std::move(path), onLoaded, onError, true) {}

CustomAMBKM3Loader::CustomAMBKM3Loader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                       const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::KM3, std::move(fileName), std::move(path), onLoaded, onError, true) {}

// The local path also reaches the model decoder, as the address of the file.
CustomAMB3DLoader::CustomAMB3DLoader(std::string fileName, std::string path, const LoadedCallback& onLoaded,
                                     const ErrorCallback& onError, bool)
    : CustomAMBURLLoader(LoaderTypeEntry::COMPILED_3D, std::move(fileName), std::move(path), onLoaded, onError, true) {}

}  // namespace tl
