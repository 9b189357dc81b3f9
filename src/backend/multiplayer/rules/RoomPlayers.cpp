/*
 * Holds the players in one vector, finds them by walking it and gathers their changes into a
 * single push. Add and Remove can move the elements, so a reference from Add or a pointer from
 * Find is good only until the next of either.
 */
#include "backend/multiplayer/rules/RoomPlayers.h"

#include <algorithm>

#include "base/ByteArray.h"

namespace tl::backend {
namespace {

constexpr const char* KEY_PROPERTY_BYTES = "ba";

}  // namespace

RoomPlayer& RoomPlayers::Add(const RoomEntrant& entrant) {
    // Keeps user ids unique: someone who enters again loses the old state and goes to the end with
    // a new arrival number.
    Remove(entrant.userId);
    return mPlayers.emplace_back(entrant, mNextArrival++);
}

void RoomPlayers::Remove(int32_t userId) {
    std::erase_if(mPlayers, [userId](const RoomPlayer& player) { return player.userId() == userId; });
}

RoomPlayer* RoomPlayers::Find(int32_t userId) {
    auto found = std::find_if(mPlayers.begin(), mPlayers.end(),
                              [userId](const RoomPlayer& player) { return player.userId() == userId; });
    return found == mPlayers.end() ? nullptr : &*found;
}

const RoomPlayer* RoomPlayers::Find(int32_t userId) const {
    return const_cast<RoomPlayers*>(this)->Find(userId);
}

std::optional<WireObject> RoomPlayers::TakeChanges() {
    // Checked first, so that an unchanged room yields no push with empty bytes.
    if (std::none_of(mPlayers.begin(), mPlayers.end(), [](const RoomPlayer& player) { return player.changed(); })) {
        return std::nullopt;
    }
    ByteArray stream;
    for (RoomPlayer& player : mPlayers) {
        player.WriteChanges(stream);
    }
    WireObject push;
    push.putBytes(KEY_PROPERTY_BYTES, stream.bytes());
    return push;
}

}  // namespace tl::backend
