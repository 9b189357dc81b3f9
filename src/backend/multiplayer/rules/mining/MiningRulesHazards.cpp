/*
 * Runs what hurts players in the mine, and the pets' searches, from timestamps that the Step
 * methods compare with the current time. StepLava announces the lava's phases and burns those at
 * or below its height. PlaceDynamite checks a stick, takes it and queues a Fuse; StepFuses hands
 * each due one to Blast, which clears cells, drops the digs and lasers on them and damages players
 * in range. Pets follow the same pattern: BringPet sets the pet, SendPetSearching sets its return
 * time, and StepPets reports it back.
 */
#include <algorithm>
#include <cmath>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/rules/PlacedSocialItems.h"
#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/PlacedItemList.h"
#include "base/Numbers.h"
#include "base/Random.h"

namespace tl::backend {
namespace {

constexpr const char* HAZARD_SOCIAL_ITEMS = "zozozaVadms";
constexpr int32_t HAZARD_DYNAMITE_TYPE = 22;
constexpr const char* HAZARD_RADIUS = "radius";
constexpr int32_t HAZARD_PROPERTY_SLOTS = 6;
constexpr int64_t HAZARD_MS_PER_MINUTE = 60000;
constexpr int64_t HAZARD_DEFAULT_BURN_MS = 250;
constexpr double HAZARD_DEFAULT_BLAST_RANGE = 32;
constexpr int64_t HAZARD_DEFAULT_PET_SEARCH_MS = 30000;
// Results of "uri".
constexpr int8_t HAZARD_PLACED = 0;
constexpr int8_t HAZARD_PLAYER_LIMIT = 2;
constexpr int32_t HAZARD_ERROR_INVALID = 19;

/// A social item's free property by name ("Property_N" naming it, "Property_N_Value" its value); 0 when missing.
int32_t PropertyOf(const CatalogPrice& item, const std::string& name) {
    for (int32_t slot = 1; slot <= HAZARD_PROPERTY_SLOTS; ++slot) {
        const std::string key = "Property_" + std::to_string(slot);
        if (item.text(key) == name) {
            return ToInt32(item.number(key + "_Value"));
        }
    }
    return 0;
}

}  // namespace

void MiningRules::StepLava(int64_t nowMs) {
    // A late step may cross more than one change of the lava, so the loop takes them one by one
    // and tells the room of each before the burn below reads the height.
    while (mLava.Advance(nowMs)) {
        TellLava(nowMs);
    }
    if (nowMs < mNextBurnMs) {
        return;
    }
    // The next burn is counted from this step, not from when it was due, so a step that comes late
    // burns once instead of catching up on missed intervals.
    mNextBurnMs = nowMs + parameters().Ms("mining_lava_damage_interval", HAZARD_DEFAULT_BURN_MS);
    const double height = mLava.HeightAt(nowMs);
    for (RoomPlayer& player : roster().all()) {
        if (player.state() == RoomPlayer::STATE_PLAYING && player.position().y <= height) {
            Damage(player, nullptr, DrawBetween("mining_lava_damage", 350, 549), nowMs);
        }
    }
}

// Sends the target height and the time of the movement, not the present height; LavaRecord gives
// the height now and the time elapsed to whoever asks in the middle of a movement.
void MiningRules::TellLava(int64_t) {
    WireObject order;
    order.putByte("s", static_cast<int8_t>(mLava.state()));
    order.putFloat("h", static_cast<float>(mLava.targetHeight()));
    order.putInt("d", static_cast<int32_t>(mLava.movementMs()));
    outbox().ToRoom("lssc", std::move(order));
}

void MiningRules::ReplyLava(const RoomPlayer& player, int64_t nowMs) {
    outbox().ToPlayer(player.userId(), "gls", LavaRecord(nowMs));
}

WireObject MiningRules::LavaRecord(int64_t nowMs) const {
    WireObject reply;
    reply.putByte("ls", static_cast<int8_t>(mLava.state()));
    reply.putFloat("lh", static_cast<float>(mLava.HeightAt(nowMs)));
    reply.putFloat("lth", static_cast<float>(mLava.targetHeight()));
    reply.putInt("lt", static_cast<int32_t>(mLava.movementMs()));
    // Capped at the movement's length: 5000 ms into a 4000 ms movement is told as 4000, a movement
    // that is complete.
    reply.putInt("ltst", static_cast<int32_t>(std::min(mLava.elapsedMs(nowMs), mLava.movementMs())));
    return reply;
}

void MiningRules::PlaceDynamite(RoomPlayer& player, const WireObject& params, int64_t nowMs) {
    Miner* miner = MinerOf(player.userId());
    const int32_t uniqueId = params.getInt("u");
    const auto item = setup().catalogues->FindByUniqueId(HAZARD_SOCIAL_ITEMS, uniqueId);
    const std::optional<RoomItemRecord> record = PlacedItemList::ReadRoomRecord(params.getBytes("b"));
    // Everything is checked before a stick is taken, so a refused request costs nothing. The item
    // must be of the dynamite type, and the record must name the same item as the request and a
    // cell inside the mine.
    if (!miner || !mMine || !inRound() || !item || ToInt32(item->second->number("Type")) != HAZARD_DYNAMITE_TYPE ||
        !record || record->item.uniqueId != uniqueId || !mMine->Contains(record->item.cell)) {
        SendError(player, "uri", HAZARD_ERROR_INVALID);
        return;
    }
    WireObject placed;
    placed.putInt("o", player.userId());
    placed.putInt("u", uniqueId);
    // Each kind is placed from its own sticks.
    const auto held = miner->dynamite.find(item->first);
    // Running out is answered to the player alone, with the limit result; a placed stick is told
    // to the whole room.
    if (held == miner->dynamite.end() || held->second <= 0) {
        placed.putByte("r", HAZARD_PLAYER_LIMIT);
        outbox().ToPlayer(player.userId(), "uri", std::move(placed));
        return;
    }
    --held->second;
    // A fuse of no time goes off at the next step rather than never.
    const int64_t fuseMs = std::max<int64_t>(
        0, static_cast<int64_t>(item->second->number("Duration") * static_cast<double>(HAZARD_MS_PER_MINUTE)));
    const int32_t radius = std::max(0, PropertyOf(*item->second, HAZARD_RADIUS));
    mFuses.push_back({record->item.cell, radius, nowMs + fuseMs, player.userId()});
    // The record is written anew with the room's stamp, and its expiry is the same moment at which
    // the fuse goes off.
    placed.putBytes("b", PlacedItemList::WriteRoomRecord(*record, StampOf(player, *record, nowMs + fuseMs)));
    placed.putByte("r", HAZARD_PLACED);
    placed.putText("g", "mine-" + std::to_string(setup().roomId) + "-" + std::to_string(nowMs) + "-" +
                            std::to_string(player.userId()));
    placed.putBytes("d", Bytes());
    placed.putLong("e", nowMs + fuseMs);
    outbox().ToRoom("uri", std::move(placed));
}

RoomItemStamp MiningRules::StampOf(const RoomPlayer& player, const RoomItemRecord& record, int64_t endMs) const {
    // Whose the dynamite is comes from the room, never from the record, and its message is moderated as a chat line.
    RoomItemStamp stamp;
    stamp.ownerActorId = player.actorId();
    stamp.ownerName = player.name();
    stamp.ownerProfileId = player.profileId();
    stamp.text = record.text.empty() ? std::string() : mModeration.ModerateText(record.text).filtered;
    stamp.state = PlacedSocialItems::UNCOUNTED;
    stamp.expirationMs = static_cast<double>(endMs);
    return stamp;
}

void MiningRules::StepFuses(int64_t nowMs) {
    // Every fuse burns on its own: a second bomb never cancels the first.
    std::vector<Fuse> due;
    std::erase_if(mFuses, [&](const Fuse& fuse) {
        if (nowMs < fuse.atMs) {
            return false;
        }
        // Due fuses are copied out and removed before any blast runs, so each goes off once and
        // Blast works while mFuses is not being changed.
        due.push_back(fuse);
        return true;
    });
    for (const Fuse& fuse : due) {
        Blast(fuse, nowMs);
    }
}

// Needs a mine to be present. The cells go first, then the room is told, then players are hurt.
// The placer may have left: RecordDepth and the damage call are then given a null pointer.
void MiningRules::Blast(const Fuse& fuse, int64_t nowMs) {
    const GridCell& centre = fuse.cell;
    const int32_t radius = fuse.radius;
    Miner* placer = MinerOf(fuse.placerUserId);
    // The same sphere as the clients clear: offsets from -r to r - 1 on each axis, strictly inside the radius.
    for (int32_t x = std::max(0, centre[0] - radius); x < centre[0] + radius; ++x) {
        for (int32_t y = std::max(0, centre[1] - radius); y < centre[1] + radius; ++y) {
            for (int32_t z = std::max(0, centre[2] - radius); z < centre[2] + radius; ++z) {
                const GridCell cell{x, y, z};
                const int32_t dx = x - centre[0];
                const int32_t dy = y - centre[1];
                const int32_t dz = z - centre[2];
                // Row 0 and the top layer survive a blast, just as lasers may not start there.
                // Contains is tested before the tile is read, because the loops bound only the low
                // side.
                if (dx * dx + dy * dy + dz * dz >= radius * radius || !mMine->Contains(cell) || y < 1 ||
                    mMine->InTopLayer(y) || !IsBlastBlock(mMine->TileAt(cell))) {
                    continue;
                }
                // A block being mined goes with its work and its crystal.
                std::erase_if(mDigs, [&](const Dig& dig) { return dig.cell == cell; });
                for (Miner& miner : mMiners) {
                    if (miner.mining == cell) {
                        miner.mining.reset();
                    }
                }
                mMine->Clear(cell);
                RecordDepth(placer, y);
            }
        }
    }
    WireObject blast;
    blast.putInt("x", centre[0]);
    blast.putInt("y", centre[1]);
    blast.putInt("z", centre[2]);
    // The radius travels as a signed byte, so a larger one is told as 127 although the full sphere
    // was cleared.
    blast.putByte("r", static_cast<int8_t>(std::min(radius, 127)));
    outbox().ToRoom("de", std::move(blast));
    const WorldGrid& grid = mMine->shape().grid;
    // Damage is measured from the low corner of the centre cell, in world units, and its range is
    // a parameter of its own, independent of the radius that clears blocks.
    const RoomPoint corner{centre[0] * grid.cellUnits + grid.offset.x, centre[1] * grid.cellUnits + grid.offset.y,
                           centre[2] * grid.cellUnits + grid.offset.z};
    const double range = parameters().Number("mining_dynamite_range", HAZARD_DEFAULT_BLAST_RANGE);
    // The placer is not exempt: standing in range hurts them as well.
    for (RoomPlayer& player : roster().all()) {
        if (player.position().DistanceSquaredTo(corner) <= range * range) {
            Damage(player, roster().Find(fuse.placerUserId), DrawBetween("mining_dynamite_damage", 180, 279), nowMs);
        }
    }
}

// The pet's record comes from the lobby under the player's own claims, so the request supplies
// nothing but an id. Without a miner, a lobby, a record or a spawn item, the player gets an error
// and the miner's pet stays as it was.
void MiningRules::BringPet(RoomPlayer& player, const WireObject& params) {
    Miner* miner = MinerOf(player.userId());
    AccessClaims claims;
    claims.actorId = player.actorId();
    claims.profileId = player.profileId();
    const int32_t petId = params.getInt("id");
    std::optional<WireObject> record = miner && setup().lobby ? setup().lobby->OwnPet(claims, petId) : std::nullopt;
    // The miner's place in the list is the pointer's distance from its start, which holds because
    // MinerOf points into mMiners.
    const std::optional<RoomPoint> place =
        miner ? PetPlaceOf(static_cast<size_t>(miner - mMiners.data())) : std::nullopt;
    if (!record || !place) {
        SendError(player, "amp", HAZARD_ERROR_INVALID);
        return;
    }
    miner->petId = petId;
    // Bringing a pet also ends a search that was under way, so no "psf" follows for it.
    miner->petBackAtMs = 0;
    // As "fp" tells a pet, but standing where the mine puts it, and to its owner too.
    WireObject pet = std::move(*record);
    pet.putInt("u", player.actorId());
    pet.putInt("id", petId);
    pet.putFloat("x", static_cast<float>(place->x));
    pet.putFloat("y", static_cast<float>(place->y));
    pet.putFloat("z", static_cast<float>(place->z));
    pet.putArray("pe", WireValue::Array());
    outbox().ToRoom("amp", std::move(pet));
}

std::optional<RoomPoint> MiningRules::PetPlaceOf(size_t minerIndex) const {
    const std::vector<SpawnPoint>& spots = setup().spawnPoints.all();
    if (spots.empty()) {
        return std::nullopt;
    }
    // Places repeat when miners outnumber spawn items: with 4 items, the miner at index 5 shares
    // the one at index 1.
    return spots[minerIndex % spots.size()].position;
}

// One search at a time: a pet that was not brought, has another id or is still out is refused. A
// non-zero petBackAtMs is what marks it as out.
void MiningRules::SendPetSearching(RoomPlayer& player, const WireObject& params, int64_t nowMs) {
    Miner* miner = MinerOf(player.userId());
    const int32_t petId = params.getInt("id");
    if (!miner || miner->petId == 0 || miner->petId != petId || miner->petBackAtMs != 0) {
        SendError(player, "sps", HAZARD_ERROR_INVALID);
        return;
    }
    miner->petBackAtMs = nowMs + parameters().Ms("mining_pet_search_time", HAZARD_DEFAULT_PET_SEARCH_MS);
    WireObject search;
    search.putInt("id", petId);
    outbox().ToRoom("sps", std::move(search));
}

// Only checks that the pet is the player's own. A valid arrival changes nothing and gets no
// answer, as the return is decided by the clock in StepPets.
void MiningRules::PetArrived(RoomPlayer& player, const WireObject& params) {
    const Miner* miner = MinerOf(player.userId());
    if (!miner || miner->petId == 0 || miner->petId != params.getInt("id")) {
        SendError(player, "prfs", HAZARD_ERROR_INVALID);
    }
}

void MiningRules::StepPets(int64_t nowMs) {
    for (Miner& miner : mMiners) {
        if (miner.petBackAtMs == 0 || nowMs < miner.petBackAtMs) {
            continue;
        }
        // Back to 0 means at home, which keeps "psf" from being sent again at the next step and
        // allows a new search.
        miner.petBackAtMs = 0;
        WireObject back;
        back.putInt("id", miner.petId);
        outbox().ToRoom("psf", std::move(back));
    }
}

int32_t MiningRules::DrawBetween(const std::string& parameter, int32_t low, int32_t high) const {
    const std::vector<int32_t> bounds = parameters().IntList(parameter);
    if (bounds.size() >= 2) {
        low = std::min(bounds[0], bounds[1]);
        high = std::max(bounds[0], bounds[1]);
    }
    const double span = static_cast<double>(high - low + 1);
    // The cap holds the result at the upper bound even if the fraction were to reach 1.
    return low + std::min(high - low, ToInt32(std::floor(RandomCustom::Fraction() * span)));
}

}  // namespace tl::backend
