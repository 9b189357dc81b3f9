/*
 * Plays the editor's block and prefab animations and keeps the voxel world in step with them.
 * Adding a block writes a placeholder tile first, and the real one is written when the animation
 * ends, provided the cell still holds what was expected; removing a block writes the world at once
 * and animates only the old look. Animations come from two pools and sit in mActive while they
 * play. Those that end by showing something wait a few updates in mRelease before going back to
 * their pool, while hidden ones go back immediately. Update has to be called regularly, as it
 * drives both the playing and the countdown.
 */
#include "client/game/components/voxel/editor/VoxelEditorAnimationManager.h"

#include <algorithm>

#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/AnimatedMeshes.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// The tile that holds a cell while its block or prefab is being placed.
constexpr int32_t PLACEHOLDER_TILE = 3;

// Compares the content of two cells and leaves their positions out; onBlockShown uses it on two
// reads of the same cell.
bool SameCell(const CompositionDataEntry& a, const CompositionDataEntry& b) {
    return a.pTileId == b.pTileId && a.pColor == b.pColor && a.pRotation == b.pRotation && a.pShape == b.pShape;
}

}  // namespace

VoxelEditorAnimationManager::VoxelEditorAnimationManager(const Ref<ChunkManager>& chunkManager)
    : mChunkManager(chunkManager) {
    // The factories capture the world itself and not this manager, so the pools hold their own
    // references to it until Dispose resets them.
    Ref<ChunkManager> world = chunkManager;
    mVoxelPool = std::make_unique<GenericPool<AnimatedVoxelMesh>>([world] { return New<AnimatedVoxelMesh>(world); },
                                                                  VOXEL_POOL_SIZE);
    mPrefabPool = std::make_unique<GenericPool<AnimatedPrefabMesh>>([world] { return New<AnimatedPrefabMesh>(world); },
                                                                    PREFAB_POOL_SIZE);
    mActive.reserve(VOXEL_POOL_SIZE * 4);
    mRelease.reserve(VOXEL_POOL_SIZE * 4);
}

// Listed as active even when the world has no scene to attach it to, so that it is still updated
// and its end callback can still run.
Ref<AnimatedVoxelMesh> VoxelEditorAnimationManager::takeVoxelAnimation() {
    Ref<AnimatedVoxelMesh> animation = mVoxelPool->instantiate();
    mActive.push_back(animation);
    if (mChunkManager && mChunkManager->sceneRef()) {
        mChunkManager->sceneRef()->addChild(animation);
    }
    return animation;
}

void VoxelEditorAnimationManager::AddVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t shape,
                                           int32_t color, int32_t rotation, double delay) {
    if (mDisposed || !mChunkManager) {
        return;
    }
    mCell = CompositionDataEntry(gridX, gridY, gridZ, PLACEHOLDER_TILE, color, rotation, shape);
    mChunkManager->SetVoxelData(gridX, gridY, gridZ, mCell, true, true, true, true, false);
    const Ref<AnimatedVoxelMesh> animation = takeVoxelAnimation();
    // Read back after the placeholder is written, so pExpected describes the cell as the world
    // reports it and onBlockShown can compare like with like.
    mChunkManager->GetVoxelData(gridX, gridY, gridZ, animation->pExpected, true, true, true, true);
    animation->ScaleUp(gridX, gridY, gridZ, type, color, rotation, shape,
                       Bind(this, &VoxelEditorAnimationManager::onBlockShown), delay);
}

void VoxelEditorAnimationManager::ChangeVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t shape,
                                              int32_t color, int32_t rotation, double delay) {
    if (mDisposed || !mChunkManager) {
        return;
    }
    const Ref<AnimatedVoxelMesh> animation = takeVoxelAnimation();
    // No placeholder is written here: the old block stays in the world until the animation ends,
    // and it is what onBlockShown expects to find.
    mChunkManager->GetVoxelData(gridX, gridY, gridZ, animation->pExpected, true, true, true, true);
    animation->ChangeVoxel(gridX, gridY, gridZ, type, color, rotation, shape,
                           Bind(this, &VoxelEditorAnimationManager::onBlockShown), delay);
}

// Color comes before shape here, while AddVoxel and ChangeVoxel take shape first. All are int32_t,
// so the compiler does not notice swapped arguments.
void VoxelEditorAnimationManager::RemoveVoxel(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t type, int32_t color,
                                              int32_t shape, int32_t rotation) {
    if (mDisposed || !mChunkManager) {
        return;
    }
    CompositionDataEntry old;
    // The old block must be read before the write below replaces it, because it is the one that
    // shrinks away.
    mChunkManager->GetVoxelData(gridX, gridY, gridZ, old, true, true, true, true);
    mCell = CompositionDataEntry(gridX, gridY, gridZ, type, color, rotation, shape);
    mChunkManager->SetVoxelData(gridX, gridY, gridZ, mCell, true, true, true, true, true);
    const Ref<AnimatedVoxelMesh> animation = takeVoxelAnimation();
    animation->ScaleDown(gridX, gridY, gridZ, old.pTileId, old.pColor, old.pRotation, old.pShape,
                         Bind(this, &VoxelEditorAnimationManager::onHidden));
}

void VoxelEditorAnimationManager::AddMesh(const Ref<VoxelMeshObject>& mesh) {
    if (mDisposed || !mesh || !mesh->pVO) {
        return;
    }
    const Ref<AnimatedVoxelMesh> animation = mVoxelPool->instantiate();
    animation->setMesh(mesh);
    mActive.push_back(animation);
    // A mesh arrival writes nothing to the world when it ends, so it shares the immediate release
    // of hidden blocks.
    const auto end = Bind(this, &VoxelEditorAnimationManager::onHidden);
    // The numbers are the face codes of ChunkBaseEditor; 32, for example, is FACE_TOP and brings
    // the mesh in from the top.
    switch (mesh->pVO->Face) {
    case 32:
        animation->ComeFromTop(end);
        break;
    case 64:
        animation->ComeFromBottom(end);
        break;
    case 2:
        animation->ComeFromLeft(end);
        break;
    case 4:
        animation->ComeFromRight(end);
        break;
    case 16:
        animation->ComeFromFront(end);
        break;
    case 8:
        animation->ComeFromBack(end);
        break;
    default:
        break;
    }
}

std::shared_ptr<PrefabComposition>
VoxelEditorAnimationManager::AddPrefab(int32_t gridX, int32_t gridY, int32_t gridZ, int32_t rotation,
                                       const std::shared_ptr<PrefabComposition>& comp, bool out, bool validatePosition,
                                       const std::vector<int32_t>* list) {
    if (mDisposed || !mChunkManager || !comp) {
        return nullptr;
    }
    // The world receives the prefab with the placeholder tile, while the animation below gets the
    // real composition. What the world hands back is returned to the caller, who also gets null
    // when nothing was attempted.
    std::shared_ptr<PrefabComposition> replaced = mChunkManager->AddPrefab(
        gridX, gridY, gridZ, *comp, rotation, out, PLACEHOLDER_TILE, validatePosition, nullptr, list);
    const Ref<AnimatedPrefabMesh> animation = mPrefabPool->instantiate();
    animation->Show(gridX, gridY, gridZ, comp, rotation, list,
                    Bind(this, &VoxelEditorAnimationManager::markForRelease));
    mActive.push_back(animation);
    return replaced;
}

Ref<AnimatedPrefabMesh> VoxelEditorAnimationManager::GetLastPrefabAnimation() const {
    // Looks only at the newest active animation: if a block was started after the prefab, the
    // result is null even while the prefab still plays.
    return mActive.empty() ? nullptr : As<AnimatedPrefabMesh>(mActive.back());
}

void VoxelEditorAnimationManager::onBlockShown(const Ref<AnimatedBaseMesh>& animation) {
    const auto voxel = As<AnimatedVoxelMesh>(animation);
    if (voxel && mChunkManager) {
        CompositionDataEntry now;
        // If the cell was read as tile 3 at the start and an undo has since changed it to another
        // tile, the two reads differ and the final write is skipped.
        mChunkManager->GetVoxelData(voxel->pGridX, voxel->pGridY, voxel->pGridZ, now, true, true, true, true);
        // A cell written since the animation began (an undo, a co-editor's step) keeps what it was given.
        if (SameCell(now, voxel->pExpected)) {
            mCell = CompositionDataEntry(voxel->pGridX, voxel->pGridY, voxel->pGridZ, voxel->pType, voxel->pColor,
                                         voxel->pRotation, voxel->pShape);
            mChunkManager->SetVoxelData(voxel->pGridX, voxel->pGridY, voxel->pGridZ, mCell, true, true, true, true,
                                        true);
        }
    }
    markForRelease(animation);
}

void VoxelEditorAnimationManager::onHidden(const Ref<AnimatedBaseMesh>& animation) {
    removeFromActive(animation);
    releaseNow(animation);
}

// The animation stays in mActive during the countdown, so it is still updated and may be in both
// lists at once.
void VoxelEditorAnimationManager::markForRelease(const Ref<AnimatedBaseMesh>& animation) {
    animation->pDelayedFramesLeft = VOXEL_ANIM_RELEASE_DELAY;
    mRelease.push_back(animation);
}

void VoxelEditorAnimationManager::removeFromActive(const Ref<AnimatedBaseMesh>& animation) {
    const auto found = std::find(mActive.begin(), mActive.end(), animation);
    if (found != mActive.end()) {
        mActive.erase(found);
    }
}

// Leaves mActive and mRelease alone; callers have to take the animation out of them.
void VoxelEditorAnimationManager::releaseNow(const Ref<AnimatedBaseMesh>& animation) {
    if (const auto prefab = As<AnimatedPrefabMesh>(animation)) {
        mPrefabPool->release(prefab);
    } else if (const auto voxel = As<AnimatedVoxelMesh>(animation)) {
        mVoxelPool->release(voxel);
    }
    if (animation->hasParent()) {
        animation->removeFromParent();
    }
    animation->Release();
}

void VoxelEditorAnimationManager::Update(double time, double deltaTime) {
    if (mDisposed) {
        return;
    }
    Ref<VoxelEditorAnimationManager> self(this);
    // Walking backwards lets an entry be erased without skipping any, since only entries already
    // visited shift. A countdown of 2 becomes 1 on this pass and releases on the next one.
    for (size_t index = mRelease.size(); index-- > 0;) {
        Ref<AnimatedBaseMesh> animation = mRelease[index];
        if (--animation->pDelayedFramesLeft <= 0) {
            removeFromActive(animation);
            releaseNow(animation);
            mRelease.erase(mRelease.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    for (size_t index = mActive.size(); index-- > 0;) {
        // An animation that ends inside its own Update can shrink mActive through onHidden, so the
        // index is checked again and a local reference holds the animation during the call.
        if (index < mActive.size()) {
            Ref<AnimatedBaseMesh> animation = mActive[index];
            animation->Update(time, deltaTime);
        }
    }
}

void VoxelEditorAnimationManager::FinishAll() {
    if (mDisposed || (mActive.empty() && mRelease.empty())) {
        return;
    }
    Ref<VoxelEditorAnimationManager> self(this);
    for (size_t index = mActive.size(); index-- > 0;) {
        if (index < mActive.size()) {
            Ref<AnimatedBaseMesh> animation = mActive[index];
            animation->FinishNow(true);
        }
    }
    std::vector<Ref<AnimatedBaseMesh>> left;
    // Emptying mActive first means that the releases below work on a list of their own.
    left.swap(mActive);
    for (const Ref<AnimatedBaseMesh>& animation : left) {
        releaseNow(animation);
    }
    for (const Ref<AnimatedBaseMesh>& animation : mRelease) {
        // An animation awaiting release is usually in both lists; this check keeps it from being
        // given back to its pool twice.
        if (std::find(left.begin(), left.end(), animation) == left.end()) {
            releaseNow(animation);
        }
    }
    mRelease.clear();
    left.clear();
    // Hands the emptied vector back so that its reserved storage is used again.
    mActive.swap(left);
}

void VoxelEditorAnimationManager::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // Waiting animations go back to their pools first, so the draining loops below dispose them
    // too. They also leave mActive, which keeps the next loop from disposing them a second time.
    for (const Ref<AnimatedBaseMesh>& animation : mRelease) {
        removeFromActive(animation);
        releaseNow(animation);
    }
    mRelease.clear();
    for (const Ref<AnimatedBaseMesh>& animation : mActive) {
        if (animation->hasParent()) {
            animation->removeFromParent();
        }
        animation->Dispose();
    }
    mActive.clear();
    // The pooled animations are disposed by taking each out once more.
    for (int32_t count = mVoxelPool->storedCount(); count > 0; --count) {
        mVoxelPool->instantiate()->Dispose();
    }
    for (int32_t count = mPrefabPool->storedCount(); count > 0; --count) {
        mPrefabPool->instantiate()->Dispose();
    }
    mVoxelPool.reset();
    mPrefabPool.reset();
    mChunkManager = nullptr;
}

}  // namespace tl
