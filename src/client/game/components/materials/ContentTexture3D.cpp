/*
 * Passes the picture to the base texture under one fixed name for all such textures, and moves the
 * optional owner profile and site into the object.
 */
#include "client/game/components/materials/ContentTexture3D.h"

#include <utility>

namespace tl {
namespace {

constexpr const char* CONTENT_TEXTURE_NAME = "content_picture";

}  // namespace

ContentTexture3D::ContentTexture3D(const Ref<Bitmap>& picture, std::optional<std::string> ownerProfileId,
                                   std::optional<std::string> ownerSite)
    : Texture3D(picture, CONTENT_TEXTURE_NAME), mOwnerProfileId(std::move(ownerProfileId)),
      mOwnerSite(std::move(ownerSite)) {}

}  // namespace tl
