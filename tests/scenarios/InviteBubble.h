#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"

namespace tl {
class ActivityBarItemRenderer;
}  // namespace tl

namespace tl::test {

class PlayerWindow;

// Two friends and a room invitation between them: Ann, the client in the test's process, and Bob, the real game
// program. Their sign-up as friends, and where Bob's game shows the join button of Ann's invitation, found where Ann's
// game shows the same bubble.

/// The accounts of two players who are friends.
struct Friends {
    ScenarioAccount ann;
    ScenarioAccount bob;
};

/// Bob's game starts and he signs up in it, Ann's account is made, Bob asks her for friendship and she accepts, and
/// Ann logs in to the lobby; their accounts. None, with the step that failed added as a failure, when a step does not
/// come.
std::optional<Friends> SignUpAsFriends(ProgramWorld& ann, const std::string& annName, const std::string& annPassword,
                                       PlayerWindow& bob, const std::string& bobPassword);

/// The cell of a profile in the friends' row of the activity bar, or null.
Ref<ActivityBarItemRenderer> BarCellOf(const std::string& profileId);

/// The join button of a bubble, and a spot on its plain colour left of its label with that colour as Ann's game
/// draws it.
struct JoinSpot {
    StageSpot middle;
    StageSpot looked;
    uint32_t colour = 0;
};

/// Opens, in Ann's bar, the bubble of an invitation from Bob into a room of `gameMode`, measures its join button and
/// closes it again. Each game has only the other player in its row, so the two cells, and their bubbles, stand at one
/// place of the stage. None when Bob is not in Ann's row or the bubble did not show.
std::optional<JoinSpot> WhereTheJoinButtonShows(ProgramWorld& ann, const std::string& bobProfileId, int32_t gameMode);

/// How near Bob's screen must come to the colour that Ann's shows on the join button.
constexpr int JOIN_TOLERANCE = 24;

/// Bob clicks the join button of an invitation's bubble as soon as his screen shows it, and takes its picture
/// `picture` first; whether he did. The bubble closes by itself ten seconds after it came, which steps of Ann's game
/// meanwhile can outlast on a loaded machine, so Bob watches for it on his own thread from the moment that Ann
/// invites him (`WhileAnnTurns`, or a step of his that runs while Ann's go on).
bool JoinFromTheBubble(PlayerWindow& bob, const JoinSpot& join, const std::string& picture);

}  // namespace tl::test
