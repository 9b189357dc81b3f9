// Create-and-rate between two real clients against the real backend. Cleo, a third player, has two world prefabs up
// for the day's voting, with their pictures. Bob, the real game program on a display of its own, opens the voting
// from the lobby's play menu, as a player clicks through it, and picks the creation on his left. Ann, the whole
// client in the test's process, votes next: her pair carries Bob's vote, so her pick of the other creation goes
// against most votes, and both get half of them. The lobby counts each vote once. Pictures in
// build/screens/notices-create_rate_*.png.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/commonui/ui/createrate/CreateRateVotingGame.h"
#include "client/commonui/ui/createrate/CreateRateVotingPopup.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annrate";
constexpr const char* ANN_PASSWORD = "pick-the-best-4";
constexpr const char* BOB = "Bobrate";
constexpr const char* BOB_PASSWORD = "that-one-there-7";
constexpr const char* PLAY_BUTTON = "play_button";
constexpr const char* GAME_MODES_MENU = "choice_game_modes";
constexpr const char* CREATE_RATE_TILE = "9";
constexpr const char* VOTE_BUTTON = "ok_button";
constexpr const char* LEFT_PICK = "pick_button_left";
constexpr const char* RIGHT_PICK = "pick_button_right";
constexpr const char* PAIR_LINE = "create and rate: creation ";
constexpr const char* VOTE_LINE = "create and rate: a vote for creation ";
constexpr int32_t WORLD_PREFAB = 2;
/// Cleo, who is not in the game today: her actor id stays clear of the two players'.
constexpr int32_t CLEO = 900'001;
constexpr int32_t SETTLE_TURNS = 40;
constexpr std::chrono::milliseconds OPEN_WAIT{60'000};
constexpr std::chrono::milliseconds BOB_WAIT{120'000};
/// How near Bob's screen must come to the colour that Ann's shows at a spot before he clicks there.
constexpr int SPOT_TOLERANCE = 24;
/// A pick card's plain face lies this far above its lower edge, below the creation's name.
constexpr double CARD_FACE_INSET = 10;

Bytes ReadPackFile(const std::string& path) {
    std::ifstream file("build/content/" + path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// One of the ready-made prefabs as Cleo's own creation, with the picture the pack draws of it.
VotedCreation CleosPrefab(const std::string& readyMade, const std::string& name) {
    VotedCreation creation;
    creation.group = WORLD_PREFAB;
    creation.name = name;
    creation.ownerId = CLEO;
    creation.ownerName = "Cleo";
    creation.region = "de";
    creation.layoutId = "prefab_layout_01";
    creation.chunk = ReadPackFile("assets/prefabs/" + readyMade + ".prefab");
    creation.chunkVersion = 1;
    creation.picture = ReadPackFile("assets/prefabs/" + readyMade + ".snapshot.png");
    return creation;
}

/// Where Bob clicks, the colour that Ann's game shows there once the screen stands still, and the layout of the popup
/// that the spot lies on (none for the lobby's HUD): Bob's screen shows the same when it has come that far, since
/// both stages have one size, but his popup takes the click only once his game says that it came in.
struct ClickSpot {
    StageSpot at;
    uint32_t colour = 0;
    std::string popup;
};

ClickSpot SpotOn(ProgramWorld& ann, const StageSpot& at) {
    const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
    return {at, ann.context()->drawToBitmap()->getPixel32(at.x, at.y),
            popup ? popup->resourceId().value_or(std::string()) : std::string()};
}

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("notices-create_rate_" + name, *world.context()->drawToBitmap());
}

/// The voting screen once its pair is up and both pictures have come.
Ref<CreateRateVotingPopup> VotingWithItsPair() {
    const Ref<CreateRateVotingPopup> voting = ShownPopup<CreateRateVotingPopup>();
    if (!voting || !voting->game() || !voting->game()->waitingForPick()) {
        return nullptr;
    }
    for (const char* picture : {"item_picture_left", "item_picture_right"}) {
        const auto shown = voting->GetComponentByName<LazyUserContentImage>(picture);
        if (!shown || !shown->hasLoaded()) {
            return nullptr;
        }
    }
    return voting;
}

std::string TextOf(const Ref<CreateRateVotingPopup>& voting, const std::string& name) {
    const auto field = voting ? voting->GetComponentByName<TextField>(name) : nullptr;
    return field ? std::string(field->text()) : std::string("(none)");
}

/// Ann goes from the lobby's play button through the play menu's create-and-rate tile and the home's voting button
/// to the voting screen with its pair; the spots of the three clicks and of the left pick, as Bob will click them.
/// The home is pictured on the way. Empty when a step does not come.
std::vector<ClickSpot> AnnOpensTheVoting(ProgramWorld& ann, bool pictured) {
    std::vector<ClickSpot> spots;
    if (!ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown(PLAY_BUTTON)); }, OPEN_WAIT)) {
        ADD_FAILURE() << "the lobby shows its play button";
        return {};
    }
    ann.Turns(SETTLE_TURNS);
    spots.push_back(SpotOn(ann, MiddleOf(ann.FindShown(PLAY_BUTTON))));
    ann.TapOn(PLAY_BUTTON);
    const bool menu = ann.TurnUntil(
        [] {
            const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
            return overlay && overlay->configuration() &&
                   overlay->configuration()->categoryOwnerId() == GAME_MODES_MENU &&
                   overlay->GetItemRendererOption(CREATE_RATE_TILE);
        },
        OPEN_WAIT);
    if (!menu) {
        ADD_FAILURE() << "the play menu with create-and-rate's tile";
        return {};
    }
    ann.Turns(SETTLE_TURNS);
    const Ref<ChoiceOverlayItemRenderer> tile = ShownOverlay()->GetItemRendererOption(CREATE_RATE_TILE);
    spots.push_back(SpotOn(ann, MiddleOf(tile)));
    ann.TapOn(tile);
    if (!ann.TurnUntil([] { return static_cast<bool>(ShownPopup<CreateRateMainPopup>()); }, OPEN_WAIT)) {
        ADD_FAILURE() << "create-and-rate's home";
        return {};
    }
    ann.Turns(SETTLE_TURNS);
    if (pictured) {
        Save(ann, "scenario_home");
    }
    spots.push_back(SpotOn(ann, MiddleOf(ann.FindShown(VOTE_BUTTON))));
    ann.TapOn(VOTE_BUTTON);
    if (!ann.TurnUntil([] { return static_cast<bool>(VotingWithItsPair()); }, OPEN_WAIT)) {
        ADD_FAILURE() << "the voting screen with a pair and its pictures";
        return {};
    }
    ann.Turns(SETTLE_TURNS);
    const Ref<DisplayObject> left = ann.FindShown(LEFT_PICK);
    const Rectangle card = left->getBounds(nullptr);
    const StageSpot face{MiddleOf(left).x, static_cast<int>(card.y + card.height - CARD_FACE_INSET)};
    spots.push_back(SpotOn(ann, face));
    return spots;
}

/// Bob clicking his way through the screens at the spots that Ann measured.
class BobsClicks {
public:
    explicit BobsClicks(PlayerWindow& bob) : mBob(bob) {}

    /// Waits, while Ann's game turns on, until the spot's popup has come in since Bob's click before, which opened
    /// it, and his screen shows the spot as Ann's did; then clicks it. A popup's button looks ready while the popup
    /// still scales in, and a click then is lost.
    bool Click(ProgramWorld& ann, const ClickSpot& spot) {
        const bool ready = WhileAnnTurns(ann, [&] {
            return (spot.popup.empty() || mBob.WaitForPopupSince(spot.popup, mBeforeTheLastClick)) &&
                   mBob.WaitForColour(spot.at.x, spot.at.y, spot.colour, SPOT_TOLERANCE);
        });
        if (!ready) {
            return false;
        }
        mBeforeTheLastClick = mBob.program().LinesWritten();
        mBob.Click(spot.at.x, spot.at.y);
        return true;
    }

private:
    PlayerWindow& mBob;
    size_t mBeforeTheLastClick = 0;
};

/// Turns Ann's game until Bob's writes a line with `text`, for at most `bound` of the machine's time.
bool UntilBobSays(ProgramWorld& ann, PlayerWindow& bob, const std::string& text,
                  std::chrono::milliseconds bound = BOB_WAIT) {
    return ann.TurnUntil([&] { return bob.WaitForLine(text, 0); }, bound);
}

/// The creation on the left of the pair that Bob's game wrote it shows.
std::optional<int32_t> BobsLeftCreation(PlayerWindow& bob) {
    const std::optional<std::string> line = bob.program().LastLine(PAIR_LINE);
    if (!line) {
        return std::nullopt;
    }
    const size_t at = line->find(PAIR_LINE) + std::string(PAIR_LINE).size();
    return std::stoi(line->substr(at));
}

TEST(CreateRateScenario, BobsVoteReachesAnnsPairAndEachVoteCountsOnce) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob(BOB, ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);
    ann.backend().SignUp(ANN, ANN_PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(ann, ANN, ANN_PASSWORD));
    const int32_t hut = ann.backend().SubmitForVoting(CleosPrefab("ktz_prefab_01", "Brick Hut"));
    const int32_t pond = ann.backend().SubmitForVoting(CleosPrefab("ktz_prefab_06", "Glass Pond"));
    ASSERT_GT(hut, 0);
    ASSERT_GT(pond, 0);

    // The lobby's first hint asks for a drive; a short one ends it, and the HUD fades in meanwhile.
    ann.KeyDown(SDLK_w);
    ann.Turns(SETTLE_TURNS);
    ann.KeyUp(SDLK_w);
    const std::vector<ClickSpot> spots = AnnOpensTheVoting(ann, true);
    ASSERT_EQ(spots.size(), 4u) << "play, the tile, the voting button and the left pick";
    Save(ann, "scenario_pair");
    ASSERT_TRUE(ann.TapOn("close_button"));
    ASSERT_TRUE(ann.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));

    // Bob clicks his way to the voting as Ann did, and picks the creation on his left.
    bob.program().SkipWrittenLines();
    BobsClicks bobsClicks(bob);
    for (size_t step = 0; step + 1 < spots.size(); ++step) {
        ASSERT_TRUE(bobsClicks.Click(ann, spots[step])) << "Bob's click " << step << ": " << bob.program().Tail(20);
    }
    ASSERT_TRUE(UntilBobSays(ann, bob, PAIR_LINE)) << bob.program().Tail(30);
    const std::optional<int32_t> bobsPick = BobsLeftCreation(bob);
    ASSERT_TRUE(bobsPick == hut || bobsPick == pond) << bob.program().Tail(10);
    ASSERT_TRUE(bobsClicks.Click(ann, spots.back())) << "Bob's pick";
    ASSERT_TRUE(UntilBobSays(ann, bob, VOTE_LINE + std::to_string(*bobsPick))) << bob.program().Tail(30);
    EXPECT_TRUE(ann.TurnUntil([&] { return ann.backend().VotesOf(*bobsPick) == 1; }, OPEN_WAIT))
        << "the lobby counted Bob's vote";
    SaveBoth(ann, bob, "notices-create_rate_bob_voted");

    // Ann's pair carries Bob's vote: her pick of the other creation goes against most votes.
    ASSERT_EQ(AnnOpensTheVoting(ann, false).size(), 4u);
    const Ref<CreateRateVotingPopup> voting = VotingWithItsPair();
    ASSERT_TRUE(voting);
    const Ref<CreateRateVotingGame>& game = voting->game();
    const bool otherOnTheLeft = game->left()->ContentId != *bobsPick;
    const int32_t annsPick = otherOnTheLeft ? game->left()->ContentId : game->right()->ContentId;
    ASSERT_TRUE(ann.TapOn(otherOnTheLeft ? LEFT_PICK : RIGHT_PICK));
    ASSERT_TRUE(ann.TurnUntil([&] { return !TextOf(voting, "correct_text").empty(); }, OPEN_WAIT));
    EXPECT_EQ(TextOf(voting, "correct_text"), localize("KT_CREATE_RATE_WRONG")) << "against Bob's vote";
    EXPECT_EQ(TextOf(voting, "result_percent_text_left"), "50%");
    EXPECT_EQ(TextOf(voting, "result_percent_text_right"), "50%");
    ann.Turns(SETTLE_TURNS / 2);
    Save(ann, "scenario_result");
    EXPECT_TRUE(ann.TurnUntil([&] { return ann.backend().VotesOf(annsPick) == 1; }, OPEN_WAIT))
        << "the lobby counted Ann's vote";
    EXPECT_EQ(ann.backend().VotesOf(*bobsPick), 1) << "Bob's vote counted once";

    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
