#pragma once

#include "base/Callback.h"

namespace tl {

class GameInstanceAggregate;
class ServerError;

/// Joins a game room for a descriptor: host look-up, connection, login, room entry.
class GameJoinerFlow final : public virtual Object {
public:
    GameJoinerFlow(Ref<GameInstanceAggregate> aggregate, Callback<void()> onJoin, Callback<void()> onEnter,
                   Callback<void()> onFail, bool fetchLevel = false);
    void Start();
    /// Stops the join; later replies are ignored.
    void Dispose();
};

}  // namespace tl
