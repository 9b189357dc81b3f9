/*
 * Reads one animation clip and derives its playing time and its label from the same frame range.
 */
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

void MeshAnimationCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    constexpr double DURATION_FRAMES_PER_SECOND = 60;
    constexpr double MILLISECONDS_PER_SECOND = 1000;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // Replaces the id left by the base loader, so it must come after that call.
    Id = Name;
    const int32_t start = ReadInt(object, "Start");
    const int32_t end = ReadInt(object, "End");
    // The double divisor keeps fractions of a second: frames 10 to 55 give 45 / 60 * 1000 = 750.
    Duration = ToInt32((end - start) / DURATION_FRAMES_PER_SECOND * MILLISECONDS_PER_SECOND);
    const int32_t frameRate = Has(object, "FrameRate") ? ReadInt(object, "FrameRate") : DEFAULT_FRAME_RATE;
    BlendFrames = ReadInt(object, "BlendFrames");
    SoundId = ReadText(object, "SoundId").value_or("");
    Label = AnimationLabel{Name, start, end, frameRate};
}

}  // namespace tl
