/*
 * Two queued steps build locally the data that a room would send. Each one, when executed, hands
 * its record to its callback and finishes within the same call. The mine's record joins layers
 * from the catalog, one chest and a randomly filled voxel block, while the lava's record comes
 * from the lava lifecycle. Callbacks are released on use and on disposal.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialProcesses.h"

#include <utility>

#include "base/Random.h"
#include "client/commonui/tooltips/BaseInteractionTooltip.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialChestInteractionTooltip.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/MiningLayersCatalogItemCollection.h"
#include "client/online/models/room/LavaStateData.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {
namespace {

// The level-data block: chunk slots of 16 rows of 16 × 16 cells, a byte a cell.
constexpr int32_t SLOT_BYTES = 4096;
// The highest range below ends at slot 71, the last of these 72. A range beyond it would write
// past the block of 72 × 4096 = 294912 bytes.
constexpr int32_t SLOTS = 72;
constexpr int32_t ROW_BYTES = 256;
constexpr int32_t ROWS = 16;
constexpr uint8_t ROCK = 1;
constexpr uint8_t CRYSTAL = 5;
constexpr double CRYSTAL_CHANCE_PER_ROW = 0.014;
constexpr double CRYSTAL_CHANCE_START = 0.01;
/// The slots whose rows hold crystals, by their rows, and the slots of plain rock beneath them.
constexpr std::pair<int32_t, int32_t> CRYSTAL_SLOTS[] = {{15, 20}, {39, 44}, {63, 68}};
// Both ends of a pair are included, so 21 to 23 is three slots. Slots in neither table, such as 0
// to 14, keep the value 0.
constexpr std::pair<int32_t, int32_t> ROCK_SLOTS[] = {{21, 23}, {45, 47}, {69, 71}};

}  // namespace

ProcessGetMiningTutorialData::ProcessGetMiningTutorialData(Callback<void(const Value&)> onGotData,
                                                           std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mOnGotData(std::move(onGotData)) {}

Ref<MiningGameData> ProcessGetMiningTutorialData::MakeRecord() {
    auto record = New<MiningGameData>();
    const auto& layers = CatalogsModel::pMiningLayersCatalog;
    for (const int32_t id : LAYER_IDS) {
        // An id the catalog does not hold is skipped, and without a catalog all are, so the record
        // can carry fewer than three layers.
        if (auto layer = layers ? As<MiningLayersCatalogItemValueObject>(layers->GetByUniqueId(id)) : nullptr) {
            record->pLayers.push_back(std::move(layer));
        }
    }
    record->pChests->push_back(
        New<MiningChestData>(CHEST_X, CHEST_Y, CHEST_Z, CHEST_TYPE, CHEST_PLAYERS, 0,
                             ClassOf<BaseInteractionTooltip>::Of<MiningTutorialChestInteractionTooltip>()));
    record->pLevelData = LevelData();
    return record;
}

Bytes ProcessGetMiningTutorialData::LevelData() {
    Bytes data(static_cast<size_t>(SLOTS * SLOT_BYTES), 0);
    for (const auto& [first, last] : CRYSTAL_SLOTS) {
        for (int32_t slot = first; slot <= last; ++slot) {
            for (int32_t group = 0; group < ROWS; ++group) {
                for (int32_t row = 0; row < ROWS; ++row) {
                    // The chance grows with the row: row 0 gives -0.01 and so no crystals, row 1
                    // gives 0.004 and row 15 gives 0.2.
                    const double chance = CRYSTAL_CHANCE_PER_ROW * row - CRYSTAL_CHANCE_START;
                    for (int32_t cell = 0; cell < ROWS; ++cell) {
                        // Slot 15, group 2, row 3, cell 4 lies at 61440 + 512 + 48 + 4 = 62004.
                        const size_t at =
                            static_cast<size_t>(slot * SLOT_BYTES + group * ROW_BYTES + row * ROWS + cell);
                        // A number is drawn for each cell, so two records differ in where their
                        // crystals lie.
                        data[at] = RandomCustom::Fraction() < chance ? CRYSTAL : ROCK;
                    }
                }
            }
        }
    }
    for (const auto& [first, last] : ROCK_SLOTS) {
        for (int32_t slot = first; slot <= last; ++slot) {
            std::fill_n(data.begin() + slot * SLOT_BYTES, SLOT_BYTES, ROCK);
        }
    }
    return data;
}

void ProcessGetMiningTutorialData::onExecute() {
    // The callback is moved out before it is called. It therefore runs at most once, and it stays
    // alive in the local variable even if it leads to dispose, which clears the member.
    if (Callback<void(const Value&)> onGotData = std::exchange(mOnGotData, nullptr)) {
        onGotData(Value(MakeRecord()));
    }
    // The step finishes even without a callback.
    Finish();
}

void ProcessGetMiningTutorialData::dispose() {
    // Disposal before execution drops the callback, so the scene is not handed data it no longer
    // waits for.
    mOnGotData = nullptr;
    BaseEnqueableProcess::dispose();
}

ProcessGetLavaTutorialState::ProcessGetLavaTutorialState(Callback<void(const Value&)> onLavaState,
                                                         std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mOnLavaState(std::move(onLavaState)) {}

void ProcessGetLavaTutorialState::onExecute() {
    // The same exchange as in the mine's step keeps this to one delivery.
    if (Callback<void(const Value&)> onLavaState = std::exchange(mOnLavaState, nullptr)) {
        onLavaState(Value(MiningTutorialLavaLifecycle::GetLavaStateData()));
    }
    Finish();
}

void ProcessGetLavaTutorialState::dispose() {
    mOnLavaState = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
