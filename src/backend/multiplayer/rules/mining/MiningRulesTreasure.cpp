/*
 * Runs the treasure side of a mining round: chests that miners open together, the token shop, tool
 * crafting and the delivery of carried crystals. BuildChests lists the placed chests and marks
 * their cells in the mine; each step then moves a chest through closed, opening, opened and gone
 * by the miners on it and the clock. Tokens from chests and extractors gather on the Miner, and
 * shop and crafting spend that same count. Requests are checked before anything is changed, and a
 * failed check only sends the player a refusal.
 */
#include <algorithm>

#include "backend/multiplayer/rules/hubs/RoomWorldItems.h"
#include "backend/multiplayer/rules/mining/MiningRules.h"
#include "backend/store/CatalogPrices.h"
#include "base/ByteArray.h"
#include "base/Numbers.h"

namespace tl::backend {
namespace {

constexpr const char* TREASURE_UPGRADES = "miningUpgrades";
constexpr const char* TREASURE_MATERIALS = "craftingMaterials";
constexpr const char* TREASURE_COLLECTIBLES = "collectibles";
constexpr const char* TREASURE_TOKEN = "material_token";
constexpr const char* TREASURE_LASER = "MiningLaser";
constexpr const char* TREASURE_STORAGE = "MiningStorage";
constexpr const char* TREASURE_DEPTH_RULE = "depth:";
constexpr int32_t TREASURE_CHEST_ITEM_TYPE = 42;
/// The world item of the giant chest, whose layout's box it takes.
constexpr int32_t TREASURE_GIANT_CHEST_ITEM = 93;
// A giant chest needs all but two of the room's players, yet at least two: 3 players give max(2,
// 1) = 2, and 7 give max(2, 5) = 5.
constexpr int32_t TREASURE_GIANT_MIN_PLAYERS = 2;
constexpr int32_t TREASURE_GIANT_FEWER_PLAYERS = 2;
constexpr int32_t TREASURE_CHEST_TYPES = 4;
constexpr int64_t TREASURE_DEFAULT_OPEN_MS = 5000;
constexpr int64_t TREASURE_DEFAULT_OPENED_MS = 30000;
constexpr int32_t TREASURE_DEFAULT_COINS = 25;
constexpr double TREASURE_DEFAULT_EXTRACTOR_RANGE = 64;
constexpr int8_t TREASURE_EXTRACTOR_CLAIM = 0;
constexpr int32_t TREASURE_BOUGHT = 0;
constexpr int32_t TREASURE_REFUSED = 1;
constexpr int32_t TREASURE_ERROR_INVALID = 19;
constexpr const char* TREASURE_RECIPES = "craftingRecipes";
constexpr const char* TREASURE_TOOLS = "zozozaVadms";
constexpr int32_t TREASURE_MINING_MODE = 8;
constexpr int32_t TREASURE_DYNAMITE_TYPE = 22;
constexpr int32_t TREASURE_INGREDIENT_SLOTS = 4;

WireObject RewardObject(int32_t amount, int32_t space, int32_t uniqueId) {
    WireObject reward;
    reward.putInt("a", amount);
    reward.putInt("c", space);
    reward.putInt("id", uniqueId);
    return reward;
}

}  // namespace

void MiningRules::BuildChests() {
    mChests.clear();
    const std::vector<int32_t> playersByType = parameters().IntList("mining_chest_players");
    for (const PlacedItem& placed : mMine->items()) {
        const CatalogPrice* item = CatalogueItemOf(placed);
        if (!item) {
            continue;
        }
        Chest chest;
        chest.cell = placed.cell;
        if (item->uniqueId == TREASURE_GIANT_CHEST_ITEM) {
            chest.giant = true;
            chest.type = GIANT_CHEST_TYPE;
            chest.size = {std::max(1, ToInt32(item->number("Width"))), std::max(1, ToInt32(item->number("Height"))),
                          std::max(1, ToInt32(item->number("Depth")))};
        } else if (ToInt32(item->number("Type")) == TREASURE_CHEST_ITEM_TYPE) {
            // Deeper layers hold the richer chests.
            chest.type = std::clamp(1 + (mMine->LayerOf(placed.cell[1]) - 1) / 2, 1, TREASURE_CHEST_TYPES);
            // Two layers share a type: layers 1 and 2 give 1, layer 3 gives 1 + 2 / 2 = 2, and
            // from layer 7 on it stays at 4. The list is indexed from 0, so type 1 reads entry 0;
            // a type past the list's end, or an entry below 1, needs one player.
            const auto index = static_cast<size_t>(chest.type - 1);
            chest.playersRequired = index < playersByType.size() ? std::max(1, playersByType[index]) : 1;
        } else {
            continue;
        }
        for (int32_t x = 0; x < chest.size[0]; ++x) {
            for (int32_t y = 0; y < chest.size[1]; ++y) {
                for (int32_t z = 0; z < chest.size[2]; ++z) {
                    // The whole box is marked, so a giant chest of 3 by 2 by 3 takes 18 cells.
                    // StepChest clears the same box on opening, so the two loops must stay alike.
                    mMine->SetTile({chest.cell[0] + x, chest.cell[1] + y, chest.cell[2] + z}, Mine::TILE_TAKEN);
                }
            }
        }
        mChests.push_back(chest);
    }
}

// Any cell of the box finds the chest, not only its corner. An opened chest is still found, which
// ClaimChest depends on. The pointer leads into mChests and holds only until BuildChests fills
// that list again.
MiningRules::Chest* MiningRules::ChestAt(const GridCell& cell) {
    for (Chest& chest : mChests) {
        if (chest.state != CHEST_GONE && chest.Holds(cell)) {
            return &chest;
        }
    }
    return nullptr;
}

// Counts by the cell each miner is working on, so players at different cells of a giant chest add
// up.
int32_t MiningRules::ChestMinerCount(const Chest& chest) const {
    return static_cast<int32_t>(std::count_if(mMiners.begin(), mMiners.end(), [&](const Miner& miner) {
        return miner.mining && chest.Holds(*miner.mining);
    }));
}

void MiningRules::StepChests(int64_t nowMs) {
    for (Chest& chest : mChests) {
        StepChest(chest, nowMs);
    }
}

void MiningRules::StepChest(Chest& chest, int64_t nowMs) {
    const int32_t miners = ChestMinerCount(chest);
    // Worked out on each step because players come and go: a giant chest that needed 5 of 7
    // players needs 4 once one has left.
    const int32_t required = chest.giant ? std::max(TREASURE_GIANT_MIN_PLAYERS, static_cast<int32_t>(players().size()) -
                                                                                    TREASURE_GIANT_FEWER_PLAYERS)
                                         : chest.playersRequired;
    chest.playersRequired = required;
    switch (chest.state) {
    case CHEST_CLOSED:
        if (miners > 0 && miners >= required) {
            chest.state = CHEST_OPENING;
            chest.openAtMs = nowMs + parameters().Ms("mining_chest_open_time", TREASURE_DEFAULT_OPEN_MS);
            TellChest(chest, nowMs);
        }
        return;
    case CHEST_OPENING:
        // Losing a needed miner throws the progress away. With the default 5000 ms, a chest begun
        // at 10000 is due at 15000; if it closes at 14000 and is begun again at 16000, it is due
        // at 21000. This test comes before the deadline, so a miner missing on the last step still
        // stops the opening.
        if (miners < required || miners == 0) {
            chest.state = CHEST_CLOSED;
            TellChest(chest, nowMs);
        } else if (nowMs >= chest.openAtMs) {
            // The miners are gathered before their targets are reset below, because the target is
            // what ties a miner to the chest. The claimants are fixed here, once per chest:
            // whoever comes later gets no share.
            std::vector<Miner*> opening = MinersOn(chest.cell);
            chest.state = CHEST_OPENED;
            chest.goneAtMs = nowMs + parameters().Ms("mining_chest_opened_time", TREASURE_DEFAULT_OPENED_MS);
            for (const Miner* miner : opening) {
                chest.claimants.push_back(miner->userId);
            }
            TellChest(chest, nowMs);
            // The chest's cells open for everyone, as a block mined by those who opened it.
            for (int32_t x = 0; x < chest.size[0]; ++x) {
                for (int32_t y = 0; y < chest.size[1]; ++y) {
                    for (int32_t z = 0; z < chest.size[2]; ++z) {
                        mMine->Clear({chest.cell[0] + x, chest.cell[1] + y, chest.cell[2] + z});
                    }
                }
            }
            WireValue::Array actors;
            for (Miner* miner : opening) {
                miner->mining.reset();
                if (const RoomPlayer* player = roster().Find(miner->userId)) {
                    actors.push_back(WireValue::Int(player->actorId()));
                }
            }
            WireObject mined;
            mined.putArray("a", std::move(actors));
            mined.putInt("x", chest.cell[0]);
            mined.putInt("y", chest.cell[1]);
            mined.putInt("z", chest.cell[2]);
            mined.putInt("id", 0);
            outbox().ToRoom("mbm", std::move(mined));
        }
        return;
    case CHEST_OPENED:
        // No message goes out for this change, since the "d" of the opened status already gave the
        // time left. ChestAt now passes the chest over, so rewards not yet claimed lapse.
        if (nowMs >= chest.goneAtMs) {
            chest.state = CHEST_GONE;
        }
        return;
    default:
        return;
    }
}

void MiningRules::TellChest(const Chest& chest, int64_t nowMs) {
    WireObject status;
    status.putInt("x", chest.cell[0]);
    status.putInt("y", chest.cell[1]);
    status.putInt("z", chest.cell[2]);
    status.putInt("s", chest.state);
    // A closed chest has no deadline and sends 0. State and deadline must be set before the call,
    // as both are read from the chest. The clamp turns a passed deadline into 0 and comes before
    // the narrowing to 32 bits.
    int64_t durationMs = 0;
    if (chest.state == CHEST_OPENING) {
        durationMs = chest.openAtMs - nowMs;
    } else if (chest.state == CHEST_OPENED) {
        durationMs = chest.goneAtMs - nowMs;
    }
    status.putInt("d", static_cast<int32_t>(std::clamp<int64_t>(durationMs, 0, ENDLESS_MS)));
    outbox().ToRoom("mcs", std::move(status));
}

void MiningRules::ClaimChest(RoomPlayer& player, const WireObject& params) {
    // The claimer is the sender; the "a" of the request is not taken.
    Miner* miner = MinerOf(player.userId());
    Chest* chest = ChestAt({params.getInt("x"), params.getInt("y"), params.getInt("z")});
    const auto has = [&](const std::vector<int32_t>& users) {
        return std::find(users.begin(), users.end(), player.userId()) != users.end();
    };
    // The chest's coins and tokens go with the round's grant: once the round is over they could no longer come.
    if (!inRound() || !miner || !chest || chest->state != CHEST_OPENED || !has(chest->claimants) ||
        has(chest->claimed)) {
        SendError(player, "mcr", TREASURE_ERROR_INVALID);
        return;
    }
    // Noted before the rewards are handed out, so the check above turns down a second claim by the
    // same player while the other claimants can still take theirs.
    chest->claimed.push_back(player.userId());
    WireValue::Array roundRewards;
    const auto& materials = setup().catalogues->Catalogue(TREASURE_MATERIALS);
    if (const auto token = materials.find(TREASURE_TOKEN); token != materials.end()) {
        const int32_t tokens = DrawBetween("mining_chest_tokens", 18, 37);
        miner->tokens += tokens;
        roundRewards.push_back(
            WireValue::FromObject(RewardObject(tokens, SPACE_CRAFTING_MATERIAL, token->second.uniqueId)));
    }
    // The upgrade is free and fitted at once, so its "mu" to the room is queued before the "mcr"
    // reply. A miner with nothing left to fit gets no such entry.
    if (std::optional<Upgrade> upgrade = NextUpgrade(*miner)) {
        Fit(*miner, *upgrade, player);
        roundRewards.push_back(WireValue::FromObject(RewardObject(1, SPACE_MINING_UPGRADES, upgrade->uniqueId)));
    }
    const int32_t coins = std::max(0, parameters().Int("mining_chest_coins", TREASURE_DEFAULT_COINS));
    // The coins are granted with the round's.
    miner->chestCoins += coins;
    WireObject reward;
    reward.putArray("tr", std::move(roundRewards));
    reward.putArray("r", WireValue::Array());
    reward.putInt("s", coins);
    outbox().ToPlayer(player.userId(), "mcr", std::move(reward));
}

// Picks the kind that lags behind, the laser on a tie. With both at order 2 the laser moves up,
// say to 3; the next chest finds 3 against 2 and raises the storage. When one kind has nothing
// further the other is taken, and the result is empty once both are exhausted.
std::optional<MiningRules::Upgrade> MiningRules::NextUpgrade(const Miner& miner) const {
    std::optional<Upgrade> laser = NextOfType(TREASURE_LASER, miner.laser.order);
    std::optional<Upgrade> storage = NextOfType(TREASURE_STORAGE, miner.storage.order);
    if (laser && (!storage || miner.laser.order <= miner.storage.order)) {
        return laser;
    }
    return storage;
}

// Looks through the whole catalogue for the lowest order above the given one, so gaps do no harm:
// from 2, the orders 1, 2, 4 and 5 give 4. Of two items with the same order the one met first is
// kept.
std::optional<MiningRules::Upgrade> MiningRules::NextOfType(const std::string& type, int32_t order) const {
    std::optional<Upgrade> next;
    for (const auto& [id, item] : setup().catalogues->Catalogue(TREASURE_UPGRADES)) {
        std::optional<Upgrade> upgrade = UpgradeOf(item, id);
        if (upgrade && upgrade->type == type && upgrade->order > order && (!next || upgrade->order < next->order)) {
            next = upgrade;
        }
    }
    return next;
}

std::optional<MiningRules::Upgrade> MiningRules::UpgradeOf(const CatalogPrice& item, const std::string& id) const {
    Upgrade upgrade;
    upgrade.id = id;
    upgrade.uniqueId = item.uniqueId;
    upgrade.type = item.text("UpgradeType");
    upgrade.order = ToInt32(item.number("Order"));
    upgrade.gained = item.number("GainedValue");
    return upgrade;
}

void MiningRules::Fit(Miner& miner, const Upgrade& upgrade, const RoomPlayer& player) {
    if (upgrade.type == TREASURE_LASER) {
        miner.laser = upgrade;
    } else {
        miner.storage = upgrade;
    }
    WireObject fitted;
    fitted.putInt("a", player.actorId());
    fitted.putInt("u", upgrade.uniqueId);
    outbox().ToRoom("mu", std::move(fitted));
}

void MiningRules::BuyUpgrade(RoomPlayer& player, const WireObject& params) {
    Miner* miner = MinerOf(player.userId());
    const int32_t uniqueId = params.getInt("i");
    const auto found = setup().catalogues->FindByUniqueId(TREASURE_UPGRADES, uniqueId);
    WireObject reply;
    std::optional<Upgrade> wanted = found ? UpgradeOf(*found->second, found->first) : std::nullopt;
    // The miner's present upgrade of the wanted kind. Null, for want of a miner or a catalogue
    // item, leaves next empty and so refuses the purchase.
    const Upgrade* fitted = !wanted || !miner                ? nullptr
                            : wanted->type == TREASURE_LASER ? &miner->laser
                                                             : &miner->storage;
    const std::optional<Upgrade> next = fitted ? NextOfType(wanted->type, fitted->order) : std::nullopt;
    // Only the next upgrade of its kind is sold, at its price in the round's tokens, once deep enough.
    int32_t price = 0;
    // The order of the tests matters: next holds a value only when the item was found, so found
    // may be read after it.
    bool payable = miner && inRound() && params.getInt("c") == SPACE_MINING_UPGRADES && next &&
                   next->uniqueId == uniqueId && found->second->purchasable;
    if (payable) {
        // One cost entry in another currency refuses the purchase. An item without cost entries
        // has the price 0.
        for (const auto& [currency, amount] : found->second->cost) {
            payable = payable && currency == TREASURE_TOKEN;
            price += amount;
        }
        const std::string rules = found->second->text("BuyRules");
        // The number starts right after the 6 characters of the prefix, and atoi stops at the
        // first character that is no digit. With "depth:12" a miner whose deepest is 11 is refused
        // and one at 12 may buy. A rule text without the prefix asks for no depth.
        if (const size_t at = rules.find(TREASURE_DEPTH_RULE); at != std::string::npos) {
            payable =
                payable && miner->deepest >= std::atoi(rules.c_str() + at + std::string(TREASURE_DEPTH_RULE).size());
        }
        payable = payable && miner->tokens >= price;
    }
    if (!payable) {
        reply.putByte("r", TREASURE_REFUSED);
        outbox().ToPlayer(player.userId(), "uit", std::move(reply));
        return;
    }
    miner->tokens -= price;
    reply.putByte("r", TREASURE_BOUGHT);
    reply.putInt("c", SPACE_MINING_UPGRADES);
    reply.putInt("i", uniqueId);
    outbox().ToPlayer(player.userId(), "uit", std::move(reply));
    // The buyer's reply is queued before Fit tells the room. The upgrade in next is a copy, so
    // writing over the fitted one does not disturb it.
    Fit(*miner, *next, player);
}

// A mine's recipe makes a tool that the round counts (dynamite, of the product's kind), from the round's tokens
// alone; anything else is crafted on the lobby, whose inventory it changes.
void MiningRules::CraftTool(RoomPlayer& player, const WireObject& params) {
    Miner* miner = MinerOf(player.userId());
    const auto found = setup().catalogues->FindByUniqueId(TREASURE_RECIPES, params.getInt("u"));
    const CatalogPrice* recipe = found ? found->second : nullptr;
    const std::vector<std::string>& modes = recipe ? recipe->list("GameModes") : std::vector<std::string>{};
    const bool ofTheMine = std::find(modes.begin(), modes.end(), std::to_string(TREASURE_MINING_MODE)) != modes.end();
    const auto& tools = setup().catalogues->Catalogue(TREASURE_TOOLS);
    const auto tool = recipe ? tools.find(recipe->text("ContentId")) : tools.end();
    bool craftable = miner && inRound() && recipe && recipe->purchasable && ofTheMine &&
                     recipe->text("RewardType") == "Content" && tool != tools.end() &&
                     ToInt32(tool->second.number("Type")) == TREASURE_DYNAMITE_TYPE;
    int32_t price = 0;
    // Empty slots and amounts of 0 cost nothing. The loop ends at the first ingredient that is not
    // the token, so a later token slot cannot make the recipe craftable again. Token slots of 10
    // and 5 give a price of 15.
    for (int32_t slot = 1; craftable && slot <= TREASURE_INGREDIENT_SLOTS; ++slot) {
        const std::string prefix = "Ingredient_0" + std::to_string(slot);
        const std::string type = recipe->text(prefix + "_Type");
        const int32_t amount = ToInt32(recipe->number(prefix + "_Amount"));
        if (!type.empty() && amount > 0) {
            craftable = type == TREASURE_TOKEN;
            price += amount;
        }
    }
    const int32_t amount = recipe ? std::max(1, ToInt32(recipe->number("Amount"))) : 0;
    // A craftable recipe implies a miner, so testing that first keeps a null miner from being
    // read.
    if (!craftable || miner->tokens < price) {
        SendError(player, "cit", TREASURE_ERROR_INVALID);
        return;
    }
    miner->tokens -= price;
    miner->dynamite[tool->first] += amount;
    WireObject reply;
    reply.putArray("rci", {WireValue::Text(tool->first)});
    reply.putArray("rca", {WireValue::Int(amount)});
    reply.putText("mri", tool->first);
    outbox().ToPlayer(player.userId(), "cit", std::move(reply));
}

void MiningRules::StepExtractors(int64_t) {
    const double range = parameters().Number("mining_extractor_range", TREASURE_DEFAULT_EXTRACTOR_RANGE);
    for (Miner& miner : mMiners) {
        RoomPlayer* player = roster().Find(miner.userId);
        // Skipping empty carriers keeps a robot that stays at an extractor from announcing a claim
        // on every step.
        if (!player || !player->alive() || miner.carried.empty()) {
            continue;
        }
        for (const PlacedItem* extractor : mExtractors) {
            // Squared distances are compared, so the default range of 64 is tested as 4096. The
            // first extractor in range ends the search: Extract empties the load, and a second one
            // would only send an empty claim.
            if (player->position().DistanceSquaredTo(mMine->CentreOf(extractor->cell)) <= range * range) {
                Extract(*player, miner, *extractor);
                break;
            }
        }
    }
}

void MiningRules::Extract(RoomPlayer& player, Miner& miner, const PlacedItem& extractor) {
    int32_t tokens = 0;
    for (const int32_t crystal : miner.carried) {
        // A crystal that the catalogue lacks brings nothing, yet is cleared with the rest below. A
        // negative value counts as 0 tokens, though the crystal is still tallied in extracted.
        if (const auto collectible = setup().catalogues->FindByUniqueId(TREASURE_COLLECTIBLES, crystal)) {
            tokens += std::max(0, ToInt32(collectible->second->number("MiningTokens")));
            ++miner.extracted[collectible->first];
        }
    }
    miner.carried.clear();
    miner.tokens += tokens;
    // The score rises by the same number as the tokens, but buying and crafting later lower only
    // the tokens.
    player.AddScore(tokens);
    ByteArray claim;
    claim.writeByte(TREASURE_EXTRACTOR_CLAIM);
    claim.writeInt(player.userId());
    const CatalogPrice* item = CatalogueItemOf(extractor);
    WireValue::Array ids{WireValue::Int(item ? item->uniqueId : 0)};
    WireValue::Array cells{WireValue::Int(RoomWorldItems::PackCell(extractor.cell))};
    WireObject update;
    update.putArray("i", std::move(ids));
    update.putArray("p", std::move(cells));
    update.putBytes("b", claim.bytes());
    FlushProperties();
    outbox().ToRoom("wiu", std::move(update));
}

}  // namespace tl::backend
