#pragma once

#include <optional>
#include <string>

#include "engine3d/Texture3D.h"

namespace tl {

/// The picture of a player's creation as a texture, with whose creation it is: the owner's platform profile and
/// site, so that what a player shows in the room can be traced to its owner.
class ContentTexture3D final : public Texture3D {
public:
    ContentTexture3D(const Ref<Bitmap>& picture, std::optional<std::string> ownerProfileId,
                     std::optional<std::string> ownerSite);

    const std::optional<std::string>& ownerProfileId() const { return mOwnerProfileId; }
    const std::optional<std::string>& ownerSite() const { return mOwnerSite; }

private:
    std::optional<std::string> mOwnerProfileId;
    std::optional<std::string> mOwnerSite;
};

}  // namespace tl
