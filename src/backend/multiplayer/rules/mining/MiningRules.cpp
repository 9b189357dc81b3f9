/*
 * Runs the mining round on top of RoundRules: it builds the mine, keeps one Miner entry for each
 * player and turns commands and ticks into changes of both. A new mine is drawn when the room is
 * made and at each limbo; the round's start then outfits the miners anew and its end pays them
 * once. Clients get the mine as layer ids in "gml" and then one "mbm" for each cell cleared so
 * far. A mine that cannot be built leaves mMine empty, which MineRecord and TellClearedCells check
 * first.
 */
#include "backend/multiplayer/rules/mining/MiningRules.h"

#include <algorithm>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/RoundGrant.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

constexpr const char* MINE_LAYERS = "miningLayers";
constexpr const char* TRAINING_LAYER = "Training";
constexpr const char* MINE_SKYDOMES = "worldSkydomes";
constexpr const char* MINE_LAYOUTS = "voxelLayouts";
constexpr const char* MINE_WORLD_ITEMS = "worldItems";
constexpr const char* MINE_ERROR_RETURN = "rec";
constexpr int32_t MINE_ERROR_GAME_NOT_FOUND = 3;
constexpr int32_t MINE_EXTRACTOR_TYPE = 41;
constexpr int32_t MINE_DEFAULT_HEALTH = 2000;
constexpr int64_t MINE_DEFAULT_DEAD_MS = 2000;
constexpr int64_t MINE_DEFAULT_RESPAWNED_MS = 3000;
constexpr int32_t MINE_DEFAULT_BOMBS = 3;
// The kind of the sticks that each round starts with, as the clients count them.
constexpr const char* MINE_STARTING_DYNAMITE = "mining_tool_dynamite_normal";
constexpr int32_t MINE_DEFAULT_XP_BASE = 5;
constexpr int32_t MINE_DEFAULT_BLOCKS_PER_XP = 10;
constexpr int32_t MINE_DEFAULT_TOKENS_PER_COIN = 5;
constexpr int32_t MINE_VIP_FACTOR = 2;

// Called while the base class is still being constructed, so it reads the catalogues through a
// RoomParameters of its own. The second value of each line is the default in ms.
RoundTimes MiningRoundTimes(const CatalogPrices& catalogues) {
    const RoomParameters parameters(catalogues);
    RoundTimes times;
    times.limboMs = parameters.Ms("mining_limbo_time", 5000);
    times.roundMs = parameters.Ms("mining_round_time", 600000);
    times.endMs = parameters.Ms("mining_end_time", 5000);
    times.postMs = parameters.Ms("mining_post_round_time", 23000);
    return times;
}

// Each parameter falls back on the default that LavaTimes already holds.
LavaTimes MiningLavaTimes(const CatalogPrices& catalogues) {
    const RoomParameters parameters(catalogues);
    LavaTimes times;
    times.restHeight = parameters.Number("mining_lava_rest_height", times.restHeight);
    times.riseHeight = parameters.Number("mining_lava_rise_height", times.riseHeight);
    times.dormantMs = parameters.Ms("mining_lava_dormant_time", times.dormantMs);
    times.warningMs = parameters.Ms("mining_lava_warning_time", times.warningMs);
    times.riseMs = parameters.Ms("mining_lava_rise_time", times.riseMs);
    times.peakMs = parameters.Ms("mining_lava_peak_time", times.peakMs);
    times.recedeMs = parameters.Ms("mining_lava_recede_time", times.recedeMs);
    return times;
}

// Without the layout the sizes stay 0, and Mine::Stack refuses such a shape, so the room then has
// no mine.
MineShape MineShapeOf(const CatalogPrices& catalogues) {
    MineShape shape;
    const auto& layouts = catalogues.Catalogue(MINE_LAYOUTS);
    if (const auto layout = layouts.find(MiningRules::LAYOUT); layout != layouts.end()) {
        shape.width = ToInt32(layout->second.number("TotalVoxelsPerWidth"));
        shape.height = ToInt32(layout->second.number("TotalVoxelsPerHeight"));
        shape.depth = ToInt32(layout->second.number("TotalVoxelsPerDepth"));
        // At least 1, so that the top chunk layer, which is never dug, has a row or more.
        shape.chunkSize = std::max(1, ToInt32(layout->second.number("ChunkSize")));
    }
    shape.grid = WorldGrid::Of(MiningRules::LAYOUT, catalogues);
    return shape;
}

}  // namespace

// The far edge is not part of the chest: from cell 4 with size 3, it holds 4, 5 and 6 on that
// axis.
bool MiningRules::Chest::Holds(const GridCell& at) const {
    for (size_t axis = 0; axis < 3; ++axis) {
        if (at[axis] < cell[axis] || at[axis] >= cell[axis] + size[axis]) {
            return false;
        }
    }
    return true;
}

MiningRules::MiningRules(RoomSetup setup)
    : RoundRules(setup, MiningRoundTimes(*setup.catalogues)), mLava(MiningLavaTimes(*setup.catalogues)) {
    setLifeTimes(parameters().Ms("mining_dead_time", MINE_DEFAULT_DEAD_MS),
                 parameters().Ms("mining_respawned_time", MINE_DEFAULT_RESPAWNED_MS));
    BuildTileKinds();
    // No clock is given here, so the lava and the mine start at time 0; OnRoundStarted rests the
    // lava again with the real time.
    mLava.Rest(0);
    BuildMine(0);
}

void MiningRules::DescribeRoom(WireObject& snapshot, int64_t nowMs) const {
    RoundRules::DescribeRoom(snapshot, nowMs);
}

void MiningRules::Equip(PlayerLoadout& loadout) const {
    // Robots carry no weapon in the mine and have the mine's own health.
    loadout.weaponUniqueId = 0;
    loadout.passiveSkills.clear();
    // A parameter of 0 or less still gives a robot 1 health.
    loadout.maxHealth = std::max(1, parameters().Int("mining_robot_health", MINE_DEFAULT_HEALTH));
    loadout.maxShield = 0;
}

void MiningRules::OnEntered(RoomPlayer& player, int64_t nowMs) {
    // Drops an entry left from an earlier visit, so that MinerOf, which takes the first match,
    // cannot find a stale one.
    std::erase_if(mMiners, [&](const Miner& miner) { return miner.userId == player.userId(); });
    Miner& miner = mMiners.emplace_back();
    miner.userId = player.userId();
    Outfit(miner);
    RoundRules::OnEntered(player, nowMs);
    // Sent after the base class has handled the entry, since these messages change a mine that the
    // client must already have.
    TellClearedCells(player);
    // The newcomer sees the others' bots as they are fitted.
    for (const Miner& other : mMiners) {
        const RoomPlayer* owner = roster().Find(other.userId);
        if (other.userId == player.userId() || !owner) {
            continue;
        }
        // One "mu" for each of the two fittings, the laser and the storage, of every other miner.
        for (const Upgrade* upgrade : {&other.laser, &other.storage}) {
            WireObject fitted;
            fitted.putInt("a", owner->actorId());
            fitted.putInt("u", upgrade->uniqueId);
            outbox().ToPlayer(player.userId(), "mu", std::move(fitted));
        }
    }
}

void MiningRules::OnLeft(const RoomPlayer& player, int64_t nowMs) {
    // The others are told that the beam ends while the player's entry still says that it was
    // mining.
    if (Miner* miner = MinerOf(player.userId()); miner && miner->mining) {
        WireObject end;
        end.putInt("a", player.actorId());
        end.putInt("d", 0);
        outbox().ToRoom("mle", std::move(end));
    }
    // The entry must be gone before StepChests, or the chests would still count the player who
    // left.
    std::erase_if(mMiners, [&](const Miner& miner) { return miner.userId == player.userId(); });
    // Its chest may now lack a miner, and a giant chest asks for fewer.
    StepChests(nowMs);
}

// True means that the command was taken up here, even when the answer to the player is an error; a
// command unknown to the mine goes on to the base class.
bool MiningRules::OnCommand(RoomPlayer& player, const std::string& command, const WireObject& params, int64_t nowMs) {
    if (command == "gml") {
        ReplyMine(player, nowMs);
    } else if (command == "gls") {
        ReplyLava(player, nowMs);
    } else if (command == "mlb") {
        BeginLaser(player, params, nowMs);
    } else if (command == "mle") {
        EndLaser(player, nowMs);
    } else if (command == "mcr") {
        ClaimChest(player, params);
    } else if (command == "uit") {
        BuyUpgrade(player, params);
    } else if (command == "cit") {
        CraftTool(player, params);
    } else if (command == "uri") {
        PlaceDynamite(player, params, nowMs);
    } else if (command == "sps") {
        SendPetSearching(player, params, nowMs);
    } else if (command == "prfs") {
        PetArrived(player, params);
    } else if (command == "amp") {
        BringPet(player, params);
    } else {
        return RoundRules::OnCommand(player, command, params, nowMs);
    }
    return true;
}

void MiningRules::OnTick(int64_t nowMs) {
    RoundRules::OnTick(nowMs);
    // Asked after the base class has ticked, so that the steps follow the phase as this tick
    // leaves it. Outside a round digs, chests, extractors, lava, fuses and pets stand still.
    if (!inRound()) {
        return;
    }
    StepDigs(nowMs);
    StepChests(nowMs);
    StepExtractors(nowMs);
    StepLava(nowMs);
    StepFuses(nowMs);
    StepPets(nowMs);
}

void MiningRules::OnLimboStarted(int64_t nowMs) {
    BuildMine(nowMs);
}

void MiningRules::OnRoundStarted(int64_t nowMs) {
    // Digs and fuses of the time before the round must not reach into it, and clearing mGranted
    // lets the round's end pay again.
    mDigs.clear();
    mFuses.clear();
    mGranted = false;
    for (Miner& miner : mMiners) {
        Outfit(miner);
        // Set after Outfit, which replaces the whole entry and would wipe the sticks. A negative
        // parameter counts as 0.
        miner.dynamite = {
            {MINE_STARTING_DYNAMITE, std::max(0, parameters().Int("mining_mode_initial_bombs", MINE_DEFAULT_BOMBS))}};
    }
    RoundRules::OnRoundStarted(nowMs);
    // The dormant spell counts from the round's start, and TellLava comes last so that it tells
    // the state just set.
    mLava.Rest(nowMs);
    mNextBurnMs = nowMs;
    TellLava(nowMs);
}

void MiningRules::OnRoundEnded(int64_t) {
    mDigs.clear();
    mFuses.clear();
    for (Miner& miner : mMiners) {
        miner.mining.reset();
    }
    // Rewards are given once a round: a second call still stops the digging but pays nothing until
    // OnRoundStarted clears the flag.
    if (mGranted) {
        return;
    }
    mGranted = true;
    const std::vector<const RoomPlayer*> ranking = Ranking();
    std::vector<RoomPlayer*> ranked;
    std::vector<RoundReward> rewards;
    // These two are divisors, so a parameter of 0 is raised to 1.
    const int32_t tokensPerCoin = std::max(1, parameters().Int("mining_coins_tokens", MINE_DEFAULT_TOKENS_PER_COIN));
    const int32_t blocksPerXp = std::max(1, parameters().Int("mining_xp_blocks", MINE_DEFAULT_BLOCKS_PER_XP));
    const int32_t xpBase = std::max(0, parameters().Int("mining_xp_base", MINE_DEFAULT_XP_BASE));
    for (const RoomPlayer* entry : ranking) {
        // The ranking gives read-only entries, so the player is looked up again to write the
        // award. One who has left the roster or has no miner entry is passed over.
        RoomPlayer* player = roster().Find(entry->userId());
        const Miner* miner = MinerOf(entry->userId());
        if (!player || !miner) {
            continue;
        }
        RoundAward& award = player->award;
        // Whole coins only: at 5 tokens a coin, 23 tokens and 10 chest coins give 4 + 10 = 14. In
        // the same way 47 blocks at 10 a point over a base of 5 give 9 xp. The VIP amounts are
        // then 28 and 18.
        award.coins = miner->tokens / tokensPerCoin + miner->chestCoins;
        award.xp = xpBase + miner->blocksMined / blocksPerXp;
        award.vipCoins = MINE_VIP_FACTOR * award.coins;
        award.vipXp = MINE_VIP_FACTOR * award.xp;
        // Counted from the players already taken, so one who was passed over leaves no gap in the
        // places.
        award.finalPlace = static_cast<int32_t>(ranked.size()) + 1;
        // The award keeps the plain and the VIP amounts side by side; the reward carries just the
        // pair that this player gets.
        RoundReward reward{player->actorId(),
                           player->vip() ? award.vipCoins : award.coins,
                           player->vip() ? award.vipXp : award.xp,
                           {}};
        for (const auto& [catalogId, amount] : miner->extracted) {
            reward.holdings.emplace_back(catalogId, amount);
        }
        // The two lists grow together, so that the same index means the same player in both.
        ranked.push_back(player);
        rewards.push_back(std::move(reward));
    }
    RoundGrant::Deliver(ranked, rewards, setup().levelId, setup().lobby, outbox());
}

void MiningRules::OnKilled(RoomPlayer& victim, RoomPlayer*, int64_t nowMs) {
    if (Miner* miner = MinerOf(victim.userId())) {
        // A death loses what the canister held.
        miner->carried.clear();
        if (miner->mining) {
            EndLaser(victim, nowMs);
        }
    }
}

// Draws the layers, loads and stacks them, and then renews what depends on the mine. False when a
// layer does not read or the layers do not fit; mMine is then empty.
bool MiningRules::BuildMine(int64_t nowMs) {
    const MineShape shape = MineShapeOf(*setup().catalogues);
    std::vector<MineLayer> layers;
    std::vector<int32_t> layerIds;
    for (const CatalogPrice* record : DrawLayers()) {
        std::optional<MineLayer> layer =
            MineLayerFile::Load(setup().contentDir, record->text("ViewId"), shape.width, shape.depth);
        if (!layer) {
            LogWarn("mining: the layer {} of room {} does not read", record->text("ViewId"), setup().roomId);
            mMine.reset();
            return false;
        }
        layers.push_back(std::move(*layer));
        layerIds.push_back(record->uniqueId);
    }
    mMine = Mine::Stack(shape, std::move(layers));
    if (!mMine) {
        LogWarn("mining: the layers of room {} do not fill the mine", setup().roomId);
        return false;
    }
    // Taken over only once the stack stands, so that the ids sent to the clients belong to the
    // mine in mMine.
    mLayerIds = std::move(layerIds);
    mDeepestMined = 0;
    mSkydomeId = 0;
    if (!mLayerIds.empty()) {
        const auto top = setup().catalogues->FindByUniqueId(MINE_LAYERS, mLayerIds.front());
        const auto& skies = setup().catalogues->Catalogue(MINE_SKYDOMES);
        // The sky is the one that the top layer names; the id stays 0 when the layer or its sky is
        // not in the catalogues.
        if (const auto sky = top ? skies.find(top->second->text("Skydome")) : skies.end(); sky != skies.end()) {
            mSkydomeId = sky->second.uniqueId;
        }
    }
    // Digs and fuses belong to the mine that was just replaced.
    mDigs.clear();
    mFuses.clear();
    // Needs the new mMine in place, because it reads the mine's items.
    FindItems();
    BuildChests();
    LogInfo("mining: room {} has a new mine of {} layers at {}", setup().roomId, mLayerIds.size(), nowMs);
    return true;
}

// Picks the catalogue records of a mine's layers, from the top down. The pointers lead into the
// catalogue, and the same record may come more than once.
std::vector<const CatalogPrice*> MiningRules::DrawLayers() const {
    std::vector<const CatalogPrice*> records;
    for (const auto& [id, record] : setup().catalogues->Catalogue(MINE_LAYERS)) {
        // The training's layers make the training's own mine, never a room's.
        if (record.number(TRAINING_LAYER) == 0) {
            records.push_back(&record);
        }
    }
    // ShopOrder is the order of depth: the lowest becomes the surface and the highest the bottom.
    std::sort(records.begin(), records.end(), [](const CatalogPrice* a, const CatalogPrice* b) {
        return a->number("ShopOrder") < b->number("ShopOrder");
    });
    if (records.empty()) {
        return {};
    }
    // The surface on top and the deepest record at the bottom; between them the middle records in their order,
    // each at least once while there is room, the rest drawn.
    std::vector<const CatalogPrice*> middle;
    // With one or two records nothing lies between surface and bottom, so the last record fills
    // the middle too and the draw below has something to pick.
    if (records.size() > 2) {
        middle.assign(records.begin() + 1, records.end() - 1);
    } else {
        middle.push_back(records.back());
    }
    std::vector<size_t> picks;
    for (size_t index = 0; index < LAYER_COUNT - 2; ++index) {
        const auto drawnPick = static_cast<size_t>(RandomCustom::Fraction() * static_cast<double>(middle.size()));
        // Six picks from four middle records are 0, 1, 2, 3 and two drawn ones. With more middle
        // records than picks nothing is left to chance: the first ones in order are taken. The
        // bound keeps a fraction of 1 from pointing past the end.
        picks.push_back(index < middle.size() ? index : std::min(drawnPick, middle.size() - 1));
    }
    // Sorting brings repeats next to each other and keeps the order of depth: drawn picks 1 and 3
    // make 0, 1, 1, 2, 3, 3.
    std::sort(picks.begin(), picks.end());
    std::vector<const CatalogPrice*> drawn{records.front()};
    for (const size_t pick : picks) {
        drawn.push_back(middle[pick]);
    }
    drawn.push_back(records.back());
    return drawn;
}

// Null when the catalogue has no such item, so callers must check.
const CatalogPrice* MiningRules::CatalogueItemOf(const PlacedItem& placed) const {
    const auto& items = setup().catalogues->Catalogue(MINE_WORLD_ITEMS);
    const auto found = items.find(placed.catalogId);
    return found == items.end() ? nullptr : &found->second;
}

// Needs a mine. The extractors are kept as pointers into its item list, so each new mine calls for
// a new search.
void MiningRules::FindItems() {
    mExtractors.clear();
    for (const PlacedItem& placed : mMine->items()) {
        const CatalogPrice* item = CatalogueItemOf(placed);
        if (item && ToInt32(item->number("Type")) == MINE_EXTRACTOR_TYPE) {
            mExtractors.push_back(&placed);
        }
    }
    setSpawnPoints(SpawnPoints::OfWorld(mMine->items(), LAYOUT, *setup().catalogues));
}

void MiningRules::ReplyMine(RoomPlayer& player, int64_t nowMs) {
    std::optional<WireObject> record = MineRecord(nowMs);
    if (!record) {
        SendError(player, "gml", MINE_ERROR_GAME_NOT_FOUND);
        return;
    }
    outbox().ToPlayer(player.userId(), "gml", std::move(*record));
}

// Serves the two requests that a client may make before it is in the room, with the same records
// as inside. No value means that the command is not answered here; a missing mine is still an
// answer, with an error code and no reply.
std::optional<RuleAnswer> MiningRules::AnswerBeforeEntry(const std::string& command, int64_t nowMs) const {
    if (command == "gml") {
        RuleAnswer answer;
        answer.reply = MineRecord(nowMs);
        answer.errorCode = answer.reply ? 0 : MINE_ERROR_GAME_NOT_FOUND;
        return answer;
    }
    if (command == "gls") {
        return RuleAnswer{LavaRecord(nowMs), 0};
    }
    return std::nullopt;
}

std::optional<WireObject> MiningRules::MineRecord(int64_t nowMs) const {
    if (!mMine) {
        return std::nullopt;
    }
    WireObject reply;
    WireValue::Array layers;
    for (const int32_t id : mLayerIds) {
        layers.push_back(WireValue::Int(id));
    }
    reply.putArray("l", std::move(layers));
    // The clients build the mine from the layer files and hear of each cleared cell after their entry.
    reply.putBytes("ld", Bytes());
    reply.putInt("dm", mDeepestMined);
    reply.putInt("sd", mSkydomeId);
    WireValue::Array pets;
    // Goes by index because PetPlaceOf asks for the miner's position in the list.
    for (size_t index = 0; index < mMiners.size(); ++index) {
        const Miner& miner = mMiners[index];
        const std::optional<RoomPoint> place = PetPlaceOf(index);
        if (miner.petId == 0 || !place) {
            continue;
        }
        const RoomPoint& spot = *place;
        WireObject pet;
        pet.putInt("id", miner.petId);
        pet.putInt("x", ToInt32(spot.x));
        pet.putInt("y", ToInt32(spot.y));
        pet.putInt("z", ToInt32(spot.z));
        // True as long as a time for the pet's return is set.
        pet.putBool("s", miner.petBackAtMs != 0);
        pets.push_back(WireValue::FromObject(std::move(pet)));
    }
    reply.putArray("mp", std::move(pets));
    WireValue::Array chests;
    // The giant chest travels apart from the list, as "bcs" and "bcd"; these values stand when the
    // mine has none.
    int32_t giantState = CHEST_DESPAWNED;
    int32_t giantMs = 0;
    for (const Chest& chest : mChests) {
        // The ms until an opened chest goes: gone at 12000 and asked at 9500 gives 2500. It is 0
        // in the other states and never negative.
        const int32_t left =
            chest.state == CHEST_OPENED ? static_cast<int32_t>(std::max<int64_t>(0, chest.goneAtMs - nowMs)) : 0;
        // A chest that is opening shows as closed: the opening is told as it goes on.
        const int32_t state = chest.state == CHEST_OPENING ? CHEST_CLOSED : chest.state;
        if (chest.giant) {
            giantState = state;
            giantMs = left;
            continue;
        }
        // Chests that are gone are left out of the list, while a giant one has its fixed fields
        // and is told as despawned below.
        if (chest.state == CHEST_GONE) {
            continue;
        }
        WireObject record;
        record.putInt("x", chest.cell[0]);
        record.putInt("y", chest.cell[1]);
        record.putInt("z", chest.cell[2]);
        record.putInt("t", chest.type);
        record.putInt("pr", chest.playersRequired);
        record.putInt("s", state);
        record.putInt("d", left);
        chests.push_back(WireValue::FromObject(std::move(record)));
    }
    reply.putArray("ch", std::move(chests));
    reply.putInt("bcs", giantState == CHEST_GONE ? CHEST_DESPAWNED : giantState);
    reply.putInt("bcd", giantMs);
    return reply;
}

void MiningRules::TellClearedCells(const RoomPlayer& player) {
    if (!mMine) {
        return;
    }
    // One message a cell, in the order of clearing and to this player alone, each with an empty
    // "a" and id 0.
    for (const GridCell& cell : mMine->cleared()) {
        WireObject mined;
        mined.putArray("a", WireValue::Array());
        mined.putInt("x", cell[0]);
        mined.putInt("y", cell[1]);
        mined.putInt("z", cell[2]);
        mined.putInt("id", 0);
        outbox().ToPlayer(player.userId(), "mbm", std::move(mined));
    }
}

// Null for a player without an entry. Entries are added and erased as players come and go, so use
// the pointer at once and do not keep it.
MiningRules::Miner* MiningRules::MinerOf(int32_t userId) {
    for (Miner& miner : mMiners) {
        if (miner.userId == userId) {
            return &miner;
        }
    }
    return nullptr;
}

// Sets a miner back to the start: tokens, finds, tools and any dig go, while the user and the pet
// with its return time are carried over. An upgrade type that the search does not find leaves the
// default fitting.
void MiningRules::Outfit(Miner& miner) const {
    const int32_t userId = miner.userId;
    const int32_t petId = miner.petId;
    const int64_t petBackAtMs = miner.petBackAtMs;
    miner = Miner();
    miner.userId = userId;
    miner.petId = petId;
    miner.petBackAtMs = petBackAtMs;
    if (std::optional<Upgrade> laser = NextOfType("MiningLaser", -1)) {
        miner.laser = *laser;
    }
    if (std::optional<Upgrade> storage = NextOfType("MiningStorage", -1)) {
        miner.storage = *storage;
    }
}

// One message serves every refused command; "cmd" tells the client which of its requests the code
// answers.
void MiningRules::SendError(const RoomPlayer& player, const std::string& command, int32_t code) {
    WireObject error;
    error.putInt("cd", code);
    error.putText("cmd", command);
    outbox().ToPlayer(player.userId(), MINE_ERROR_RETURN, std::move(error));
}

}  // namespace tl::backend
