#pragma once

#include "base/Ref.h"

namespace tl {

class GameInstanceAggregate;

/// Joins the room that another player is in, named by its descriptor (an invitation's, a friend's profile): the
/// mode's loading screen, the room by its uuid, then the mode's scene. Made, it starts at once; its caller keeps no
/// reference: the join lives on in the loading screen's and the connection's callbacks.
class TryToJoinOthersGameProcess final : public virtual Object {
public:
    /// Home rooms play a home record; every other mode a world record.
    static constexpr int32_t HOME_GAME_MODE = 10;

    explicit TryToJoinOthersGameProcess(Ref<GameInstanceAggregate> room);
    void OnConstructed() override;

private:
    Ref<GameInstanceAggregate> mRoom;
};

}  // namespace tl
