#include "client/managers/nativedialog/NativeShareController.h"

#include "base/NotBuiltYet.h"
#include "client/config/OSConfig.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/Clock.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"

namespace tl {
namespace {

constexpr const char* FILE_PREFIX = "tessaloom-";
constexpr const char* FILE_EXTENSION = ".png";

}  // namespace

std::string NativeShareController::FileNameFor(int32_t group, int32_t contentId, int64_t timeMs) {
    return FILE_PREFIX + std::to_string(group) + "-" + std::to_string(contentId) + "-" + std::to_string(timeMs) +
           FILE_EXTENSION;
}

void NativeShareController::ShareImage(const Ref<Bitmap>& picture, const std::optional<std::string>& /*text*/,
                                       const Ref<UserContentValueObject>& content) {
    if (!picture) {
        return;
    }
    if (!OSConfig::IsDesktop()) {
        // Only the mobile devices and the browser's page offer a share sheet, and neither edition is built here.
        NotBuiltYet("the share sheet: no mobile or browser edition is built here");
        return;
    }
    // A file has no text beside it: the accompanying line is for share sheets alone.
    SaveToPictures(picture, content);
}

void NativeShareController::SaveToPictures(const Ref<Bitmap>& picture, const Ref<UserContentValueObject>& content) {
    const Ref<ContentGroup> group = content ? ContentGroup::GetByContent(content) : nullptr;
    const std::string name =
        FileNameFor(group ? group->value : ContentGroup::CONTENT_GROUP_ANY->value,
                    content ? content->ContentId : UserContentValueObject::UNSAVED_CONTENT_ID, Clock::WallMs());
    NativeDialogController::OfferToSave(ImageCodec::EncodePng(*picture), name);
}

}  // namespace tl
