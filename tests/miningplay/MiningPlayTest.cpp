// Two players at the real game, each on a display of its own, against the real backend, which serves a copy of the
// pack whose mining rounds last three minutes and whose pets may come into the mine from their first level: Mia,
// who has a puppy and picks it in the lobby, and Nils take the play menu to the mine, decline the training and meet
// in one mining room by quick play. Mia drives into the pit and holds the mouse on its floor: her bot's laser works
// the block on both screens, and the room breaks it for both. The pack's canister holds one crystal and the pit's
// floor is full of them, so that block fills Mia's canister, and her bot's help card says where to empty it. In this
// pack the extractor stands on the pit's floor: its halo marks it, Mia drives on to it, the room turns her crystals
// into tokens and her bot flies to it on both screens. A lava surge warns both, rises and recedes far below them.
// The round ends for both, the players show by score, the
// post-round screen follows with the mine's crystals, and the next round's mine is built. There Mia's puppy waits on
// the surface on both screens; she taps its button, and both see it walk to the pet portal, vanish, come back and walk
// home, where Mia's HUD says that it is back. Every step leaves pictures in build/screens/mining-play-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "pets/PetSetUp.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayMenu.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "crystal-2024";
/// How long the bot's help card may take to go.
constexpr int HELP_WAIT_MS = 8000;
/// Robots arrive on the grass facing the pit; a drive takes them over its edge onto its floor, the top chunk
/// layer's lowest row.
constexpr int DRIVE_MS = 30000;
/// The pit's floor, or a row below it when a slow frame takes the robot past the floor's row, into a hole of it.
constexpr const char* ON_THE_PIT_FLOOR[] = {"mining: the own robot stands in row 112",
                                            "mining: the own robot stands in row 111",
                                            "mining: the own robot stands in row 110"};
constexpr int LANDING_MS = 1500;
/// Left of the own robot on the stage, on the ground ahead of it.
constexpr int AIM_X = 330;
constexpr int AIM_Y = 560;
constexpr int DIG_MS = 20000;
constexpr int FADE_MS = 700;
/// What a game logs when another player's robot comes into its room ("room: player 7 joined; 2 robots ...").
constexpr const char* ROBOT_JOINED = " joined; ";
/// One round of three minutes, the end's five seconds, the post-round's eight and limbo's five, with room to spare.
constexpr int ROUND_MS = 270000;
/// Mia's puppy, and the social actions panel of the lobby where she picks it: its open button, its pets button and
/// the first cell of the pets page.
constexpr char PET_NAME[] = "Rex";
constexpr int32_t PUPPY = 1;
constexpr int PANEL_OPEN_X = 52;
constexpr int PANEL_OPEN_Y = 716;
constexpr int PETS_BUTTON_X = 300;
constexpr int PETS_BUTTON_Y = 660;
constexpr int FIRST_PET_X = 240;
constexpr int FIRST_PET_Y = 670;
/// What the game logs once the panel has slid in, when its buttons take taps, and once it has slid away.
constexpr const char* PANEL_OPEN = "social actions: the panel is open";
constexpr const char* PANEL_PUT_AWAY = "social actions: the panel is put away";
/// The game logs where the middle of the pet's button rests; while the button is not in view, the camera turns.
constexpr const char* PET_BUTTON_IN_VIEW = "mining: the own pet's button is in view";
constexpr const char* PET_BUTTON_OUT_OF_VIEW = "mining: the own pet's button is out of view";
constexpr const char* PET_BUTTON_STANDS = "mining: the own pet's button stands at ";
constexpr int POLL_MS = 50;
constexpr int PET_VIEW_WAIT_MS = 1500;
constexpr int CAMERA_TURNS = 12;
/// A tap that the game does not answer is made again at the button's newest resting place, as a player taps again.
constexpr int TAP_ANSWER_MS = 6000;
constexpr int TAP_ATTEMPTS = 3;
/// A drag across the 3D view that turns the camera.
constexpr int CAMERA_DRAG = 160;
/// A pet walks at most across the surface and back, and searches for five seconds.
constexpr int PET_WALK_MS = 30000;

/// In this pack the first canister holds one crystal, and the pit's floor is full of them: the first block fills it,
/// and the bot's help card says so, with its button at the bottom right of the card, which stands above the bottom
/// toasts.
constexpr const char* FIRST_STORAGE = "\"storage_1\"";
constexpr const char* FIRST_STORAGE_GAIN = "\"GainedValue\": 10,";
constexpr const char* ONE_CRYSTAL_GAIN = "\"GainedValue\": 1,";
constexpr const char* HELP_FULL = "mining: the bot's help shows: full";
constexpr const char* HELP_EMPTY = "mining: the bot's help shows: empty";
constexpr const char* HELP_PUT_AWAY = "mining: the bot's help is put away";
constexpr int HELP_OK_X = 688;
constexpr int HELP_OK_Y = 451;

/// In this pack the extractor stands on the pit's floor, at its middle, which the robots face: a full bot's halo marks
/// it, and a drive on from where the robot dug takes it there.
constexpr const char* HALO_SHOWN = "mining: the extractor's halo shows";
constexpr const char* EXTRACTED = "mining: the own canister is emptied at the extractor";
constexpr const char* MIAS_BOT_EXTRACTS = "mining: Mia's bot flies to the extractor";

/// In this pack the lava surges 75 s into a round: it warns, rises, holds and recedes, far below the pit's floor.
constexpr const char* LAVA_WARNS = "mining: the lava is now in state 1";
constexpr const char* LAVA_RISES = "mining: the lava is now in state 2";
constexpr const char* LAVA_RECEDES = "mining: the lava is now in state 4";
constexpr const char* DESTROYED = "'s robot is destroyed";

constexpr const char* CLOCK_RUNS = "mining: the round's clock runs from";

constexpr const char* IN_ROUND = "mining: the round state is now 0";
constexpr const char* ROUND_END = "mining: the round state is now 1";
constexpr const char* POST_ROUND = "mining: the round state is now 2";
constexpr const char* MINE_BUILT = "mining: the round's mine is built";
constexpr const char* BLOCK_MINED = "mining: the block at";
constexpr const char* POST_ROUND_SCREEN = "popups: a popup came in: post_mining_screen_json_sprite";
constexpr const char* TITLE_ROW = "round: the title row is laid out again as a picture of it comes: ";

/// The pack's mining upgrades with a canister of one crystal to start with, written beside the pack's copy.
std::filesystem::path OneCrystalCanister(const std::filesystem::path& root) {
    std::ifstream in(std::filesystem::current_path() / "content" / "catalogues" / "miningUpgrades.json");
    std::string catalogue((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t first = catalogue.find(FIRST_STORAGE);
    const size_t gained = first == std::string::npos ? first : catalogue.find(FIRST_STORAGE_GAIN, first);
    if (gained == std::string::npos) {
        ADD_FAILURE() << "the pack's first canister holds " << FIRST_STORAGE_GAIN;
        return {};
    }
    catalogue.replace(gained, std::string(FIRST_STORAGE_GAIN).size(), ONE_CRYSTAL_GAIN);
    std::filesystem::create_directories(root);
    const std::filesystem::path written = root / "miningUpgrades.json";
    std::ofstream(written) << catalogue;
    return written;
}

class MiningPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "mining";
        std::filesystem::remove_all(root);
        sRoot = root;
        const std::filesystem::path pack = CompilePackWith(
            root / "pack",
            {{"mining_round_time", "180000"},
             {"mining_lava_dormant_time", "75000"},
             {"mining_post_round_time", "8000"},
             {"battleScoreboardTime", "3000"},
             {"pet_level_unlock_mining", "1"},
             {"mining_pet_search_time", "5000"}},
            {{"mines/clay.py", std::filesystem::current_path() / "tests" / "miningplay" / "crystal_clay.py"},
             {"mines/topsoil.py", std::filesystem::current_path() / "tests" / "miningplay" / "pit_surface.py"},
             {"catalogues/miningUpgrades.json", OneCrystalCanister(root)}});
        sBackend = std::make_unique<PlayBackend>(root / "backend", pack);
        sMia = std::make_unique<PlayerWindow>("Mia", root / "mia", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sNils = std::make_unique<PlayerWindow>("Nils", root / "nils", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    static void TearDownTestSuite() {
        sMia.reset();
        sNils.reset();
        sBackend.reset();
    }
    static void Save(PlayerWindow& player, const std::string& step) {
        SaveScreen("mining-play-" + step + "-" + player.name(), *player.Screen());
    }
    /// The play menu, the mine's tile, no thanks to the training and quick play, into a round of a mining room; the
    /// offer and the mine's menu are saved as they show.
    static bool EnterTheMine(PlayerWindow& player) {
        return QuickPlayTheMine(player, [&player](const std::string& step) { Save(player, step); });
    }
    /// Waits until the line has come `count` times.
    static bool WaitForCount(PlayerWindow& player, const std::string& line, int count, int timeoutMs = ROUND_MS) {
        return player.WaitForCount(line, count, timeoutMs);
    }

    /// Mia signs up, leaves, adopts a puppy as the pet shop would, comes back and picks it on the lobby's panel.
    static int32_t GiveMiaAPuppy(PlayerWindow& mia) {
        if (!mia.SignUp(PASSWORD)) {
            ADD_FAILURE() << "sign-up\n" << mia.program().Tail(40);
            return 0;
        }
        mia.Quit();
        PetGifts gifts;
        gifts.petKind = PUPPY;
        gifts.petName = PET_NAME;
        std::string error;
        const int32_t petId =
            GivePetAndItems(sBackend->address(), mia.name(), PASSWORD, gifts, sRoot / "set-up", error);
        if (petId == 0) {
            ADD_FAILURE() << error;
            return 0;
        }
        if (!mia.Start() || !mia.LogIn(PASSWORD)) {
            ADD_FAILURE() << "log-in\n" << mia.program().Tail(40);
            return 0;
        }
        mia.Click(PANEL_OPEN_X, PANEL_OPEN_Y);
        if (!mia.WaitForLine("social actions: the panel opens") || !mia.WaitForLine(PANEL_OPEN)) {
            ADD_FAILURE() << "the panel\n" << mia.program().Tail(20);
            return 0;
        }
        mia.Click(PETS_BUTTON_X, PETS_BUTTON_Y);
        if (!mia.WaitForLine("pets: the pets page lists 1 pets")) {
            ADD_FAILURE() << "the pets page\n" << mia.program().Tail(20);
            return 0;
        }
        mia.Click(FIRST_PET_X, FIRST_PET_Y);
        if (!mia.WaitForLine("pets: the own pet " + std::to_string(petId) + " joins the room")) {
            ADD_FAILURE() << "the pet's pick\n" << mia.program().Tail(20);
            return 0;
        }
        // The panel slides away with the pick; the play button is free again once it has.
        if (!mia.WaitForLine(PANEL_PUT_AWAY)) {
            ADD_FAILURE() << "the panel stays\n" << mia.program().Tail(20);
            return 0;
        }
        return petId;
    }
    /// The stage's point of the latest place of the own pet's button that the game logged.
    static std::optional<std::pair<int, int>> PetButtonPlace(PlayerWindow& player) {
        const std::optional<std::string> line = player.program().LastLine(PET_BUTTON_STANDS);
        if (!line) {
            return std::nullopt;
        }
        int x = 0;
        int y = 0;
        const std::string place = line->substr(line->find(PET_BUTTON_STANDS) + std::string(PET_BUTTON_STANDS).size());
        if (std::sscanf(place.c_str(), "%d,%d", &x, &y) != 2) {
            return std::nullopt;
        }
        return std::pair{x, y};
    }

    static std::filesystem::path sRoot;
    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sMia;
    static std::unique_ptr<PlayerWindow> sNils;
};

std::filesystem::path MiningPlayTest::sRoot;

std::unique_ptr<PlayBackend> MiningPlayTest::sBackend;
std::unique_ptr<PlayerWindow> MiningPlayTest::sMia;
std::unique_ptr<PlayerWindow> MiningPlayTest::sNils;

TEST_F(MiningPlayTest, TwoPlayersDigOneMineAndSeeTheRoundThrough) {
    PlayerWindow& mia = *sMia;
    PlayerWindow& nils = *sNils;
    ASSERT_TRUE(mia.Start());
    const int32_t petId = GiveMiaAPuppy(mia);
    ASSERT_NE(petId, 0);
    ASSERT_TRUE(nils.Start());
    ASSERT_TRUE(nils.SignUp(PASSWORD)) << nils.program().Tail(40);
    // Each game's word of the other's robot is looked for only from its own entry into the mine: before it, the
    // lobby tells of the other's sign-up, in a line that a busy game may write long after the sign-up ended.
    std::map<PlayerWindow*, size_t> inTheMine;
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(EnterTheMine(*player)) << player->name() << "\n" << player->program().Tail(40);
        inTheMine[player] = player->program().LinesWritten();
    }
    // Mia came in during the first round's limbo, whose end builds the round's mine again; Nils came in later.
    ASSERT_TRUE(WaitForCount(mia, MINE_BUILT, 1)) << mia.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(LANDING_MS));
    Save(mia, "arrival");
    Save(nils, "arrival");
    // A game tells of the other's robot in the mine's room when its own frames come to the room's word, which a
    // busy machine may give it long after the other's entry.
    ASSERT_TRUE(mia.WaitUntil("one to see the other come into the mine", [&] {
        return mia.program().CountLinesFrom(inTheMine[&mia], ROBOT_JOINED) > 0 ||
               nils.program().CountLinesFrom(inTheMine[&nils], ROBOT_JOINED) > 0;
    })) << "one sees the other come in";

    // Mia drives over the pit's edge and holds the mouse on its floor: her laser shows on both screens and the room
    // breaks the block for both.
    ASSERT_TRUE(mia.HoldUntil(
        "w",
        [&] {
            return std::any_of(std::begin(ON_THE_PIT_FLOOR), std::end(ON_THE_PIT_FLOOR),
                               [&](const char* line) { return mia.program().CountLines(line) > 0; });
        },
        DRIVE_MS))
        << mia.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(LANDING_MS));
    const std::string miaLaser = "mining: Mia's laser works on";
    const bool dug = mia.PressUntil(
        AIM_X, AIM_Y,
        [&] {
            if (mia.program().CountLines(miaLaser) > 0 && nils.program().CountLines(miaLaser) > 0 &&
                nils.program().CountLines(BLOCK_MINED) == 0) {
                Save(mia, "laser");
                Save(nils, "laser");
            }
            return mia.program().CountLines(BLOCK_MINED) > 0 && nils.program().CountLines(BLOCK_MINED) > 0;
        },
        DIG_MS);
    ASSERT_TRUE(dug) << mia.program().Tail(40) << "\n" << nils.program().Tail(40);
    EXPECT_GT(nils.program().CountLines(miaLaser), 0) << "Nils sees Mia's laser";
    const std::optional<std::string> minedByMia = mia.program().LastLine(BLOCK_MINED);
    const std::optional<std::string> minedForNils = nils.program().LastLine(BLOCK_MINED);
    ASSERT_TRUE(minedByMia && minedForNils);
    EXPECT_EQ(minedByMia->substr(minedByMia->find(BLOCK_MINED)), minedForNils->substr(minedForNils->find(BLOCK_MINED)))
        << "the same block goes for both";
    Save(mia, "dug");
    Save(nils, "dug");
    // Her first block brought a crystal, which fills her canister: the bot's help card says where to empty it, and
    // its button puts it away.
    ASSERT_TRUE(mia.WaitForLine(HELP_FULL)) << mia.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(mia, "bit-full");
    mia.Click(HELP_OK_X, HELP_OK_Y);
    ASSERT_TRUE(mia.WaitForLine(HELP_PUT_AWAY)) << mia.program().Tail(40);

    // The halo marks the extractor. Mia drives on to it: the room takes her crystals, her tokens come, her bot flies to
    // it on both screens, and its help card says that it is empty again.
    ASSERT_GT(mia.program().CountLines(HALO_SHOWN), 0) << mia.program().Tail(40);
    Save(mia, "halo");
    ASSERT_TRUE(mia.HoldUntil(
        "w", [&] { return mia.program().CountLines(EXTRACTED) > 0; }, DRIVE_MS))
        << mia.program().Tail(40);
    ASSERT_TRUE(nils.WaitForLine(MIAS_BOT_EXTRACTS)) << nils.program().Tail(40);
    ASSERT_TRUE(mia.WaitForLine(HELP_EMPTY)) << mia.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(mia, "extracted");
    Save(nils, "extracted");
    mia.Click(HELP_OK_X, HELP_OK_Y);
    ASSERT_TRUE(WaitForCount(mia, HELP_PUT_AWAY, 2, HELP_WAIT_MS)) << mia.program().Tail(40);
    // Nils came into the running round: his clock runs too.
    EXPECT_GT(nils.program().CountLines(CLOCK_RUNS), 0) << nils.program().Tail(40);
    // Each sees the other on the depth gauge, by the initial on a green dot.
    EXPECT_GT(nils.program().CountLines("mining: Mia is marked on the depth gauge"), 0)
        << "Nils's depth gauge marks Mia";
    EXPECT_GT(mia.program().CountLines("mining: Nils is marked on the depth gauge"), 0)
        << "Mia's depth gauge marks Nils";

    // A lava surge comes: both hear its warning and see it rise and recede, out of everyone's way.
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(WaitForCount(*player, LAVA_WARNS, 1)) << player->name() << "\n" << player->program().Tail(40);
    }
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(WaitForCount(*player, LAVA_RISES, 1)) << player->name() << "\n" << player->program().Tail(40);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    Save(mia, "surge");
    Save(nils, "surge");
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(WaitForCount(*player, LAVA_RECEDES, 1)) << player->name() << "\n" << player->program().Tail(40);
        EXPECT_EQ(player->program().CountLines(DESTROYED), 0) << player->name() << " sees nobody burn";
    }

    // The round ends for both; the players show by score, then the post-round screen, and the next mine is built.
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(player->WaitForLine(ROUND_END, ROUND_MS)) << player->name() << "\n" << player->program().Tail(40);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(mia, "round-end");
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(player->WaitForLine(POST_ROUND, ROUND_MS)) << player->name() << "\n" << player->program().Tail(40);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(mia, "ranking");
    Save(nils, "ranking");
    // After the scoreboard's time, the post-round screen: the place, the score, the countdown and the mine's crystals.
    ASSERT_TRUE(mia.WaitForLine(POST_ROUND_SCREEN, ROUND_MS)) << mia.program().Tail(40);
    // The title's picture comes after the screen has laid out its row, which then holds it between the two cups.
    ASSERT_TRUE(WaitForCount(mia, TITLE_ROW, 1)) << mia.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(mia, "post-round");
    const std::optional<std::string> row = mia.program().LastLine(TITLE_ROW);
    ASSERT_TRUE(row) << mia.program().Tail(40);
    int rowWidth = 0;
    int rowX = 0;
    int stageWidth = 0;
    ASSERT_EQ(std::sscanf(row->c_str() + row->find(TITLE_ROW) + std::strlen(TITLE_ROW), "%d wide at %d on a stage %d",
                          &rowWidth, &rowX, &stageWidth),
              3)
        << *row;
    EXPECT_GT(2 * rowWidth, stageWidth) << "a row of the cups alone: " << *row;
    EXPECT_NEAR(2 * rowX + rowWidth, stageWidth, 2) << "centred: " << *row;
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(WaitForCount(*player, IN_ROUND, 2)) << player->name() << "\n" << player->program().Tail(40);
    }
    // A mine for each round after limbo: Mia's second, Nils's first.
    ASSERT_TRUE(WaitForCount(mia, MINE_BUILT, 2)) << mia.program().Tail(40);
    ASSERT_TRUE(WaitForCount(nils, MINE_BUILT, 1)) << nils.program().Tail(40);
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS * 2));
    Save(mia, "next-mine");
    Save(nils, "next-mine");

    // Mia's puppy came with her and waits on the surface on both screens; the new round placed it again, and Mia's
    // robot is back on the surface. She taps its button, turning the camera until it is in view; both see it walk to
    // the pet portal, and later come back and walk home.
    const std::string pet = "mining: the pet " + std::to_string(petId);
    ASSERT_GT(mia.program().CountLines("mining: bringing the own pet " + std::to_string(petId)), 0)
        << mia.program().Tail(40);
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(player->WaitForAnyLine(pet + " waits in the mine", PET_WALK_MS)) << player->name() << "\n"
                                                                                     << player->program().Tail(40);
    }
    const auto buttonInView = [&] {
        return mia.program().CountLines(PET_BUTTON_IN_VIEW) > mia.program().CountLines(PET_BUTTON_OUT_OF_VIEW);
    };
    bool buttonShown = false;
    size_t beforeTheLastDrag = 0;
    for (int turn = 0; turn < CAMERA_TURNS && !buttonShown; ++turn) {
        buttonShown = mia.WaitUntil("the pet's button in view", buttonInView, PET_VIEW_WAIT_MS, POLL_MS);
        if (!buttonShown) {
            beforeTheLastDrag = mia.program().LinesWritten();
            mia.Drag(CAMERA_DRAG);
        }
    }
    ASSERT_TRUE(buttonShown) << mia.program().Tail(40);
    // The camera comes to rest after a drag, and the button with it: the game says where it rests.
    ASSERT_TRUE(mia.WaitUntil("the pet's button at rest", [&] {
        return mia.program().CountLinesFrom(beforeTheLastDrag, PET_BUTTON_STANDS) > 0;
    })) << mia.program().Tail(40);
    Save(mia, "pet-button");
    const std::string sent = "mining: sending the own pet " + std::to_string(petId) + " searching";
    bool tapped = false;
    for (int attempt = 0; attempt < TAP_ATTEMPTS && !tapped; ++attempt) {
        const std::optional<std::pair<int, int>> button = PetButtonPlace(mia);
        ASSERT_TRUE(button);
        mia.Click(button->first, button->second);
        tapped = mia.WaitForLine(sent, TAP_ANSWER_MS);
    }
    ASSERT_TRUE(tapped) << mia.program().Tail(40);
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(player->WaitForLine(pet + " walks to the portal")) << player->name() << "\n"
                                                                       << player->program().Tail(40);
    }
    Save(mia, "pet-searching");
    Save(nils, "pet-searching");
    for (PlayerWindow* player : {&mia, &nils}) {
        ASSERT_TRUE(player->WaitForLine(pet + " walks home", 2 * PET_WALK_MS)) << player->name() << "\n"
                                                                               << player->program().Tail(40);
    }
    ASSERT_TRUE(mia.WaitForLine("mining: the own pet " + std::to_string(petId) + " is back home", PET_WALK_MS))
        << mia.program().Tail(40);
    Save(mia, "pet-back");
    Save(nils, "pet-back");
}

}  // namespace
}  // namespace tl::test
