#pragma once

#include <string>

#include "client/game/components/worlditems/portals/BasePortalToBehavior.h"

namespace tl {

class Bitmap;
class GameModeConnectFlow;
class ILoader;
class UserArenaValueObject;

/// A portal into one world: its surface shows the world's picture, and the own robot that drives in joins a room
/// of that world in the world's related game mode.
class PortalToArenaBehavior final : public BasePortalToBehavior {
public:
    /// `useDir` moves the entry in front of the item's facing side; `touchEnters` lets a touch enter; `social`
    /// marks a portal that a player placed as a social item.
    explicit PortalToArenaBehavior(bool useDir, bool touchEnters = true, bool social = false);

    /// Takes the world record (a `UserArenaValueObject` with its related game mode set), fetches its picture and
    /// makes the portal ready; any other data leaves the portal without a destination.
    void SetUpPortalOne(const Value& data) override;

    const Ref<UserArenaValueObject>& world() const { return mWorld; }
    bool social() const { return mSocial; }

protected:
    Ref<Texture3D> getSnapshotTexture() override { return mSnapshotTexture; }
    void OnEnterPortal() override;
    void OnDispose() override;

private:
    void onPictureLoaded(const std::string& url, const Value& picture);
    void onPictureFailed();
    void setUpWithWorld();

    bool mSocial;
    Ref<UserArenaValueObject> mWorld;
    Ref<ILoader> mPictureLoader;
    Ref<Texture3D> mSnapshotTexture;
    Ref<GameModeConnectFlow> mConnectFlow;
};

}  // namespace tl
