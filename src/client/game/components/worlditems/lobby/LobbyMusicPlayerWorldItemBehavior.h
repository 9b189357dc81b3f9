#pragma once

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class DistanceBasedMusicRequest;

/// A music source at the item: the track of the item's trigger id plays by distance and hushes the background
/// music while it is clearly heard.
class LobbyMusicPlayerWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr double DEFAULT_MUSIC_RANGE = 100;
    static constexpr int32_t MUSIC_PRIORITY = 20;

    LobbyMusicPlayerWorldItemBehavior();

    const Ref<DistanceBasedMusicRequest>& request() const { return mRequest; }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    Ref<DistanceBasedMusicRequest> mRequest;
};

/// An item whose model plays one looped animation, named by its "animation".
class LobbySimpleMeshWorldItemBehavior final : public WorldItemBehavior {
public:
    LobbySimpleMeshWorldItemBehavior();

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
};

}  // namespace tl
