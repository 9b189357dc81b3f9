#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/multiplayer/rules/RoomPlayer.h"

namespace tl::backend {

/// The players of a room with rules, in arrival order. Rooms hold at most a few dozen, so they are walked.
class RoomPlayers final {
public:
    RoomPlayer& Add(const RoomEntrant& entrant);
    void Remove(int32_t userId);
    RoomPlayer* Find(int32_t userId);
    const RoomPlayer* Find(int32_t userId) const;

    std::vector<RoomPlayer>& all() { return mPlayers; }
    const std::vector<RoomPlayer>& all() const { return mPlayers; }
    bool empty() const { return mPlayers.empty(); }
    size_t size() const { return mPlayers.size(); }

    /// The "pls" push of every property that changed since the last one; none when nothing changed.
    std::optional<WireObject> TakeChanges();

private:
    std::vector<RoomPlayer> mPlayers;
    int32_t mNextArrival = 0;
};

}  // namespace tl::backend
