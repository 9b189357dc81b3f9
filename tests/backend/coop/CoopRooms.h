#pragma once

#include <string>
#include <vector>

#include "backend/rooms/RoomsFixture.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {

constexpr int32_t COOP = MultiplayerWorld::COOP_GAME_MODE;

/// A stored world of that account's, as a save of the world editor leaves it; its id.
inline int32_t NewWorld(LobbyStore& store, int32_t ownerActorId) {
    CreationRow world;
    world.group = CreationBlobs::GROUP_WORLD;
    world.owner = ownerActorId;
    world.region = "de";
    world.name = "Castle";
    world.version = 1;
    world.createdOn = RoomsFixture::START_MS;
    world.modifiedOn = RoomsFixture::START_MS;
    return store.InsertCreation(world);
}

/// The owner, in the room, invites friends by their profile ids. "itg" has no reply, so the server's time is asked
/// after it, on the same connection: once that answers, the invitation is kept.
inline void Invite(RoomsFixture::Player& owner, const std::vector<std::string>& profileIds) {
    WireValue::Array ids;
    for (const std::string& id : profileIds) {
        ids.push_back(WireValue::Text(id));
    }
    WireObject params;
    params.putArray("pids", std::move(ids));
    owner.room->SendExtension("itg", params);
    owner.room->SendExtension("jv", WireObject());
    EXPECT_TRUE(owner.room->Expect(WireMessageKind::Extension, "jv").has_value());
}

}  // namespace tl::backend::test
