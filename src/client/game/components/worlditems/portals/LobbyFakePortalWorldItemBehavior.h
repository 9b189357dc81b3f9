#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class Resource;
class ShaderMaterial3D;
class Texture3D;

/// A decorative lobby portal that leads nowhere yet: its surface shows the season's teaser picture, or the
/// standing one when no season has its own.
class LobbyFakePortalWorldItemBehavior final : public WorldItemBehavior, public IResourceListener {
public:
    static constexpr const char* PORTAL_MESH_NAME = "portal";

    LobbyFakePortalWorldItemBehavior();

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

    const Ref<Texture3D>& texture() const { return mTexture; }
    const Ref<ShaderMaterial3D>& material() const { return mMaterial; }
    /// The 2 x 2 picture that a portal's material keeps once its teaser is released.
    static const Ref<Texture3D>& PlaceholderTexture();

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void applyTexture();

    Ref<Resource> mTextureResource;
    Ref<Texture3D> mTexture;
    Ref<ShaderMaterial3D> mMaterial;
    bool mModelReady = false;
};

}  // namespace tl
