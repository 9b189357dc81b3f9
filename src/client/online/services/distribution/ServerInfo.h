#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// The public host of a lobby or game-room server.
class ServerInfo final : public virtual Object {
public:
    std::string pHost;

    /// Parses a "clusterstat/serverinfo" reply: a JSON object whose "publicHost" is the host; null when the text
    /// does not parse or names no host.
    static Ref<ServerInfo> FromString(std::string_view text);

    std::string toString() const { return pHost; }
    Ref<ServerInfo> Clone() const;
};

}  // namespace tl
