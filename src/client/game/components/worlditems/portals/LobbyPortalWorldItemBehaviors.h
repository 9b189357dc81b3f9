#pragma once

#include <cstdint>

#include "base/Value.h"
#include "client/game/components/objects/IHideable.h"
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class ProcessRunServiceCall;

class CustomPivot3D;
class LobbyFeaturedArenaTitleTooltip;
class PortalToArenaBehavior;
class UserArenaValueObject;

/// A lobby portal's floating title: the item's description over the name of the game mode it leads to, shown
/// while the own robot is within about three times the item's range.
class LobbyBasePortalWorldItemBehavior : public WorldItemTriggeredBehavior, public IHideable {
public:
    static constexpr const char* TITLE_PIVOT_NAME = "_fake_tooltip_title_pivot";
    static constexpr double TITLE_HEIGHT = 60;
    static constexpr double TITLE_BACK = 16;
    static constexpr double SIGHT_OFFSET_FORWARD = 8;
    static constexpr double SIGHT_OFFSET_DOWN = -30;
    /// The title shows within the square root of this many times the range.
    static constexpr double TITLE_RANGE_SQUARED_SHARE = 8;
    static constexpr const char* GAME_MODE_PROPERTY = "gamemode";

    explicit LobbyBasePortalWorldItemBehavior(int32_t uniqueId);

    const Ref<LobbyFeaturedArenaTitleTooltip>& titleTooltip() const { return mTitleTooltip; }
    const Ref<PortalToArenaBehavior>& portalBehavior() const { return mPortalBehavior; }

    // IHideable
    bool forceInView() override { return false; }
    bool avoidRendering() override { return false; }

protected:
    void OnInitialize() override;
    void OnLateInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

    /// The catalogue's "gamemode" of the item, 0 without one.
    int32_t gameModeOfItem() const;

    Ref<PortalToArenaBehavior> mPortalBehavior;

private:
    Ref<LobbyFeaturedArenaTitleTooltip> mTitleTooltip;
    Ref<CustomPivot3D> mTitlePivot;
};

/// The lobby's portal to the world that the server features for its slot (the item's trigger id): it asks for the
/// world once the model is ready and hands it to the item's portal, which then shows its picture and leads in.
class LobbyFeaturedArenaWorldItemBehavior final : public LobbyBasePortalWorldItemBehavior {
public:
    LobbyFeaturedArenaWorldItemBehavior();

    /// Hands the world, with the item's game mode as its related mode, to the portal; none changes nothing.
    void ShowContent(const Ref<UserArenaValueObject>& world);
    const Ref<UserArenaValueObject>& world() const { return mWorld; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void onReply(Ref<ProcessRunServiceCall> request, bool answered);

    Ref<UserArenaValueObject> mWorld;
    Ref<ProcessRunServiceCall> mRequest;
};

}  // namespace tl
