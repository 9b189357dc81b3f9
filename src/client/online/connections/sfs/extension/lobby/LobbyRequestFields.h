#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class UserContentValueObject;
class WireObject;

/// Fields that several lobby requests write or read alike.
struct LobbyRequestFields {
    /// A colour list as a byte field (the compressed colour-list block); nothing for a missing list.
    static void PutColours(WireObject& params, std::string_view key,
                           const std::optional<std::vector<uint32_t>>& colors);
    /// The editor background colours of a save, left out when they are the player's default ones.
    static void PutEditorBackground(WireObject& params, const UserContentValueObject& content);
    /// The camera bytes of a save, only when there are some.
    static void PutCameraData(WireObject& params, const UserContentValueObject& content);
    /// A stored copy's owner and region are the signed-in player's, whatever the reply says.
    static void StampOwnCopy(UserContentValueObject& content);
};

}  // namespace tl
