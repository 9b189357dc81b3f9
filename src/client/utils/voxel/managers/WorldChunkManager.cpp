/*
 * Adds change notices, record loading and line tests to the base chunk manager. A tile write goes
 * through the base first; if it changed something, its chunk is queued and a next-frame callback
 * sends the queue to the listeners. Terrain generation bypasses the queue and announces the chunks
 * directly. The line checker reads the same chunk list, so it is made after the base set-up and
 * dropped before the base is disposed.
 */
#include "client/utils/voxel/managers/WorldChunkManager.h"

#include <algorithm>

#include "client/app/NextFrameNoClosure.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/managers/VoxelLineCheck.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

WorldChunkManager::WorldChunkManager(const Ref<Pivot3D>& sceneRef, const Ref<VoxelConfig>& voxelConfig,
                                     const ChunkManagerConfig& config)
    : ChunkManager(sceneRef, config) {
    pVoxelsConfig = voxelConfig;
}

const Ref<WorldChunkManager::ChunkChangedSignal>& WorldChunkManager::chunkChanged() {
    // The signal is made on first request, so a null one means that nobody has asked for notices
    // and the write path can skip queueing.
    if (!mChunkChanged) {
        mChunkChanged = ChunkChangedSignal::getSignal();
    }
    return mChunkChanged;
}

void WorldChunkManager::Init() {
    ChunkManager::Init();
    InitLineChecker();
}

void WorldChunkManager::InitLineChecker() {
    // The old checker lets go of the chunk list and the config here, so anyone still holding it
    // gets false from its tests.
    if (mLineChecker) {
        mLineChecker->Dispose();
    }
    mLineChecker = New<VoxelLineCheck>(&pChunks, pVoxelsConfig, sceneRef());
}

bool WorldChunkManager::FillWithData(const Ref<UserArenaValueObject>& record) {
    if (record && record->ChunkData && !record->ChunkData->empty() &&
        ChunkParser::Import(*this, record->ChunkDataVersion, *record->ChunkData)) {
        return true;
    }
    // No readable chunk data: a floor, which nobody saves over the record's own data since the data stays.
    const auto colors = record ? record->FloorColors() : std::nullopt;
    // The game parameters are read only when the record gives no colours, and must be loaded by
    // then.
    CreateFloor(colors && !colors->empty() ? *colors : CatalogsModel::pGameParameters->pArenaFloorDefaultColors);
    return false;
}

int32_t WorldChunkManager::CreateTerrain(std::string_view layoutId, int32_t forcedSeed) {
    // Notices are off while the terrain is written, since each write would otherwise queue its
    // chunk as well as the announcement below. The earlier setting is put back rather than true,
    // so a caller that had turned notices off finds them still off.
    const bool dispatching = pChunkchangedDispatchEnabled;
    pChunkchangedDispatchEnabled = false;
    const int32_t seed = ChunkManager::CreateTerrain(layoutId, forcedSeed);
    pChunkchangedDispatchEnabled = dispatching;
    if (mChunkChanged) {
        const Ref<ChunkChangedSignal> signal = mChunkChanged;
        for (const Ref<Chunk>& chunk : pChunks) {
            signal->dispatch(chunk, Chunk::CHUNK_CHANGED_TYPE_ADDED);
        }
    }
    return seed;
}

bool WorldChunkManager::HitTestLine(const Vec3& start, const Vec3& end, bool onlyFullySolid,
                                    const Ref<VoxelRayCastResult>& out) {
    return mLineChecker && mLineChecker->CheckLine(start, end, onlyFullySolid, out);
}

bool WorldChunkManager::SetVoxelData(int32_t x, int32_t y, int32_t z, CompositionDataEntry& data, bool type, bool color,
                                     bool shape, bool rotation, bool updateMesh, std::vector<Chunk*>* marked) {
    const bool changed = ChunkManager::SetVoxelData(x, y, z, data, type, color, shape, rotation, updateMesh, marked);
    // Writes of colour, shape or rotation alone queue nothing.
    if (type && changed && pChunkchangedDispatchEnabled && mChunkChanged && !mChunkChanged->isEmpty()) {
        QueueChange(x, y, z, data.pTileId);
    }
    return changed;
}

void WorldChunkManager::QueueChange(int32_t x, int32_t y, int32_t z, int32_t tile) {
    const Ref<Chunk> chunk = GetChunkByVoxelPos(x, y, z);
    if (!chunk || mListsDisposed) {
        return;
    }
    // The first write of a frame decides a chunk's type: if one voxel is cleared and another is
    // then set in the same chunk, listeners get a single removal notice. The two lists run in
    // parallel, so they must grow together.
    if (std::find(mNextFrameChange.begin(), mNextFrameChange.end(), chunk) == mNextFrameChange.end()) {
        mNextFrameChange.push_back(chunk);
        mNextFrameChangeType.push_back(tile == 0 ? Chunk::CHUNK_CHANGED_TYPE_REMOVE : Chunk::CHUNK_CHANGED_TYPE_ADDED);
    }
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void WorldChunkManager::onNextFrame() {
    if (mListsDisposed) {
        return;
    }
    // Keeps this object alive until the end of the call, even if a listener drops the last other
    // reference.
    Ref<WorldChunkManager> self(this);
    // The lists are taken over before dispatching, so that tile writes made by a listener queue
    // for a later call instead of growing the vectors being walked.
    std::vector<Ref<Chunk>> chunks = std::move(mNextFrameChange);
    std::vector<int32_t> types = std::move(mNextFrameChangeType);
    mNextFrameChange.clear();
    mNextFrameChangeType.clear();
    if (!mChunkChanged || mChunkChanged->isEmpty()) {
        return;
    }
    // A listener may dispose this manager, which clears the member; the local reference keeps the
    // signal valid for the rest of the loop.
    const Ref<ChunkChangedSignal> signal = mChunkChanged;
    for (size_t i = 0; i < chunks.size(); ++i) {
        signal->dispatch(chunks[i], types[i]);
    }
}

void WorldChunkManager::Dispose() {
    if (isDisposed()) {
        return;
    }
    if (mChunkChanged) {
        ChunkChangedSignal::releaseSignal(mChunkChanged);
        mChunkChanged = nullptr;
    }
    mNextFrameChange.clear();
    mNextFrameChangeType.clear();
    // From here on `QueueChange` adds nothing and a callback that is still pending returns at
    // once.
    mListsDisposed = true;
    if (mLineChecker) {
        mLineChecker->Dispose();
        mLineChecker = nullptr;
    }
    ChunkManager::Dispose();
}

}  // namespace tl
