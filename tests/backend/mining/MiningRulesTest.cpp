// The mine's rules without sockets: the mine of each round, the lasers' checks and work, crystals, extraction,
// upgrades, chests and their claims, the lava, dynamite, deaths and the round's grant.
#include <algorithm>

#include "MiningRoomFixture.h"
#include "backend/multiplayer/rules/RoomPlayer.h"
#include "base/ByteArray.h"

namespace tl::backend::test {
namespace {

// Plays the mine's rules directly: a test places robots, speaks commands through Say, moves the
// clock with Run and reads the answers from the outbox. Said empties that outbox, so a bare call
// to it throws away earlier pushes and the next call holds just what followed; the order of these
// calls matters. Of then picks one command out of the pushes. The mine changes as it is dug, so
// PlainBlock and CellWhere find another cell once the previous one is gone. The expected numbers
// rest on the compiled pack's catalogues and layers.
constexpr int32_t ANN = 1;
constexpr int32_t BOB = 2;
constexpr int32_t OBSIDIAN = 139;
// What a starting laser needs alone for a plain block. Run shortens its last step to end exactly
// on time, so Run(BLOCK_MS) makes twelve steps of 50 ms and one of 25, and the block falls on the
// last.
constexpr int64_t BLOCK_MS = 625;

/// A dynamite's placement as a player's game sends it: the stick's record at a cell, with what the game claims of its
/// owner and a message of its own.
WireObject DynamitePlacement(const CatalogPrice& stick, const std::string& kind, const GridCell& cell,
                             const std::string& text = "") {
    RoomItemRecord record;
    record.item.catalogId = kind;
    // The stick's id goes both into the record and beside it under "u", and the rules compare the
    // two. The caller must pass a kind that belongs to the stick, since the record's name comes
    // from the one and its id from the other.
    record.item.uniqueId = stick.uniqueId;
    record.item.cell = cell;
    RoomItemStamp claimed;
    // No entrant of these tests has this actor id or name, as the fixture makes ids of ten times
    // the user and names of "miner" and a number. Finding one of them in an answer would mean that
    // the claim was passed on.
    claimed.ownerActorId = 999;
    claimed.ownerName = "Mallory";
    claimed.ownerProfileId = "p-mallory";
    claimed.text = text;
    WireObject place;
    place.putInt("u", stick.uniqueId);
    place.putBytes("b", PlacedItemList::WriteRoomRecord(record, claimed));
    return place;
}

std::string Inflated(const Bytes& record) {
    // Text inside a deflated record cannot be searched, so it is inflated on a copy first. The
    // result is raw bytes held in a string, good for find but not for printing.
    ByteArray bytes(record);
    bytes.uncompress();
    const Bytes plain = bytes.takeBytes();
    return std::string(plain.begin(), plain.end());
}

std::vector<int32_t> IntsOf(const WireValue::Array& values) {
    std::vector<int32_t> ints;
    for (const WireValue& value : values) {
        ints.push_back(value.asInt());
    }
    return ints;
}

class MiningRulesTest : public MiningRoomFixture {
protected:
    /// Mines `crystals` crystals and empties them at an extractor: each is worth 5 tokens or more.
    void EarnTokens(int32_t user, int32_t crystals) {
        const Mine& mine = *rules->mine();
        for (int32_t count = 0; count < crystals; ++count) {
            // Each turn searches afresh, and the crystal just mined is gone by then, so the next
            // turn gets another one. Obsidian is left out because a laser cannot break it, and the
            // turn would then bring nothing.
            const GridCell crystal = CellWhere([&](const GridCell& cell) {
                return mine.CrystalAt(cell) != 0 && mine.TileAt(cell) >= Mine::FIRST_BLOCK_TILE &&
                       mine.TileAt(cell) != OBSIDIAN;
            });
            StandBy(user, crystal);
            Say(user, "mlb", CellParams(crystal));
            Run(BLOCK_MS);
        }
        // The canister is emptied by standing near the extractor while the clock steps, so the
        // robot is moved there and given one tick. It stays there afterwards, and callers must
        // move it before it digs again. Eight crystals take 8 * 625 + 50 = 5050 ms of the round.
        for (const PlacedItem& item : mine.items()) {
            if (item.catalogId == "world_item_mine_extractor") {
                rules->Move(user, mine.CentreOf(item.cell));
            }
        }
        Run(TICK_MS);
    }
};

TEST_F(MiningRulesTest, TheRecordListsEightLayersFromTheSurfaceDownAndTheChestsClosed) {
    StartRound({ANN});
    Say(ANN, "gml");
    const std::vector<RoomPush> said = Of(Said(), "gml");
    ASSERT_EQ(said.size(), 1U);
    const WireObject& record = said[0].params;
    const std::vector<int32_t> layers = IntsOf(record.getArray("l"));
    ASSERT_EQ(layers.size(), 8U);
    EXPECT_EQ(layers.front(), 1) << "the surface on top";
    EXPECT_EQ(layers.back(), 5) << "the magma at the bottom";
    // Eight layers share the ids from 1 to 5, so ids repeat; the order may stand still from one
    // layer to the next but must not fall back.
    EXPECT_TRUE(std::is_sorted(layers.begin(), layers.end()));
    EXPECT_TRUE(std::none_of(layers.begin(), layers.end(), [&](int32_t id) {
        const auto layer = catalogues.FindByUniqueId("miningLayers", id);
        // An id that the catalogue does not know counts as a failure too, as does a layer marked
        // for training.
        return !layer || layer->second->number("Training") != 0;
    })) << "never a layer of the training's own mine";
    EXPECT_TRUE(record.getBytes("ld").empty());
    EXPECT_EQ(record.getInt("sd"), catalogues.Catalogue("worldSkydomes").at("skydome_sunny").uniqueId)
        << "the surface layer's sky";
    // Without this check an empty list would let the loop below pass without testing a single
    // chest.
    ASSERT_FALSE(record.getArray("ch").empty());
    for (const WireValue& chest : record.getArray("ch")) {
        EXPECT_EQ(chest.asObject().getInt("s"), MiningRules::CHEST_CLOSED);
        // A chest's cells are marked as taken in the mine, which is why PlainBlock passes over
        // that tile when it looks for ordinary rock.
        EXPECT_EQ(rules->mine()->TileAt(
                      {chest.asObject().getInt("x"), chest.asObject().getInt("y"), chest.asObject().getInt("z")}),
                  Mine::TILE_TAKEN);
    }
    EXPECT_EQ(record.getInt("bcs"), MiningRules::CHEST_CLOSED) << "the stone layer's giant chest";
    const Mine& mine = *rules->mine();
    EXPECT_EQ(mine.TileAt({5, 0, 5}), Mine::BEDROCK_TILE);
    const RoomPlayer* ann = rules->players().Find(ANN);
    // Heights count from the mine's bottom at 16 units a cell, so this product is the floor of the
    // top chunk layer, where no laser digs.
    EXPECT_GT(ann->position().y, (mine.shape().height - mine.shape().chunkSize) * 16.0) << "spawned on the surface";
}

TEST_F(MiningRulesTest, ALaserThatMayNotStartIsEndedForItsSenderAlone) {
    rules->Enter(Entrant(ANN), now);
    const GridCell block = PlainBlock();
    StandBy(ANN, block);
    // Throws away what the entry itself pushed, so that the next answers belong to the laser
    // alone.
    Said();
    Say(ANN, "mlb", CellParams(block));
    std::vector<RoomPush> said = Said();
    ASSERT_EQ(Of(said, "mle").size(), 1U) << "no round in limbo";
    EXPECT_EQ(Of(said, "mle")[0].to, RoomPush::To::Player);
    // The refusal carries no remaining time, unlike the "mle" of a laser that stops beside another
    // one, which tells the time still to go.
    EXPECT_EQ(Of(said, "mle")[0].params.getInt("d"), 0);
    Run(LIMBO_MS);
    StandBy(ANN, block);
    Said();

    const Mine& mine = *rules->mine();
    const int32_t top = mine.shape().height - mine.shape().chunkSize;
    const GridCell obsidian = CellWhere([&](const GridCell& cell) { return mine.TileAt(cell) == OBSIDIAN; });
    const GridCell empty = CellWhere([&](const GridCell& cell) { return mine.TileAt(cell) == Mine::TILE_EMPTY; });
    const std::vector<std::pair<const char*, GridCell>> refused = {
        {"the top chunk layer", {2, top, 2}},
        {"the bedrock row", {block[0], 0, block[2]}},
        {"outside the mine", {-1, block[1], block[2]}},
        {"obsidian, which only dynamite breaks", obsidian},
        {"an empty cell", empty},
    };
    for (const auto& [why, cell] : refused) {
        // The robot is moved beside every cell in turn, so that distance cannot be the reason for
        // the refusal and the named reason has to be.
        StandBy(ANN, cell);
        Say(ANN, "mlb", CellParams(cell));
        said = Said();
        EXPECT_EQ(Of(said, "mlb").size(), 0U) << why;
        ASSERT_EQ(Of(said, "mle").size(), 1U) << why;
        EXPECT_EQ(Of(said, "mle")[0].to, RoomPush::To::Player) << why;
    }
    // Too far from the robot's last position.
    RoomPoint far = mine.CentreOf(block);
    // The centre of the block plus 250 lies just past the reach of 245. The earlier cases stood 20
    // units away, so this one differs in distance.
    far.y += 250;
    rules->Move(ANN, far);
    Say(ANN, "mlb", CellParams(block));
    EXPECT_EQ(Of(Said(), "mle").size(), 1U) << "beyond 245 units";
    EXPECT_NE(mine.TileAt(block), Mine::TILE_EMPTY);
}

TEST_F(MiningRulesTest, ABlockTakesItsTimeAndTwoLasersShareTheWork) {
    StartRound({ANN, BOB});
    const GridCell block = PlainBlock();
    StandBy(ANN, block);
    StandBy(BOB, block);
    Say(ANN, "mlb", CellParams(block));
    std::vector<RoomPush> said = Of(Said(), "mlb");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].to, RoomPush::To::Room) << "the sender hears it too";
    EXPECT_EQ(said[0].params.getInt("a"), ANN * 10);
    EXPECT_EQ(said[0].params.getInt("d"), BLOCK_MS);
    EXPECT_EQ(said[0].params.getDouble("p"), 0);

    // Progress belongs to the block and not to a laser: when Bob joins, the push carries the 0.48
    // already done and a new time for both.
    Run(300);
    Say(BOB, "mlb", CellParams(block));
    said = Of(Said(), "mlb");
    ASSERT_EQ(said.size(), 1U);
    // 300 of 625 ms done by one laser; the rest at twice the speed.
    EXPECT_NEAR(said[0].params.getDouble("p"), 300.0 / BLOCK_MS, 1e-9);
    // 625 - 300 leaves 325 ms of work; two lasers do it in 162.5 ms, told as 163.
    EXPECT_EQ(said[0].params.getInt("d"), 163);
    // 150 ms of two lasers add 300 to the 300 already done, so 600 of 625 are reached and the
    // block still stands. The next 50 ms carry it past the end.
    Run(150);
    EXPECT_TRUE(Of(Said(), "mbm").empty());
    Run(50);
    const std::vector<RoomPush> mined = Of(Said(), "mbm");
    ASSERT_EQ(mined.size(), 1U);
    // Both miners are credited, in the order in which their lasers began. The id is 0 because a
    // plain block holds no crystal.
    EXPECT_EQ(IntsOf(mined[0].params.getArray("a")), (std::vector<int32_t>{ANN * 10, BOB * 10}));
    EXPECT_EQ(mined[0].params.getInt("id"), 0);
    EXPECT_EQ(rules->mine()->TileAt(block), Mine::TILE_EMPTY);

    // A laser that stops leaves the block as it is; the other's remaining time is told.
    const GridCell next = PlainBlock();
    // The first block is empty by now, so this search gave another one, on which no work has been
    // done.
    StandBy(ANN, next);
    StandBy(BOB, next);
    Say(ANN, "mlb", CellParams(next));
    Say(BOB, "mlb", CellParams(next));
    Said();
    Say(ANN, "mle");
    said = Of(Said(), "mle");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].to, RoomPush::To::Room);
    // The clock has not moved since both lasers began, so no work is done and one laser needs the
    // full 625 ms again. With both at work it would have been half of that.
    EXPECT_EQ(said[0].params.getInt("d"), BLOCK_MS) << "Bob alone, from the start";
}

TEST_F(MiningRulesTest, ACrystalGoesToTheCanisterAndTheExtractorTurnsItIntoTokensAndScore) {
    StartRound({ANN});
    const Mine& mine = *rules->mine();
    const GridCell crystal = CellWhere([&](const GridCell& cell) {
        return mine.CrystalAt(cell) != 0 && mine.TileAt(cell) >= Mine::FIRST_BLOCK_TILE &&
               mine.TileAt(cell) != OBSIDIAN;
    });
    StandBy(ANN, crystal);
    Say(ANN, "mlb", CellParams(crystal));
    Run(BLOCK_MS);
    const std::vector<RoomPush> mined = Of(Said(), "mbm");
    ASSERT_EQ(mined.size(), 1U);
    // The push names the collectible by its unique id. The catalogue entry found through it gives
    // the token value that the score must match further down, so no price is written into the
    // test.
    const int32_t collectible = mined[0].params.getInt("id");
    const auto found = catalogues.FindByUniqueId("collectibles", collectible);
    ASSERT_TRUE(found) << "the crystal's collectible";
    const int32_t tokens = static_cast<int32_t>(found->second->number("MiningTokens"));
    EXPECT_EQ(mine.CrystalAt(crystal), 0);

    // The extractor stands on the surface; coming within 64 units of it empties the canister.
    const PlacedItem* extractor = nullptr;
    // A pointer into the mine's own item list; it is good for as long as this mine and its list
    // stand.
    for (const PlacedItem& item : mine.items()) {
        if (item.catalogId == "world_item_mine_extractor") {
            extractor = &item;
        }
    }
    ASSERT_NE(extractor, nullptr);
    RoomPoint near = mine.CentreOf(extractor->cell);
    near.x += 70;
    rules->Move(ANN, near);
    Run(100);
    EXPECT_TRUE(Of(Said(), "wiu").empty()) << "70 units away";
    // 60 units is inside the limit of 64. One tick is enough for the claim, where two ticks at 70
    // units brought none.
    near.x -= 10;
    rules->Move(ANN, near);
    Run(50);
    const std::vector<RoomPush> said = Said();
    const std::vector<RoomPush> claims = Of(said, "wiu");
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(IntsOf(claims[0].params.getArray("i")), (std::vector<int32_t>{88}));
    EXPECT_EQ(claims[0].params.getBytes("b"), (Bytes{0, 0, 0, 0, ANN}));
    // One crystal was mined, so the score is exactly its token value.
    EXPECT_EQ(rules->players().Find(ANN)->score(), tokens);
    Run(100);
    EXPECT_TRUE(Of(Said(), "wiu").empty()) << "an empty canister claims nothing";
}

TEST_F(MiningRulesTest, TheNextUpgradeIsSoldForTheRoundsTokensAndSpeedsTheLaser) {
    StartRound({ANN});
    WireObject buy;
    buy.putInt("c", MiningRules::SPACE_MINING_UPGRADES);
    buy.putInt("i", 3);  // the third laser, past the next one
    Say(ANN, "uit", buy);
    std::vector<RoomPush> replies = Of(Said(), "uit");
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_NE(replies[0].params.getInt("r"), 0);

    buy.putInt("i", 2);
    Say(ANN, "uit", buy);
    replies = Of(Said(), "uit");
    ASSERT_EQ(replies.size(), 1U);
    // The same request succeeds further down once tokens have been earned, so the missing tokens
    // are what refuses it here. The first refusal had another cause: it skipped a step.
    EXPECT_NE(replies[0].params.getInt("r"), 0) << "no tokens yet";

    // Eight crystals of 5 tokens or more pay for the next laser (40 tokens).
    EarnTokens(ANN, 8);
    // Eight crystals at the lowest worth of 5 make exactly the price of 40, so eight is the
    // smallest count that is sure to pay.
    ASSERT_GE(rules->players().Find(ANN)->score(), 40);
    Said();
    Say(ANN, "uit", buy);
    const std::vector<RoomPush> said = Said();
    replies = Of(said, "uit");
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].params.getInt("r"), 0);
    EXPECT_EQ(replies[0].params.getInt("i"), 2);
    ASSERT_EQ(Of(said, "mu").size(), 1U);
    EXPECT_EQ(Of(said, "mu")[0].params.getInt("a"), ANN * 10);

    // The upgrade is proved on a fresh plain block, since the time told at the start of digging is
    // where the laser's speed shows.
    const GridCell block = PlainBlock();
    StandBy(ANN, block);
    Say(ANN, "mlb", CellParams(block));
    const std::vector<RoomPush> begun = Of(Said(), "mlb");
    ASSERT_EQ(begun.size(), 1U);
    // 625 / 1.5 is 416.67, told as 416.
    EXPECT_EQ(begun[0].params.getInt("d"), 416) << "625 ms at 1.5 times the speed";
}

// A mine's recipe makes its tool for the round's tokens; a recipe of elsewhere is not crafted in the room.
TEST_F(MiningRulesTest, DynamiteIsCraftedForTheRoundsTokensAndOtherRecipesAreNot) {
    StartRound({ANN});
    // Returns everything said since the last call, so each craft is judged by its own answer:
    // "cit" when made, "rec" when refused.
    const auto craft = [&](const char* recipe) {
        WireObject params;
        params.putInt("u", catalogues.Catalogue("craftingRecipes").at(recipe).uniqueId);
        Say(ANN, "cit", params);
        return Said();
    };
    EXPECT_EQ(Of(craft("recipe_mine_dynamite"), "rec").size(), 1U) << "no tokens yet";
    EarnTokens(ANN, 8);
    const int32_t tokens = rules->players().Find(ANN)->score();
    ASSERT_GE(tokens, 30);
    Said();
    const std::vector<RoomPush> crafted = Of(craft("recipe_mine_dynamite"), "cit");
    ASSERT_EQ(crafted.size(), 1U);
    EXPECT_EQ(crafted[0].params.getText("mri"), "mining_tool_dynamite_normal");
    EXPECT_EQ(Of(craft("recipe_coins"), "rec").size(), 1U) << "the coins are crafted on the lobby";
    // The yield depends on which crystals the search met. With 45 tokens, 15 are left after the
    // first stick and the second is refused; with 60 or more it could be paid for, so nothing is
    // checked then.
    if (tokens < 60) {
        EXPECT_EQ(Of(craft("recipe_mine_dynamite"), "rec").size(), 1U) << "the first one took 30 tokens";
    }
}

TEST_F(MiningRulesTest, AChestOpensForEnoughMinersAndEachOfThemClaimsOnce) {
    StartRound({ANN, BOB});
    Say(ANN, "gml");
    const std::vector<RoomPush> record = Of(Said(), "gml");
    ASSERT_EQ(record.size(), 1U);
    // A chest that one miner opens.
    std::optional<GridCell> chest;
    for (const WireValue& entry : record[0].params.getArray("ch")) {
        // "pr" is the number of miners a chest wants. With 1, Ann alone can open it, and Bob's
        // later help shows that more miners are welcome.
        if (entry.asObject().getInt("pr") == 1) {
            chest = GridCell{entry.asObject().getInt("x"), entry.asObject().getInt("y"), entry.asObject().getInt("z")};
        }
    }
    ASSERT_TRUE(chest);
    StandBy(ANN, *chest);
    StandBy(BOB, *chest);
    Say(ANN, "mlb", CellParams(*chest));
    std::vector<RoomPush> said = Said();
    ASSERT_EQ(Of(said, "mlb").size(), 1U);
    ASSERT_EQ(Of(said, "mcs").size(), 1U);
    EXPECT_EQ(Of(said, "mcs")[0].params.getInt("s"), MiningRules::CHEST_OPENING);
    EXPECT_EQ(Of(said, "mcs")[0].params.getInt("d"), 5000);
    // Closing throws the opening time away: the next laser starts again from 5000 ms.
    Say(ANN, "mle");
    said = Said();
    ASSERT_EQ(Of(said, "mcs").size(), 1U) << "too few miners close it again";
    EXPECT_EQ(Of(said, "mcs")[0].params.getInt("s"), MiningRules::CHEST_CLOSED);

    Say(ANN, "mlb", CellParams(*chest));
    Run(2000);
    // Bob joins after 2 s, yet the chest opens 5 s after Ann began. A chest has a fixed opening
    // time, and more lasers do not shorten it as they do for a block.
    Say(BOB, "mlb", CellParams(*chest));
    Run(3000);
    said = Said();
    // Two changes, opening and opened; Bob's joining is not told as a change of the chest.
    ASSERT_EQ(Of(said, "mcs").size(), 2U);
    EXPECT_EQ(Of(said, "mcs")[1].params.getInt("s"), MiningRules::CHEST_OPENED);
    EXPECT_EQ(Of(said, "mcs")[1].params.getInt("d"), 30000);
    ASSERT_EQ(Of(said, "mbm").size(), 1U);
    EXPECT_EQ(IntsOf(Of(said, "mbm")[0].params.getArray("a")), (std::vector<int32_t>{ANN * 10, BOB * 10}));
    // The chest's cell is cleared when it opens, while the rewards stay there to be claimed for
    // the 30000 ms just told.
    EXPECT_EQ(rules->mine()->TileAt(*chest), Mine::TILE_EMPTY);

    WireObject claim = CellParams(*chest);
    claim.putInt("a", BOB * 10);  // another actor named: the sender claims for itself
    Say(ANN, "mcr", claim);
    said = Said();
    const std::vector<RoomPush> rewards = Of(said, "mcr");
    ASSERT_EQ(rewards.size(), 1U);
    // The reward goes to Ann although the request names Bob's actor, so the sender's identity
    // counts and the "a" in the request does not.
    EXPECT_EQ(rewards[0].userId, ANN);
    const WireValue::Array& roundRewards = rewards[0].params.getArray("tr");
    // Two rewards: a number of tokens from 18 to 37, and the upgrade after the one the miner has.
    // That upgrade is also told as an "mu" push, as a bought one is.
    ASSERT_EQ(roundRewards.size(), 2U);
    const int32_t tokens = roundRewards[0].asObject().getInt("a");
    EXPECT_GE(tokens, 18);
    EXPECT_LE(tokens, 37);
    EXPECT_EQ(roundRewards[0].asObject().getInt("c"), MiningRules::SPACE_CRAFTING_MATERIAL);
    EXPECT_EQ(roundRewards[1].asObject().getInt("c"), MiningRules::SPACE_MINING_UPGRADES);
    EXPECT_EQ(roundRewards[1].asObject().getInt("id"), 2) << "the next laser";
    EXPECT_EQ(rewards[0].params.getInt("s"), 25);
    ASSERT_EQ(Of(said, "mu").size(), 1U);
    EXPECT_EQ(Of(said, "mu")[0].params.getInt("u"), 2);

    Say(ANN, "mcr", claim);
    said = Said();
    EXPECT_TRUE(Of(said, "mcr").empty()) << "once per miner";
    EXPECT_EQ(Of(said, "rec").size(), 1U);
    // Ann's two claims must not use up Bob's: the claims are kept for each miner apart.
    Say(BOB, "mcr", CellParams(*chest));
    EXPECT_EQ(Of(Said(), "mcr").size(), 1U) << "Bob mined it too";
}

TEST_F(MiningRulesTest, AChestOpenedAtTheRoundsEndCannotBeClaimedOnceTheRoundIsOver) {
    StartRound({ANN});
    Say(ANN, "gml");
    const std::vector<RoomPush> record = Of(Said(), "gml");
    ASSERT_EQ(record.size(), 1U);
    // The highest chest that one miner opens: the lava, which surges near the round's end, stays below it.
    std::optional<GridCell> chest;
    for (const WireValue& entry : record[0].params.getArray("ch")) {
        const WireObject& listed = entry.asObject();
        if (listed.getInt("pr") == 1 && (!chest || listed.getInt("y") > (*chest)[1])) {
            chest = GridCell{listed.getInt("x"), listed.getInt("y"), listed.getInt("z")};
        }
    }
    ASSERT_TRUE(chest);
    // Opened in the round's last seconds, so that it still stands open when the round is over.
    Run(rules->loop().timeLeftMs(now) - 8000);
    StandBy(ANN, *chest);
    Say(ANN, "mlb", CellParams(*chest));
    Run(5000);
    const std::vector<RoomPush> opened = Of(Said(), "mcs");
    ASSERT_FALSE(opened.empty());
    ASSERT_EQ(opened.back().params.getInt("s"), MiningRules::CHEST_OPENED);
    // Steps by single ticks and stops at the first one outside the round, so the claim comes right
    // after the end.
    while (rules->roomState() == RoundLoop::IN_ROUND) {
        Run(TICK_MS);
    }

    Say(ANN, "mcr", CellParams(*chest));
    const std::vector<RoomPush> said = Said();
    EXPECT_TRUE(Of(said, "mcr").empty()) << "its coins would come with a grant that has been made";
    ASSERT_EQ(Of(said, "rec").size(), 1U);
    EXPECT_EQ(Of(said, "rec")[0].params.getInt("cd"), 19);
    EXPECT_EQ(Of(said, "rec")[0].params.getText("cmd"), "mcr");
    Say(ANN, "gprd");
    // No coins were granted, as nothing was claimed in time and nothing extracted.
    EXPECT_EQ(Of(Said(), "gprd").at(0).params.getInt("ec"), 0);
}

TEST_F(MiningRulesTest, TheGiantChestWantsTwoMinersOrAllButTwoPlayers) {
    // Five players less two make three wanted miners. The players 4 and 5 never dig; they are
    // there to raise the number.
    StartRound({ANN, BOB, 3, 4, 5});
    const Mine& mine = *rules->mine();
    GridCell origin{};
    for (const PlacedItem& item : mine.items()) {
        if (item.catalogId == "world_item_mine_giant_chest") {
            origin = item.cell;
        }
    }
    for (const int32_t user : {ANN, BOB}) {
        // The user numbers 1 and 2 serve as offsets along x, so each miner hits a different cell
        // of the same chest. The lasers must be counted for the chest as a whole and not for each
        // cell.
        const GridCell cell{origin[0] + user, origin[1], origin[2]};
        StandBy(user, cell);
        Say(user, "mlb", CellParams(cell));
    }
    EXPECT_TRUE(Of(Said(), "mcs").empty()) << "five players: three miners wanted";
    StandBy(3, origin);
    Say(3, "mlb", CellParams(origin));
    const std::vector<RoomPush> said = Of(Said(), "mcs");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("s"), MiningRules::CHEST_OPENING);
    EXPECT_EQ(said[0].params.getInt("x"), origin[0]);
}

TEST_F(MiningRulesTest, TheLavaSurgesOnItsClockAndBurnsWhoeverItReaches) {
    StartRound({ANN, BOB});
    // The resting lava stands at 128. Row 4 has its centre at 4 * 16 + 8 = 72, below it; row 80
    // has it at 1288, which stays above even the peak of 896.
    RoomPoint low = rules->mine()->CentreOf({30, 4, 30});
    rules->Move(ANN, low);
    RoomPoint high = rules->mine()->CentreOf({30, 80, 30});
    rules->Move(BOB, high);
    Run(3000);  // past the respawned time, when robots can be hurt
    std::vector<RoomPush> said = Said();
    std::vector<RoomPush> burns = Of(said, "di");
    ASSERT_FALSE(burns.empty()) << "the resting lava burns the bottom of the mine";
    for (const RoomPush& burn : burns) {
        // Bob must not burn while he stands high, so every burn in these three seconds has to be
        // Ann's.
        EXPECT_EQ(burn.params.getInt("t"), ANN);
        EXPECT_GE(burn.params.getInt("d"), 350);
        EXPECT_LE(burn.params.getInt("d"), 549);
    }

    // The 3 s already run are taken off, so the clock stops exactly 150 s into the round. The
    // single push shows that the state changed once on the way there.
    Run(150000 - 3000);
    said = Of(Said(), "lssc");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("s"), LavaSurge::STATE_ACTIVATING);
    Run(5000);
    said = Of(Said(), "lssc");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("s"), LavaSurge::STATE_RISING);
    EXPECT_EQ(said[0].params.getDouble("h"), 896);
    EXPECT_EQ(said[0].params.getInt("d"), 20000);
    // Half of the 20 s rise, from 128 to 896, puts the level at (128 + 896) / 2 = 512. The
    // tolerance of 1 leaves room for the curve's arithmetic.
    Run(10000);
    Say(BOB, "gls");
    said = Of(Said(), "gls");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("ls"), LavaSurge::STATE_RISING);
    EXPECT_NEAR(said[0].params.getDouble("lh"), 512, 1) << "half-way, on the clients' curve";
    EXPECT_EQ(said[0].params.getInt("ltst"), 10000);
    // The rest of the rise and the two spans after it. They bring three changes of state, and the
    // last one puts the lava back to rest.
    Run(10000 + 15000 + 10000);
    said = Of(Said(), "lssc");
    ASSERT_EQ(said.size(), 3U);
    EXPECT_EQ(said[2].params.getInt("s"), LavaSurge::STATE_DORMANT);
}

TEST_F(MiningRulesTest, ADeathEmptiesTheCanister) {
    StartRound({ANN});
    const Mine& mine = *rules->mine();
    const GridCell crystal = CellWhere([&](const GridCell& cell) {
        return mine.CrystalAt(cell) != 0 && mine.TileAt(cell) >= Mine::FIRST_BLOCK_TILE &&
               mine.TileAt(cell) != OBSIDIAN;
    });
    StandBy(ANN, crystal);
    Say(ANN, "mlb", CellParams(crystal));
    // Longer than the 625 ms the crystal needs, because the robot must also be past the time after
    // its spawn in which it cannot be hurt.
    Run(3000);
    Said();
    // Row 3 has its centre at 56, under the resting lava at 128. Two seconds of burning there are
    // enough to kill.
    rules->Move(ANN, mine.CentreOf({30, 3, 30}));
    Run(2000);
    ASSERT_EQ(rules->players().Find(ANN)->state(), RoomPlayer::STATE_DEAD);
    Run(5000);  // dead for 2 s, then back on the surface
    const PlacedItem* extractor = nullptr;
    for (const PlacedItem& item : mine.items()) {
        if (item.catalogId == "world_item_mine_extractor") {
            extractor = &item;
        }
    }
    ASSERT_NE(extractor, nullptr);
    rules->Move(ANN, mine.CentreOf(extractor->cell));
    Run(100);
    // The outbox was last emptied before the death, so this covers dying, respawning and the visit
    // to the extractor: at no point was the crystal paid out.
    EXPECT_TRUE(Of(Said(), "wiu").empty()) << "nothing left to extract";
}

TEST_F(MiningRulesTest, DynamiteClearsItsSphereButNeverTheBedrockAndEveryFuseBurns) {
    StartRound({ANN});
    const Mine& mine = *rules->mine();
    const auto& dynamite = catalogues.Catalogue("zozozaVadms").at("mining_tool_dynamite_normal");
    const GridCell low{30, 2, 30};
    const GridCell high = PlainBlock();
    for (const GridCell& cell : {low, high}) {
        // The robot stands by the upper cell for both placements. The lower stick is thus placed
        // from far away, and its blast cannot reach the robot.
        StandBy(ANN, high);
        Say(ANN, "uri", DynamitePlacement(dynamite, "mining_tool_dynamite_normal", cell));
    }
    std::vector<RoomPush> said = Of(Said(), "uri");
    ASSERT_EQ(said.size(), 2U);
    EXPECT_EQ(said[0].params.getInt("r"), 0);
    // The end of the fuse is told as a time on the room's clock, not as a span; it must be
    // compared with now before the clock runs on.
    EXPECT_EQ(said[0].params.getLong("e"), now + 3000);
    Run(3000);
    said = Said();
    // Both fuses were lit at the same moment and burn out on the same step. A room that kept a
    // single pending bomb would report one blast.
    ASSERT_EQ(Of(said, "de").size(), 2U) << "a second bomb keeps the first's blast";
    EXPECT_EQ(Of(said, "de")[1].params.getInt("r"), 3);
    EXPECT_EQ(mine.TileAt(high), Mine::TILE_EMPTY);
    // Two cells under a bomb with a radius of 3, so the blast reaches the bedrock and must spare
    // it, while the cell between them is cleared.
    EXPECT_EQ(mine.TileAt({30, 0, 30}), Mine::BEDROCK_TILE);
    EXPECT_EQ(mine.TileAt({30, 1, 30}), Mine::TILE_EMPTY);
    const std::vector<RoomPush> hurt = Of(said, "di");
    // Two blasts but one hit: damage is dealt by the distance to each bomb, not to everybody in
    // the mine.
    ASSERT_EQ(hurt.size(), 1U) << "only the robot beside the upper bomb";
    EXPECT_GE(hurt[0].params.getInt("d"), 180);
    EXPECT_LE(hurt[0].params.getInt("d"), 279);
}

TEST_F(MiningRulesTest, ADynamitesRecordIsTheRoomsOwnBeforeTheOthersSeeIt) {
    StartRound({ANN, BOB});
    const auto& normal = catalogues.Catalogue("zozozaVadms").at("mining_tool_dynamite_normal");
    const auto& medium = catalogues.Catalogue("zozozaVadms").at("mining_tool_dynamite_medium");
    const GridCell spot = PlainBlock();
    StandBy(ANN, spot);
    WireObject named = DynamitePlacement(medium, "mining_tool_dynamite_medium", spot);
    // Overwrites the outer id alone. The record inside still describes the medium stick, so the
    // two disagree and the placement is refused with "rec", not with a "uri" result.
    named.putInt("u", normal.uniqueId);
    Say(ANN, "uri", named);
    std::vector<RoomPush> said = Said();
    EXPECT_TRUE(Of(said, "uri").empty()) << "a record of another item than the one placed";
    ASSERT_EQ(Of(said, "rec").size(), 1U);
    EXPECT_EQ(Of(said, "rec")[0].params.getText("cmd"), "uri");

    Say(ANN, "uri", DynamitePlacement(normal, "mining_tool_dynamite_normal", spot, "mail me at ann@example.com"));
    said = Of(Said(), "uri");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("r"), 0);
    const std::string record = Inflated(said[0].params.getBytes("b"));
    // This name comes from the fixture's Entrant for user 1, so the room wrote it in from its own
    // player list.
    EXPECT_NE(record.find("miner 1"), std::string::npos) << "the owner is the placer as the room knows it";
    EXPECT_EQ(record.find("Mallory"), std::string::npos) << "what the game claimed of the owner is gone";
    EXPECT_EQ(record.find("p-mallory"), std::string::npos);
    const std::optional<RoomItemRecord> read = PlacedItemList::ReadRoomRecord(said[0].params.getBytes("b"));
    ASSERT_TRUE(read);
    // What belongs to the placement is kept: the cell is still the one that was sent, while the
    // owner's data and the message are the room's.
    EXPECT_EQ(read->item.cell, spot);
    EXPECT_EQ(read->text.find("example.com"), std::string::npos) << "the message is moderated: " << read->text;
}

// The room counts each kind of dynamite apart: the round's first sticks are the normal kind, a big one is placed
// only once crafted, and placing it takes nothing from the normal sticks.
TEST_F(MiningRulesTest, EachKindOfDynamiteIsPlacedFromItsOwnSticks) {
    StartRound({ANN});
    const GridCell spot = PlainBlock();
    const auto place = [&](const char* kind) {
        // Mining for tokens leaves the robot at the extractor, so it is brought back to the spot
        // before each placement. The result -1 stands for no "uri" answer at all and matches
        // neither of the two expected codes.
        StandBy(ANN, spot);
        Say(ANN, "uri", DynamitePlacement(catalogues.Catalogue("zozozaVadms").at(kind), kind, spot));
        const std::vector<RoomPush> said = Of(Said(), "uri");
        return said.empty() ? -1 : said[0].params.getInt("r");
    };
    constexpr int32_t PLACED = 0;
    constexpr int32_t NONE_LEFT = 2;
    EXPECT_EQ(place("mining_tool_dynamite_medium"), NONE_LEFT) << "no big dynamite at the round's start";
    // Eight crystals bring at least 40 tokens, so two turns normally reach the 60 that are wanted.
    // The limit of six keeps a mine that pays nothing from looping for ever, and the check after
    // the loop then reports it.
    for (int32_t crystals = 0; crystals < 6 && rules->players().Find(ANN)->score() < 60; ++crystals) {
        EarnTokens(ANN, 8);
    }
    ASSERT_GE(rules->players().Find(ANN)->score(), 60);
    WireObject craft;
    craft.putInt("u", catalogues.Catalogue("craftingRecipes").at("recipe_mine_dynamite_medium").uniqueId);
    Say(ANN, "cit", craft);
    const std::vector<RoomPush> crafted = Of(Said(), "cit");
    ASSERT_EQ(crafted.size(), 1U);
    EXPECT_EQ(crafted[0].params.getText("mri"), "mining_tool_dynamite_medium");
    EXPECT_EQ(place("mining_tool_dynamite_medium"), PLACED);
    EXPECT_EQ(place("mining_tool_dynamite_medium"), NONE_LEFT) << "one crafted, one placed";
    // The clock does not run between these placements, so no fuse burns out and several sticks lie
    // at one cell. Placing the medium stick must not have lowered this count of three.
    for (int32_t stick = 0; stick < 3; ++stick) {
        EXPECT_EQ(place("mining_tool_dynamite_normal"), PLACED) << "the round's three sticks are all still there";
    }
    EXPECT_EQ(place("mining_tool_dynamite_normal"), NONE_LEFT);
}

TEST_F(MiningRulesTest, TheRoundsEndGrantsTokensAsCoinsAndBlocksAsExperienceOnce) {
    StartRound({ANN, BOB});
    for (int32_t blocks = 0; blocks < 10; ++blocks) {
        // Bob digs ten plain blocks, which hold no crystal. He gains experience but no tokens, so
        // his coins below are 0.
        const GridCell block = PlainBlock();
        StandBy(BOB, block);
        Say(BOB, "mlb", CellParams(block));
        Run(BLOCK_MS);
    }
    while (rules->roomState() == RoundLoop::IN_ROUND) {
        Run(TICK_MS);
    }
    ASSERT_EQ(rules->roomState(), RoundLoop::END);
    Say(BOB, "gprd");
    const std::vector<RoomPush> said = Of(Said(), "gprd");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].params.getInt("exp"), 5 + 1);
    // The second experience value is twice the first: 12 for 6.
    EXPECT_EQ(said[0].params.getInt("vexp"), 2 * (5 + 1));
    EXPECT_EQ(said[0].params.getInt("ec"), 0);
    // Both scores are 0, and the tie goes to the one who entered first, so Bob is placed second.
    EXPECT_EQ(said[0].params.getInt("fp"), 2) << "nobody scored; Ann came first";
}

TEST_F(MiningRulesTest, AnotherRoundDigsANewMineAndALateComerHearsOfEveryClearedCell) {
    StartRound({ANN});
    const GridCell block = PlainBlock();
    StandBy(ANN, block);
    Say(ANN, "mlb", CellParams(block));
    Run(BLOCK_MS);
    ASSERT_EQ(Of(Said(), "mbm").size(), 1U);
    rules->Enter(Entrant(BOB), now);
    const std::vector<RoomPush> told = Of(Said(), "mbm");
    ASSERT_EQ(told.size(), 1U);
    // The cleared cell is sent to the newcomer alone, since Ann has already heard of it. Nobody is
    // credited in this copy, hence the empty list of actors, and one cleared cell makes one push.
    EXPECT_EQ(told[0].userId, BOB);
    EXPECT_TRUE(told[0].params.getArray("a").empty());
    EXPECT_EQ(told[0].params.getInt("x"), block[0]);

    // Counted from 625 ms into the round, 628 s run through its end and land in the limbo before
    // the next one.
    Run(600000 + 5000 + 23000);
    ASSERT_EQ(rules->roomState(), RoundLoop::LIMBO);
    // The mine is asked for again after the change of rounds instead of through a reference taken
    // earlier, which would be tied to the old mine.
    EXPECT_NE(rules->mine()->TileAt(block), Mine::TILE_EMPTY) << "a whole new mine";
    EXPECT_TRUE(rules->mine()->cleared().empty());
}

TEST_F(MiningRulesTest, APlayerWhoEntersInLimboHearsTheStateTheClockAndTheOthersBotsAndThenTheRoundsStart) {
    rules->Enter(Entrant(ANN), now);
    Run(LIMBO_MS / 2);
    Said();
    rules->Enter(Entrant(BOB), now);
    const std::vector<RoomPush> entry = Said();
    // Keeps what Bob would hear: pushes to the whole room and those addressed to him. Pushes meant
    // for Ann alone must not count as his.
    const auto toBob = [](const std::vector<RoomPush>& pushes, const std::string& command) {
        std::vector<RoomPush> found;
        for (const RoomPush& push : Of(pushes, command)) {
            if (push.to == RoomPush::To::Room || (push.to == RoomPush::To::Player && push.userId == BOB)) {
                found.push_back(push);
            }
        }
        return found;
    };
    ASSERT_EQ(toBob(entry, "rs").size(), 1U);
    EXPECT_EQ(toBob(entry, "rs")[0].params.getInt("s"), RoundLoop::LIMBO);
    EXPECT_EQ(toBob(entry, "dms").size(), 1U);
    const std::vector<RoomPush> bots = toBob(entry, "mu");
    // Bob has to learn what robots already there carry, one push for each of Ann's two upgrades,
    // or his game could not show them.
    ASSERT_EQ(bots.size(), 2U) << "Ann's laser and storage";
    EXPECT_EQ(bots[0].params.getInt("a"), Entrant(ANN).actorId);

    // Bob came in half-way, and his entry does not restart the limbo: the second half and one
    // extra tick are enough to pass its end.
    Run(LIMBO_MS / 2 + TICK_MS);
    ASSERT_EQ(rules->roomState(), RoundLoop::IN_ROUND);
    const std::vector<RoomPush> start = Said();
    ASSERT_EQ(toBob(start, "rs").size(), 1U);
    EXPECT_EQ(toBob(start, "rs")[0].params.getInt("s"), RoundLoop::IN_ROUND);
    ASSERT_EQ(toBob(start, "dms").size(), 1U);
    EXPECT_GT(toBob(start, "dms")[0].params.getLong("timeleft"), 0) << "the round's clock";
}

}  // namespace
}  // namespace tl::backend::test
