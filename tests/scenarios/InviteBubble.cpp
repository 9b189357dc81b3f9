/*
 * Makes Ann and Bob friends in the running games, then lets a test aim a click in Bob's window by
 * measuring Ann's. A bubble opened in Ann's activity bar gives a place and a colour from her
 * rendered picture; Bob's window waits for that colour at that place and then clicks. The
 * friendship has to come first, because measuring needs the sender's cell in Ann's friend row and
 * the sender in the social model's cache. A step that fails gives an empty optional or false, and
 * the sign-up also records a test failure.
 */
#include "scenarios/InviteBubble.h"

#include <gtest/gtest.h>

#include <cmath>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/hud/activitybar/NotificationVMR.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/social/notification/HalvaneNotification.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

// The budget for one measurement: with a look every 5 turns, 600 turns allow at most 120 looks.
constexpr int32_t POPUP_TURNS = 600;
/// Turns between two looks at a bubble's part.
constexpr int32_t LOOK_TURNS = 5;
/// Where on the join button its colour is looked at: left of its label.
constexpr int JOIN_EDGE_INSET = 10;

// Null while the client has no root yet, so callers check it before they reach for the row or the
// bubbles.
Ref<ActivityBarRenderer> Bar() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pActivityBar : nullptr;
}

/// Keeps Ann's hints out of her picture while it lives. The hints' layer lies above the activity bar, so a hint's
/// hand or bubble over the bar's bubble would give the colour of Ann's hint, which Bob's screen never shows; the bar
/// draws the bubble alone, as Bob's does, and the hints show again when the looks are done.
class HintsLeftOut {
public:
    // Remembers whether the layer was showing, so that a layer already hidden stays hidden
    // afterwards. Without a root or a layer both ends do nothing.
    HintsLeftOut() {
        const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
        mLayer = root ? root->pTutorialLayer : nullptr;
        if (mLayer) {
            mWasVisible = mLayer->visible();
            mLayer->setVisible(false);
        }
    }
    ~HintsLeftOut() {
        if (mLayer) {
            mLayer->setVisible(mWasVisible);
        }
    }
    // A copy would put the visibility back a second time, possibly while the other still wants the
    // hints hidden.
    HintsLeftOut(const HintsLeftOut&) = delete;
    HintsLeftOut& operator=(const HintsLeftOut&) = delete;

private:
    Ref<Sprite> mLayer;
    bool mWasVisible = false;
};

}  // namespace

std::optional<Friends> SignUpAsFriends(ProgramWorld& ann, const std::string& annName, const std::string& annPassword,
                                       PlayerWindow& bob, const std::string& bobPassword) {
    // Bob's program has to run before he can sign up in it, and his account has to exist before
    // the backend can log in to it below.
    if (!bob.Start()) {
        ADD_FAILURE() << "Bob's game did not start: " << bob.program().Tail(20);
        return std::nullopt;
    }
    if (!bob.SignUp(bobPassword)) {
        ADD_FAILURE() << "Bob did not sign up: " << bob.program().Tail(30);
        return std::nullopt;
    }
    // Ann's account is made directly at the backend. Bob's was made in his own game, so here it is
    // only logged in to, which yields the profile id that the friendship needs.
    Friends friends{ann.backend().SignUp(annName, annPassword), ann.backend().LogIn(bob.name(), bobPassword)};
    if (friends.bob.profileId.empty()) {
        ADD_FAILURE() << "Bob's account has no profile";
        return std::nullopt;
    }
    // Bob asks and Ann says yes: his game, already running, hears the answer as a player's does, where an answer
    // given in his name elsewhere would leave her request waiting in his bar.
    ann.backend().MakeFriends(friends.bob, friends.ann);
    // Ann logs in after the friendship is made, so her client starts with Bob already her friend.
    if (!ScenarioSteps::LogInToLobby(ann, friends.ann.name, annPassword)) {
        ADD_FAILURE() << "Ann did not log in to the lobby";
        return std::nullopt;
    }
    return friends;
}

Ref<ActivityBarItemRenderer> BarCellOf(const std::string& profileId) {
    const Ref<ActivityBarRenderer> bar = Bar();
    return bar && bar->friendRow() ? bar->friendRow()->GetItem(profileId) : nullptr;
}

std::optional<BubbleSpot> WhereABubbleShows(ProgramWorld& ann, const std::string& profileId,
                                            const Ref<INotification>& notice, const BubblePart& partOf, double inset) {
    const Ref<ActivityBarItemRenderer> cell = BarCellOf(profileId);
    const Ref<IFriend> sender = GameModels::pSocialModel->GetUserFromCache(profileId);
    if (!cell || !sender) {
        return std::nullopt;
    }
    const Ref<ActivityBarNotificationRenderer>& bubbles = Bar()->pNotificationDisplayer();
    // The bubble hangs from the middle of the cell's width, at the bar's height, converted from
    // the cell's own coordinates to the stage's.
    const Point anchor = cell->localToGlobal(Point{cell->forceWidth() / 2, Bar()->pBarHeight()});
    // Looks the bubble up afresh on every call, since it may have closed or been replaced between
    // two looks.
    const auto shownPart = [&bubbles, &partOf]() -> Ref<DisplayObject> {
        const Ref<ActivityBarNotificationBubble>& bubble = bubbles->shown();
        return bubble ? partOf(bubble) : nullptr;
    };
    // Lives until the function returns, so the hints come back whether or not a spot was found.
    const HintsLeftOut hintsLeftOut;
    BubbleSpot looked;
    bool lookedOnce = false;
    for (int32_t turns = 0; turns < POPUP_TURNS; turns += LOOK_TURNS) {
        if (!shownPart()) {
            bubbles->OpenNotification(notice, sender, Point{std::floor(anchor.x), std::floor(anchor.y)}, nullptr);
            // A newly opened bubble starts the comparison over: a look at the earlier one must not
            // count as the first of the two that agree.
            lookedOnce = false;
        }
        ann.Turns(LOOK_TURNS);
        const Ref<DisplayObject> part = shownPart();
        if (!part) {
            // The bubble went during the turns; the next round opens it again and forgets the last
            // look.
            continue;
        }
        BubbleSpot spot;
        spot.middle = MiddleOf(part);
        const Rectangle bounds = part->getBounds(nullptr);
        // The inset counts from the part's left edge and the sum is cut to a whole pixel: an edge
        // at 412.6 with an inset of 10 looks at x 422, at the height of the part's middle.
        spot.looked = {static_cast<int>(bounds.x + inset), spot.middle.y};
        spot.colour = ann.context()->drawToBitmap()->getPixel32(spot.looked.x, spot.looked.y);
        // The colour counts only if the part still shows after the picture was drawn.
        if (!shownPart()) {
            continue;
        }
        // Two looks in a row must match in place and exact colour, which rules out a bubble still
        // moving or fading in. The earliest answer therefore comes on the second look, after 10
        // turns.
        if (lookedOnce && looked.colour == spot.colour && looked.looked.x == spot.looked.x &&
            looked.looked.y == spot.looked.y) {
            bubbles->CloseNotification(profileId);
            return spot;
        }
        looked = spot;
        lookedOnce = true;
    }
    bubbles->CloseNotification(profileId);
    return std::nullopt;
}

std::optional<BubbleSpot> WhereTheJoinButtonShows(ProgramWorld& ann, const std::string& bobProfileId,
                                                  int32_t gameMode) {
    // Builds an invitation by hand with a made-up room id. It is only shown, measured and closed,
    // never joined, so the room need not exist.
    auto platform = New<HalvaneNotificationVMR>();
    platform->profileId = bobProfileId;
    platform->innerNote = Value::MakeMap({{"type", Value(NotificationVMR::TYPE_ROOM_INVITE)},
                                          {"uid", Value("a-room-to-measure")},
                                          {"gm", Value(gameMode)}});
    const Ref<NotificationVMR> invitation = NotificationVMR::Create(platform);
    return WhereABubbleShows(
        ann, bobProfileId, invitation,
        [](const Ref<ActivityBarNotificationBubble>& bubble) -> Ref<DisplayObject> { return bubble->joinButton(); },
        JOIN_EDGE_INSET);
}

bool JoinFromTheBubble(PlayerWindow& bob, const BubbleSpot& join, const std::string& picture) {
    // If the colour does not come in time, nothing is saved or clicked.
    if (!bob.WaitForColour(join.looked.x, join.looked.y, join.colour, JOIN_TOLERANCE)) {
        return false;
    }
    SaveScreen(picture, *bob.Screen());
    // Bob's earlier lines are skipped before the click; skipping them afterwards could drop the
    // very lines that the click brings.
    bob.program().SkipWrittenLines();
    bob.Click(join.middle.x, join.middle.y);
    return true;
}

}  // namespace tl::test
