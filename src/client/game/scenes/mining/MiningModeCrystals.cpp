/*
 * Keeps a map of crystal codes for each chunk, and two tables that turn a code into its colour and
 * its collectible. The constructor fills the tables once; the chunk maps start out absent, are
 * created empty by `AddChunkWithId`, and get their codes from the caller through the reference or
 * pointer handed out. Lookups read the cell's code first and then index a table with it, so a
 * chunk without a map reads like one full of empty cells.
 */
#include "client/game/scenes/mining/MiningModeCrystals.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {

namespace {

constexpr double CRYSTAL_CHANNEL_SCALE = 1.0 / 255;

NumberVector CrystalColorOf(int32_t rgb) {
    // Each byte of 0xRRGGBB is scaled on its own: 0xFF8000 gives 1, about 0.502 and 0.
    return NumberVector(((rgb >> 16) & 0xFF) * CRYSTAL_CHANNEL_SCALE, ((rgb >> 8) & 0xFF) * CRYSTAL_CHANNEL_SCALE,
                        (rgb & 0xFF) * CRYSTAL_CHANNEL_SCALE);
}

std::vector<Ref<CollectibleCatalogItemValueObject>> MineablesOfTheCatalogue() {
    std::vector<Ref<CollectibleCatalogItemValueObject>> mineables;
    BaseCatalogItemCollection::ItemList found;
    for (const auto& item : CatalogsModel::pCollectiblesCatalog->GetMineables(found)) {
        mineables.push_back(As<CollectibleCatalogItemValueObject>(item));
    }
    return mineables;
}

}  // namespace

MiningModeCrystals::MiningModeCrystals() : MiningModeCrystals(MineablesOfTheCatalogue()) {}

MiningModeCrystals::MiningModeCrystals(const std::vector<Ref<CollectibleCatalogItemValueObject>>& mineables) {
    for (const Ref<CollectibleCatalogItemValueObject>& collectible : mineables) {
        for (int32_t code : collectible->MiningId) {
            // 0 is an empty cell, and the maps hold no code past their range.
            if (code > 0 && code < CRYSTAL_CODES) {
                // Both tables are written together, so a code's colour and collectible come from
                // the same record even when a later one overwrites it.
                mColorsByCode[static_cast<size_t>(code)] = CrystalColorOf(collectible->BaseColor);
                mCollectiblesByCode[static_cast<size_t>(code)] = collectible;
            }
        }
    }
}

CompressedIntVector& MiningModeCrystals::AddChunkWithId(int32_t index) {
    const auto found = mChunks.find(index);
    if (found != mChunks.end()) {
        // Refilling in place keeps the map object, so references handed out earlier stay valid but
        // now see empty cells.
        found->second.FillWithValue(0);
        return found->second;
    }
    // Adding to a `std::map` moves no other element, so references to other chunks' maps survive
    // this.
    return mChunks.emplace(index, CompressedIntVector(CELLS_PER_CHUNK, CRYSTAL_CODES)).first->second;
}

CompressedIntVector* MiningModeCrystals::FindChunk(int32_t index) {
    const auto found = mChunks.find(index);
    return found == mChunks.end() ? nullptr : &found->second;
}

int32_t MiningModeCrystals::GetCrystalAt(int32_t chunkId, int32_t x, int32_t y, int32_t z) const {
    const auto found = mChunks.find(chunkId);
    if (found == mChunks.end()) {
        return 0;
    }
    // x runs fastest, then y, then z: cell (3, 2, 1) is 3 + 16 * (2 + 16 * 1) = 291. Coordinates
    // are local to the chunk, 0 to 15, and unchecked: x = 16 would name the cell at x = 0 of the
    // next y.
    return found->second.GetByRealIndex(x + CHUNK_EDGE * (y + CHUNK_EDGE * z));
}

void MiningModeCrystals::RemoveCrystal(int32_t chunkId, int32_t x, int32_t y, int32_t z) {
    if (CompressedIntVector* chunk = FindChunk(chunkId)) {
        chunk->SetByRealIndex(x + CHUNK_EDGE * (y + CHUNK_EDGE * z), 0);
    }
}

void MiningModeCrystals::GetCrystalColorIn(int32_t chunkId, int32_t x, int32_t y, int32_t z, NumberVector& out) const {
    const int32_t code = GetCrystalAt(chunkId, x, y, z);
    // The range check guards the table index, and `out` is overwritten in either case, so no
    // earlier colour remains in it.
    out = code > 0 && code < CRYSTAL_CODES ? mColorsByCode[static_cast<size_t>(code)] : NumberVector();
}

Ref<CollectibleCatalogItemValueObject> MiningModeCrystals::IsMiningCrystal(int32_t chunkId, int32_t x, int32_t y,
                                                                           int32_t z) const {
    const int32_t code = GetCrystalAt(chunkId, x, y, z);
    return code > 0 && code < CRYSTAL_CODES ? mCollectiblesByCode[static_cast<size_t>(code)] : nullptr;
}

}  // namespace tl
