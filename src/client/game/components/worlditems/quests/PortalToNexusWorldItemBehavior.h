#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class GameScene;

class Resource;
class ShaderMaterial3D;
class Sound3D;
class Texture3D;
class TweenTimeline;

/// The portal to the lobby or to the VIP lobby ("gamemode" 1 or 6): when the own robot comes near and the player
/// may enter that mode, the robot goes in, the portal swells, and the scene changes.
class PortalToNexusWorldItemBehavior final : public WorldItemTriggeredBehavior, public IResourceListener {
public:
    static constexpr int32_t GAME_MODE_LOBBY = 1;
    static constexpr int32_t GAME_MODE_VIP_LOBBY = 6;
    static constexpr double DEFAULT_LOOP_RADIUS = 400;
    static constexpr double PORTAL_IN_RADIUS = 400;
    static constexpr double SWELL_SCALE = 1.2;
    static constexpr double SWELL_MS = 500;
    static constexpr double SETTLE_MS = 250;
    static constexpr const char* PORTAL_MESH_NAME = "portal_mesh";

    PortalToNexusWorldItemBehavior();

    int32_t gameMode() const { return mGameMode; }
    /// Whether the robot went in and the scene is about to change.
    bool leaving() const { return mLeaving; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnTrigger() override;
    void OnDispose() override;

private:
    void onValidated(bool allowed);
    void leave();
    /// The own pet does not stay behind while its robot goes through the portal.
    static void hideOwnPet(GameScene& scene);
    void applyTexture();
    void onSwellComplete();

    int32_t mGameMode = 0;
    Ref<Sound3D> mLoopSound;
    Ref<Resource> mTextureResource;
    Ref<ShaderMaterial3D> mMaterial;  // the swirl's own material, which shows the picture
    Ref<TweenTimeline> mAnimation;
    bool mModelReady = false;
    bool mLeaving = false;
};

}  // namespace tl
