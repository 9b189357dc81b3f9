#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class ServerError;

/// The request facade of worlds: create, update, remove, details, quick play.
class LevelService final : public virtual Object {
public:
    /// Quick play "gbq": a room of a game mode; the callback receives its descriptor.
    void GetQuickplayBattles(int32_t gameMode, bool publicMode, const Callback<void(const Value&)>& success,
                             const Callback<void(const Ref<ServerError>&)>& error);
    /// The world of a level for a game mode ("js"); the callback receives its world record.
    void GetGameModeLevelData(int32_t levelId, int32_t gameMode, const Callback<void(const Value&)>& success,
                              const Callback<void(const Ref<ServerError>&)>& error);
};

}  // namespace tl
