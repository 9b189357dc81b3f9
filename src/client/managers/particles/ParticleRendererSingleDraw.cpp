/*
 * Keeps the active placements of one shared model and moves their clocks, while the records do the
 * drawing themselves. A spawn takes a record from pools shared by all renderers of this class,
 * ties it to this renderer and lets it carry out the spawn. Removal ends in GiveBackRecord, and
 * the record then waits among the returned ones until TakeRecord finds that no caller holds it.
 */
#include "client/managers/particles/ParticleRendererSingleDraw.h"

#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/ParticleRendererSingleDrawData.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

// Records ready to stand for a new placement, and records whose placement ended while a caller still held them;
// the latter become ready once nobody but this list holds them.
std::vector<Ref<ParticleRendererSingleDrawData>>& SingleDrawFreeRecords() {
    static auto* records = new std::vector<Ref<ParticleRendererSingleDrawData>>();
    return *records;
}

std::vector<Ref<ParticleRendererSingleDrawData>>& SingleDrawReturnedRecords() {
    static auto* records = new std::vector<Ref<ParticleRendererSingleDrawData>>();
    return *records;
}

}  // namespace

Ref<ParticleRendererSingleDrawData> ParticleRendererSingleDraw::TakeRecord() {
    auto& free = SingleDrawFreeRecords();
    auto& returned = SingleDrawReturnedRecords();
    // A count of one means that only the returned list holds the record. The gap is filled with
    // the last entry: if A is ready in A, B, C, then C moves to the front and the list becomes C,
    // B. Because the walk goes down, C was already checked and no entry is skipped.
    for (size_t index = returned.size(); index-- > 0;) {
        if (returned[index]->refCount() == 1) {
            free.push_back(std::move(returned[index]));
            if (index + 1 != returned.size()) {
                returned[index] = std::move(returned.back());
            }
            returned.pop_back();
        }
    }
    if (free.empty()) {
        return New<ParticleRendererSingleDrawData>();
    }
    Ref<ParticleRendererSingleDrawData> record = std::move(free.back());
    free.pop_back();
    // Only reused records pass through initialize(); a new one starts from its constructor.
    record->initialize();
    return record;
}

// A record may come here only once per placement. A second entry would hold a second reference, so
// the count would not fall to one and the record would not be reused.
void ParticleRendererSingleDraw::GiveBackRecord(const Ref<ParticleRendererSingleDrawData>& record) {
    record->release();
    SingleDrawReturnedRecords().push_back(record);
}

Ref<ParticleRendererSingleDrawData> ParticleRendererSingleDraw::take(const Ref<IParticleHandler>& handler) {
    Ref<ParticleRendererSingleDrawData> record = TakeRecord();
    // RemoveParticle finds the owner through this link. It is weak because mActive already holds
    // the record, and strong references in both directions would keep the two alive.
    record->pParticleRendererSingleDraw = Weak<ParticleRendererSingleDraw>(this);
    mActive.push_back(record);
    mHandler = handler;
    return record;
}

Ref<IParticleRenderer> ParticleRendererSingleDraw::SpawnOn(const Ref<Pivot3D>& node,
                                                           const Ref<IParticleHandler>& handler, bool autoRemove) {
    Ref<ParticleRendererSingleDrawData> record = take(handler);
    return record->SpawnOn(node, handler, autoRemove);
}

Ref<IParticleRenderer> ParticleRendererSingleDraw::SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                                           const Ref<IParticleHandler>& handler, bool autoRemove) {
    Ref<ParticleRendererSingleDrawData> record = take(handler);
    return record->SpawnAt(parent, x, y, z, handler, autoRemove);
}

void ParticleRendererSingleDraw::Update(double /*time*/, double delta, bool /*draw*/) {
    Ref<ParticleRendererSingleDraw> self(this);
    // Until the model is there, a destroyed node does not end a placement, though its run time
    // still can.
    const bool hasModel = mHandler && mHandler->particlePivot();
    for (size_t index = mActive.size(); index-- > 0;) {
        if (index >= mActive.size()) {
            continue;
        }
        // This reference must not be used after removeAt, which takes the record out of mActive.
        ParticleRendererSingleDrawData& placement = *mActive[index];
        placement.advance(delta);
        if (hasModel && placement.followsDestroyedNode()) {
            removeAt(index);
        } else if (placement.autoRemove() && placement.isComplete()) {
            removeAt(index);
        }
    }
}

void ParticleRendererSingleDraw::removeAt(size_t index) {
    // A copy, not a reference into the vector: after the erase, such a reference would name the
    // next record or lie past the end.
    Ref<ParticleRendererSingleDrawData> record = mActive[index];
    mActive.erase(mActive.begin() + static_cast<std::ptrdiff_t>(index));
    GiveBackRecord(record);
}

void ParticleRendererSingleDraw::RemoveDrawData(const Ref<ParticleRendererSingleDrawData>& placement) {
    for (size_t index = 0; index < mActive.size(); ++index) {
        if (mActive[index].get() == placement.get()) {
            removeAt(index);
            return;
        }
    }
}

void ParticleRendererSingleDraw::RemoveDrawDataAttachedToPivot(const Ref<Pivot3D>& node) {
    // Each removal shifts only the entries above the index, which have already been checked.
    for (size_t index = mActive.size(); index-- > 0;) {
        if (mActive[index]->IsAttachedToPivot(node)) {
            removeAt(index);
        }
    }
}

bool ParticleRendererSingleDraw::IsAttachedToPivot(const Ref<Pivot3D>& node) const {
    // One match answers for the whole renderer, so ParticleManager::GetParticleOn returns this
    // shared renderer and not the matching placement.
    for (const Ref<ParticleRendererSingleDrawData>& placement : mActive) {
        if (placement->IsAttachedToPivot(node)) {
            return true;
        }
    }
    return false;
}

bool ParticleRendererSingleDraw::IsInPosition(int32_t x, int32_t y, int32_t z) const {
    for (const Ref<ParticleRendererSingleDrawData>& placement : mActive) {
        if (placement->IsInPosition(x, y, z)) {
            return true;
        }
    }
    return false;
}

void ParticleRendererSingleDraw::Dispose() {
    if (mDisposed) {
        return;
    }
    // The flag is not cleared again, so a second Dispose cannot give the same records back twice.
    mDisposed = true;
    for (size_t index = mActive.size(); index-- > 0;) {
        // mActive still holds a reference to each record here, so none can be reused before
        // clear() lets go of them.
        GiveBackRecord(mActive[index]);
    }
    mActive.clear();
    mActive.shrink_to_fit();
    mHandler = nullptr;
    mManager = Weak<ParticleManager>();
}

}  // namespace tl
