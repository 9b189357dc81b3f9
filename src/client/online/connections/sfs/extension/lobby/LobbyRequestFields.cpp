/*
 * Shared helpers that put optional content fields into a request or mark content as the signed-in
 * player's. The Put methods leave a key out when there is nothing worth sending, so a reader of
 * the request must treat each of these keys as optional.
 */
#include "client/online/connections/sfs/extension/lobby/LobbyRequestFields.h"

#include "base/ByteArray.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

void LobbyRequestFields::PutColours(WireObject& params, std::string_view key,
                                    const std::optional<std::vector<uint32_t>>& colors) {
    // Only a missing list is skipped; an empty one is still written, as a block without colours.
    if (!colors) {
        return;
    }
    SFSObjectHelper::putBytes(params, key, Utils::ColorToBytearray(colors).bytes());
}

void LobbyRequestFields::PutEditorBackground(WireObject& params, const UserContentValueObject& content) {
    const std::optional<std::vector<uint32_t>> colors = content.EditorBackgroundColors();
    const std::optional<std::vector<uint32_t>> defaults =
        FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForOwnUser();
    // Colours equal to the defaults are not sent, so a missing "ebc" can mean either default
    // colours or none set.
    if (colors && !Utils::CompareVectors(colors, defaults)) {
        PutColours(params, "ebc", colors);
    }
}

void LobbyRequestFields::PutCameraData(WireObject& params, const UserContentValueObject& content) {
    if (!content.CameraData().empty()) {
        SFSObjectHelper::putBytes(params, "ecd", content.CameraData());
    }
}

void LobbyRequestFields::StampOwnCopy(UserContentValueObject& content) {
    // With nobody signed in, the content keeps the owner and region it already has.
    if (const Ref<UserModel>& user = GameModels::pUser) {
        content.OwnerId = user->ActorId;
        content.ContentSocialRegion = user->Country.value_or("");
    }
}

}  // namespace tl
