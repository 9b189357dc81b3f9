/*
 * Decodes the bytes of one file according to its loader kind and returns either a value or a
 * failure with a reason. `Decode` switches on the kind: kind 0 passes text or bytes through,
 * pictures and sounds go to their codecs, and packed models are built into a scene node.
 * `ReadsKind` repeats the split between readable and refused kinds as a plain question, so the two
 * switches must agree.
 */
#include "client/managers/resources/loader/LoaderContentDecoder.h"

#include <string>
#include <utility>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/app/GlobalData.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"
#include "platform/audio/SoundData.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {

namespace {

/// Builds a packed model container into its loader node; a malformed container fails with the reason.
Result<Value> DecodePackedModel(Bytes bytes, std::string_view address) {
    Ref<ZKM3Loader> loader = New<ZKM3Loader>(address.empty() ? std::nullopt : std::optional<std::string>(address),
                                             nullptr, GlobalData::GetInstance()->scene3D());
    ByteArray input(std::move(bytes));
    // Only decode errors become a failure result, after the partly built node is disposed of.
    // Other exceptions pass through to the caller.
    try {
        loader->loadBytesFrom3DFormat(input);
    } catch (const DecodeError& error) {
        loader->dispose();
        return Result<Value>::Fail(std::string("packed model: ") + error.what());
    }
    return Value(Ref<Pivot3D>(loader));
}

}  // namespace

Result<Value> LoaderContentDecoder::Decode(int32_t kind, Bytes bytes, bool binary, std::string_view address) {
    switch (kind) {
    case LoaderTypeEntry::URL_LOADER:
        if (binary) {
            return Value(std::move(bytes));
        }
        // The bytes are copied one for one, with no check or conversion of the character encoding;
        // an empty file gives an empty string.
        return Value(std::string(bytes.begin(), bytes.end()));
    case LoaderTypeEntry::LOADER: {
        // The display loader decodes pictures only: a movie file is refused, never run.
        Ref<Bitmap> bitmap = ImageCodec::Decode(bytes);
        if (!bitmap) {
            return Result<Value>::Fail("not a PNG or JPEG picture");
        }
        return Value(bitmap);
    }
    case LoaderTypeEntry::IMAGE_C: {
        // The block atlases' pixels are written over the frames after their loading, as a scene change's wait.
        Result<Ref<Bitmap>> bitmap =
            ImageProcessor::DecodeFilledLater(std::move(bytes), ImageProcessor::FORMAT_IMAGE_C);
        if (!bitmap) {
            return Result<Value>::Fail("imageC: " + bitmap.error());
        }
        return Value(bitmap.value());
    }
    case LoaderTypeEntry::SOUND: {
        Result<Ref<SoundData>> sound = SoundData::Decode(bytes);
        if (!sound) {
            return Result<Value>::Fail("sound: " + sound.error());
        }
        return Value(sound.value());
    }
    case LoaderTypeEntry::ZKM3:
    case LoaderTypeEntry::KM3:
        return Result<Value>::Fail("the 3D engine's own model files have no known format; use the \".3d\" form");
    case LoaderTypeEntry::SOUND_MVF:
        return Result<Value>::Fail("sound packs are movie files, which have no known format; use MP3 or WAV");
    case LoaderTypeEntry::COMPILED_3D:
        return DecodePackedModel(std::move(bytes), address);
    // Reached for a number outside the listed kinds, such as 8.
    default:
        return Result<Value>::Fail("no loader of kind " + std::to_string(kind));
    }
}

// A kind given a decoder above must be added here too: the local reader erases a damaged copy only
// when this returns true, so an omitted kind would keep its broken file.
bool LoaderContentDecoder::ReadsKind(int32_t kind) {
    switch (kind) {
    case LoaderTypeEntry::URL_LOADER:
    case LoaderTypeEntry::LOADER:
    case LoaderTypeEntry::IMAGE_C:
    case LoaderTypeEntry::SOUND:
    case LoaderTypeEntry::COMPILED_3D:
        return true;
    default:
        return false;
    }
}

}  // namespace tl
