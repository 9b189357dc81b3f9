#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"

namespace tl {
class ActivityBarItemRenderer;
class ActivityBarNotificationBubble;
class DisplayObject;
class INotification;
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

/// A part of a bubble of the activity bar: its middle, and a spot on its plain colour inside its left edge, clear of
/// its text, with that colour as Ann's game draws it.
struct BubbleSpot {
    StageSpot middle;
    StageSpot looked;
    uint32_t colour = 0;
};

/// Finds a part of a shown bubble; null while it has none.
using BubblePart = std::function<Ref<DisplayObject>(const Ref<ActivityBarNotificationBubble>&)>;

/// Opens, in Ann's bar, the bubble of a notice from the profile of that cell of her friends' row, measures the part
/// of it that `partOf` finds `inset` pixels inside the part's left edge, and closes it again. The bubble closes by
/// itself after a few seconds, which a loaded machine's turns can outlast: it is opened again whenever it has gone,
/// and the spot is taken once two looks a few turns apart, both while it showed, agree. Ann's hints are left out of
/// the looks: their layer lies above the bar, and a hint of her scene (a hand pointing at a button under the bubble)
/// is no part of what Bob's screen shows. Each game has only the other player in its row, so the two cells, and their
/// bubbles, stand at one place of the stage. None when the profile is not in Ann's row or no two looks agreed.
std::optional<BubbleSpot> WhereABubbleShows(ProgramWorld& ann, const std::string& profileId,
                                            const Ref<INotification>& notice, const BubblePart& partOf, double inset);

/// Where Ann's bar shows the join button of the bubble of an invitation from Bob into a room of `gameMode`
/// (`WhereABubbleShows`).
std::optional<BubbleSpot> WhereTheJoinButtonShows(ProgramWorld& ann, const std::string& bobProfileId, int32_t gameMode);

/// How near Bob's screen must come to the colour that Ann's shows on the join button.
constexpr int JOIN_TOLERANCE = 24;

/// Bob clicks the join button of an invitation's bubble as soon as his screen shows it, and takes its picture
/// `picture` first; whether he did. The bubble closes by itself ten seconds after it came, which steps of Ann's game
/// meanwhile can outlast on a loaded machine, so Bob watches for it on his own thread from the moment that Ann
/// invites him (`WhileAnnTurns`, or a step of his that runs while Ann's go on).
bool JoinFromTheBubble(PlayerWindow& bob, const BubbleSpot& join, const std::string& picture);

}  // namespace tl::test
