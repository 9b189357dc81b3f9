/*
 * Turns the time that lasers spend on a block into progress and, at the end, into a cleared cell.
 * BeginLaser puts a miner on a cell and EndLaser takes the miner off; in between a Dig holds the
 * fraction done, which WorkOut moves on at the joint speed of the lasers there. StepDigs picks out
 * the finished digs and hands them to Mined, which credits the miners and clears the cell.
 * BeginLaser gives a chest cell no Dig and leaves it to StepChest. Progress must be worked out
 * before the miners on a cell change, because the speed is read from mMiners at that moment.
 */
#include <algorithm>
#include <cmath>

#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* DIG_BLOCKS = "gameBlocks";
constexpr const char* DIG_COLLECTIBLES = "collectibles";
// Block types of "BlockType": never minable, and minable only by dynamite.
constexpr const char* DIG_UNMINABLE = "16";
constexpr const char* DIG_DYNAMITE_ONLY_A = "1";
constexpr const char* DIG_DYNAMITE_ONLY_B = "17";
constexpr int64_t DIG_DEFAULT_BLOCK_MS = 625;
constexpr int64_t DIG_DEFAULT_MIN_MS = 200;
constexpr double DIG_DEFAULT_RANGE = 245;
constexpr const char* DIG_MINING_MODE = "8";
/// The work is summed in fractions of a block, so a block done to the last rounding is done.
constexpr double DIG_DONE_TOLERANCE = 1e-9;

bool HasType(const CatalogPrice& block, const char* type) {
    const std::vector<std::string>& types = block.list("BlockType");
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// Fills a table indexed by tile code, so that later checks are a lookup instead of a catalogue
// search. Unminable blocks and codes outside the block range are skipped and stay TILE_KIND_NONE
// or beyond the table's end, which both checks below treat as not diggable.
void MiningRules::BuildTileKinds() {
    for (const auto& [id, block] : setup().catalogues->Catalogue(DIG_BLOCKS)) {
        const int32_t tile = block.uniqueId;
        if (tile < Mine::FIRST_BLOCK_TILE || tile > MAX_TILE || HasType(block, DIG_UNMINABLE)) {
            continue;
        }
        // The table grows to the highest code met: tile 40 makes it 41 entries long, with the gaps
        // set to TILE_KIND_NONE.
        if (mTileKinds.size() <= static_cast<size_t>(tile)) {
            mTileKinds.resize(static_cast<size_t>(tile) + 1, TILE_KIND_NONE);
        }
        const bool blastOnly = HasType(block, DIG_DYNAMITE_ONLY_A) || HasType(block, DIG_DYNAMITE_ONLY_B);
        mTileKinds[static_cast<size_t>(tile)] = blastOnly ? TILE_KIND_BLAST : TILE_KIND_LASER;
    }
}

bool MiningRules::IsLaserBlock(int32_t tile) const {
    return tile >= 0 && static_cast<size_t>(tile) < mTileKinds.size() &&
           mTileKinds[static_cast<size_t>(tile)] == TILE_KIND_LASER;
}

// Wider than IsLaserBlock: dynamite removes what a laser can dig as well as the blast-only blocks.
bool MiningRules::IsBlastBlock(int32_t tile) const {
    return tile >= 0 && static_cast<size_t>(tile) < mTileKinds.size() &&
           mTileKinds[static_cast<size_t>(tile)] != TILE_KIND_NONE;
}

void MiningRules::BeginLaser(RoomPlayer& player, const WireObject& params, int64_t nowMs) {
    Miner* miner = MinerOf(player.userId());
    const GridCell cell{params.getInt("x"), params.getInt("y"), params.getInt("z")};
    // The order of these tests matters: RefusalOf dereferences mMine and takes the miner by
    // reference. Its text is not sent on; only whether there is one counts here.
    if (!miner || !mMine || RefusalOf(player, *miner, cell)) {
        RefuseLaser(player);
        return;
    }
    // A miner works one cell at a time, so a laser moved elsewhere first ends on the old cell,
    // which settles the work there and tells the room. Starting again on the same cell skips this
    // and keeps the dig.
    if (miner->mining && *miner->mining != cell) {
        EndLaser(player, nowMs);
    }
    int64_t remainingMs = ENDLESS_MS;
    double done = 0;
    if (Chest* chest = ChestAt(cell)) {
        miner->mining = cell;
        if (chest->state == CHEST_OPENING) {
            remainingMs = std::max<int64_t>(0, chest->openAtMs - nowMs);
        }
    } else {
        Dig* dig = DigAt(cell);
        if (!dig) {
            dig = &mDigs.emplace_back(Dig{cell, 0, nowMs});
        }
        // The work so far is counted with the lasers that did it, before this one joins.
        WorkOut(*dig, nowMs);
        miner->mining = cell;
        done = std::min(dig->done, 1.0);
        // The time left at the new joint speed. With a 625 ms block half done by one laser of
        // multiplier 1, a second such laser makes the full time 312 ms, so 156 ms remain.
        remainingMs = ToInt32(std::ceil((1 - done) * static_cast<double>(DigDurationMs(MinersOn(cell)))));
    }
    WireObject begin;
    begin.putInt("a", player.actorId());
    begin.putInt("x", cell[0]);
    begin.putInt("y", cell[1]);
    begin.putInt("z", cell[2]);
    begin.putInt("f", params.getInt("f"));
    begin.putInt("d", static_cast<int32_t>(std::min<int64_t>(remainingMs, ENDLESS_MS)));
    begin.putDouble("p", done);
    outbox().ToRoom("mlb", std::move(begin));
    if (Chest* chest = ChestAt(cell)) {
        StepChest(*chest, nowMs);
    }
}

// Tests run from cheap to specific, and the bounds test must precede the tile and crystal lookups.
// Row 0 and the top layer are refused whatever they hold. A chest that is present stands in for
// the tile test, so the tile under it does not matter.
std::optional<std::string> MiningRules::RefusalOf(const RoomPlayer& player, const Miner& miner,
                                                  const GridCell& cell) const {
    if (!inRound()) {
        return "the round is not on";
    }
    if (!player.alive()) {
        return "the robot is dead";
    }
    if (!mMine->Contains(cell) || cell[1] < 1 || mMine->InTopLayer(cell[1])) {
        return "the cell is out of reach";
    }
    const auto chest = std::find_if(mChests.begin(), mChests.end(),
                                    [&](const Chest& each) { return each.state != CHEST_GONE && each.Holds(cell); });
    if (chest != mChests.end()) {
        if (chest->state == CHEST_OPENED) {
            return "the chest is open";
        }
    } else if (!IsLaserBlock(mMine->TileAt(cell))) {
        return "the block cannot be mined";
    }
    const double range = parameters().Number("mining_laser_range", DIG_DEFAULT_RANGE);
    if (player.position().DistanceSquaredTo(mMine->CentreOf(cell)) > range * range) {
        return "the block is too far";
    }
    // Only a cell with a crystal needs room in the canister: with room for 10 and 10 carried,
    // plain blocks can still be dug.
    if (mMine->CrystalAt(cell) != 0 &&
        miner.carried.size() >= static_cast<size_t>(std::max(0.0, miner.storage.gained))) {
        return "the canister is full";
    }
    return std::nullopt;
}

// Answers the asker alone, since no "mlb" went to the room for a refused laser.
void MiningRules::RefuseLaser(const RoomPlayer& player) {
    WireObject end;
    end.putInt("a", player.actorId());
    end.putInt("d", 0);
    outbox().ToPlayer(player.userId(), "mle", std::move(end));
}

void MiningRules::EndLaser(RoomPlayer& player, int64_t nowMs) {
    Miner* miner = MinerOf(player.userId());
    if (!miner || !miner->mining) {
        return;
    }
    const GridCell cell = *miner->mining;
    Dig* dig = DigAt(cell);
    if (dig) {
        // Must come before the reset below: this laser's share would otherwise be lost, as WorkOut
        // counts only miners still on the cell.
        WorkOut(*dig, nowMs);
    }
    miner->mining.reset();
    int64_t remainingMs = 0;
    const std::vector<Miner*> others = MinersOn(cell);
    if (Chest* chest = ChestAt(cell)) {
        StepChest(*chest, nowMs);
        remainingMs = chest->state == CHEST_OPENING ? std::max<int64_t>(0, chest->openAtMs - nowMs) : ENDLESS_MS;
    } else if (dig && !others.empty()) {
        remainingMs = ToInt32(std::ceil((1 - std::min(dig->done, 1.0)) * static_cast<double>(DigDurationMs(others))));
    }
    // Work does not outlast its miners: when the last laser leaves, the dig is dropped and the
    // next one starts from 0.
    if (dig && others.empty()) {
        std::erase_if(mDigs, [&](const Dig& each) { return each.cell == cell; });
    }
    WireObject end;
    end.putInt("a", player.actorId());
    end.putInt("d", static_cast<int32_t>(std::min<int64_t>(remainingMs, ENDLESS_MS)));
    outbox().ToRoom("mle", std::move(end));
}

void MiningRules::StepDigs(int64_t nowMs) {
    // Finished cells are gathered first because erasing from mDigs inside the loop would
    // invalidate its iteration.
    std::vector<GridCell> finished;
    for (Dig& dig : mDigs) {
        WorkOut(dig, nowMs);
        if (dig.done >= 1 - DIG_DONE_TOLERANCE) {
            finished.push_back(dig.cell);
        }
    }
    for (const GridCell& cell : finished) {
        std::erase_if(mDigs, [&](const Dig& dig) { return dig.cell == cell; });
        Mined(cell, MinersOn(cell));
    }
}

// On a chest, a laser on any of its cells counts, so miners at different sides of a giant chest
// work together. The pointers go into mMiners and hold only until that list changes.
std::vector<MiningRules::Miner*> MiningRules::MinersOn(const GridCell& cell) {
    const Chest* chest = ChestAt(cell);
    std::vector<Miner*> miners;
    for (Miner& miner : mMiners) {
        if (miner.mining && (chest ? chest->Holds(*miner.mining) : *miner.mining == cell)) {
            miners.push_back(&miner);
        }
    }
    return miners;
}

// Multipliers add up, and a laser without a positive gain counts as 1. With the defaults, gains of
// 2 and 3 give 625 / 5 = 125 ms, which the minimum lifts to 200 ms. No miners gives ENDLESS_MS,
// which also avoids a division by zero.
int64_t MiningRules::DigDurationMs(const std::vector<Miner*>& miners) const {
    double multiplier = 0;
    for (const Miner* miner : miners) {
        multiplier += miner->laser.gained > 0 ? miner->laser.gained : 1;
    }
    const auto blockMs = static_cast<double>(parameters().Ms("mining_block_time", DIG_DEFAULT_BLOCK_MS));
    const int64_t minimumMs = parameters().Ms("mining_block_time_min", DIG_DEFAULT_MIN_MS);
    if (multiplier <= 0) {
        return ENDLESS_MS;
    }
    return std::max<int64_t>(minimumMs, static_cast<int64_t>(blockMs / multiplier));
}

MiningRules::Dig* MiningRules::DigAt(const GridCell& cell) {
    for (Dig& dig : mDigs) {
        if (dig.cell == cell) {
            return &dig;
        }
    }
    return nullptr;
}

// Adds the time since the last call as a fraction of the current full duration: 250 ms at 625 ms
// adds 0.4. The clock moves on even when nobody is on the cell, so idle time is not counted later.
void MiningRules::WorkOut(Dig& dig, int64_t nowMs) {
    const std::vector<Miner*> miners = MinersOn(dig.cell);
    if (!miners.empty() && nowMs > dig.atMs) {
        dig.done += static_cast<double>(nowMs - dig.atMs) / static_cast<double>(DigDurationMs(miners));
    }
    dig.atMs = nowMs;
}

void MiningRules::Mined(const GridCell& cell, const std::vector<Miner*>& miners) {
    // The crystal is looked up before the cell is cleared further down.
    const std::optional<std::pair<std::string, const CatalogPrice*>> crystal = CrystalOfCode(mMine->CrystalAt(cell));
    WireValue::Array actors;
    for (Miner* miner : miners) {
        const RoomPlayer* player = roster().Find(miner->userId);
        if (!player) {
            continue;
        }
        actors.push_back(WireValue::Int(player->actorId()));
        ++miner->blocksMined;
        RecordDepth(miner, cell[1]);
        miner->mining.reset();
        // Each miner with room gets a crystal of their own, not a share of one. A full canister
        // still earns the block and its depth.
        if (crystal && miner->carried.size() < static_cast<size_t>(std::max(0.0, miner->storage.gained))) {
            miner->carried.push_back(crystal->second->uniqueId);
        }
    }
    mMine->Clear(cell);
    // Counts the depth for the mine as a whole even when no miner was credited above.
    RecordDepth(nullptr, cell[1]);
    WireObject mined;
    mined.putArray("a", std::move(actors));
    mined.putInt("x", cell[0]);
    mined.putInt("y", cell[1]);
    mined.putInt("z", cell[2]);
    mined.putInt("id", crystal ? crystal->second->uniqueId : 0);
    outbox().ToRoom("mbm", std::move(mined));
}

// The loop does not stop at a match, so if several collectibles of this mode list the same code,
// the last one in catalogue order wins. Code 0 means no crystal.
std::optional<std::pair<std::string, const CatalogPrice*>> MiningRules::CrystalOfCode(int32_t code) const {
    if (code == 0) {
        return std::nullopt;
    }
    const std::string wanted = std::to_string(code);
    std::optional<std::pair<std::string, const CatalogPrice*>> found;
    for (const auto& [id, collectible] : setup().catalogues->Catalogue(DIG_COLLECTIBLES)) {
        const std::vector<std::string>& modes = collectible.list("GameModes");
        const std::vector<std::string>& codes = collectible.list("MiningId");
        if (std::find(modes.begin(), modes.end(), DIG_MINING_MODE) != modes.end() &&
            std::find(codes.begin(), codes.end(), wanted) != codes.end()) {
            found = std::make_pair(id, &collectible);
        }
    }
    return found;
}

// A null miner updates only the mine's own record, which Blast relies on when the placer is no
// longer among the miners.
void MiningRules::RecordDepth(Miner* miner, int32_t y) {
    const int32_t depth = mMine->DepthOf(y);
    if (miner) {
        miner->deepest = std::max(miner->deepest, depth);
    }
    mDeepestMined = std::max(mDeepestMined, depth);
}

}  // namespace tl::backend
