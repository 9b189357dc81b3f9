#include "client/managers/resources/loader/LoaderContentDecoder.h"

#include <string>
#include <utility>

#include "base/NotBuiltYet.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"
#include "platform/audio/SoundData.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {

Result<Value> LoaderContentDecoder::Decode(int32_t kind, Bytes bytes, bool binary) {
    switch (kind) {
    case LoaderTypeEntry::URL_LOADER:
        if (binary) {
            return Value(std::move(bytes));
        }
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
        Result<Ref<Bitmap>> bitmap = ImageProcessor::Decode(bytes, ImageProcessor::FORMAT_IMAGE_C);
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
        NotBuiltYet("packed model container");
        return Result<Value>::Fail("the packed model container cannot be built into a model yet");
    default:
        return Result<Value>::Fail("no loader of kind " + std::to_string(kind));
    }
}

}  // namespace tl
