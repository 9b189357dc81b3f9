/*
 * Shows how far a shared item is used up and ends its interaction when nothing is left. The count
 * lives in the placed item's extra data: ModifiedBy lowers it, and updateState turns it into
 * hidden pieces and a filling height. The ready step must collect the pieces before the first
 * updateState, which also brings a partly used item to its right look. The cake adds turning
 * flames and the pot adds bubbles and a looping sound, both by overriding the base's steps and
 * then calling them.
 */
#include "client/game/components/socialitems/ZozozaVadmConsumableBehaviors.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "base/math/Vec3.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

constexpr const char* PARTICLE_PROPERTY = "particleId";

void CollectPieces(const Ref<Pivot3D>& node, std::string_view part, std::vector<Ref<Pivot3D>>& out) {
    for (const Ref<Pivot3D>& child : node->children()) {
        // The text may stand anywhere in the name, not just at its start. The search goes depth
        // first and stops at a match, so hiding or turning a found node covers its whole subtree
        // once.
        if (child->name.find(part) != std::string::npos) {
            // A piece's own meshes are the piece: they are not pieces of their own.
            out.push_back(child);
            continue;
        }
        CollectPieces(child, part, out);
    }
}

std::vector<Ref<Pivot3D>> PartsOf(const Ref<Pivot3D>& view, std::string_view part) {
    std::vector<Ref<Pivot3D>> parts;
    if (view) {
        CollectPieces(view, part, parts);
    }
    return parts;
}

int32_t OwnActorId() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a signed-in user the id is -1, the same value ModifiedBy uses for a robot without
    // game mode data.
    return user ? user->ActorId : -1;
}

}  // namespace

// Consumable.

ZozozaVadmConsumableStateModifier::ZozozaVadmConsumableStateModifier(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmStateModifierBehavior(catalogItem), mFullUses(catalogItem ? catalogItem->InitialState : 0),
      mParticleId(catalogItem ? catalogItem->GetPropertyAsString(PARTICLE_PROPERTY).value_or("") : "") {}

std::vector<Ref<Pivot3D>> ZozozaVadmConsumableStateModifier::PiecesOf(const Ref<Pivot3D>& view) {
    std::vector<Ref<Pivot3D>> pieces = PartsOf(view, PIECE_PREFIX);
    // As text, ignoring case: a piece ending in 10 comes before one ending in 2.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Ref<Pivot3D>& a, const Ref<Pivot3D>& b) {
        // Names that differ only in case count as equal, and the stable sort leaves those in the
        // order of the tree.
        return Text::ToLower(a->name) < Text::ToLower(b->name);
    });
    return pieces;
}

void ZozozaVadmConsumableStateModifier::OnInnerReady(const Ref<GameObject>&) {
    const Ref<Pivot3D> shown = view();
    if (shown) {
        mPieces = PiecesOf(shown);
        mContent = shown->getChildByName(CONTENT_PART);
    }
    // Runs after the pieces and the content are found, since it works on both; before that it
    // would have nothing to hide or lower.
    updateState();
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    // A player whom the record bars from the item loses the interaction, but with expire false,
    // because the item may still serve the others in the room.
    if (placed && placed->pVO && placed->pVO->ExtraData && !placed->pVO->ExtraData->CanInteractWith(OwnActorId())) {
        DisableInteraction(false);
    }
}

void ZozozaVadmConsumableStateModifier::updateState() {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    // Without a record or a positive full count there is nothing to compare with, and the division
    // below would have a zero divisor.
    if (!placed || !placed->pVO || !placed->pVO->ExtraData || mFullUses <= 0) {
        return;
    }
    const int32_t left = placed->pVO->ExtraData->pState;
    const int32_t pieces = static_cast<int32_t>(mPieces.size());
    // With 8 full uses, 6 left and 8 pieces, 2 pieces are hidden, the fraction is 0.75 and the
    // filling stands at 6 + 8 * 0.75 = 12. The clamp covers items with fewer pieces than uses, and
    // a count above the full one, which would give a negative number.
    const int32_t hidden = std::clamp(mFullUses - left, 0, pieces);
    const double fraction = static_cast<double>(left) / mFullUses;
    if (mContent) {
        mContent->setY(CONTENT_EMPTY_HEIGHT + CONTENT_FULL_RISE * fraction);
    }
    // Hides from the front of the sorted list, including pieces hidden by earlier uses. Nothing
    // here shows a piece again, so the look only moves towards empty.
    for (int32_t index = 0; index < hidden; ++index) {
        mPieces[static_cast<size_t>(index)]->hide(true);
    }
    if (fraction <= 0) {
        // This call is virtual, so a subclass such as the pot gets to clean up when the last use
        // is gone.
        DisableInteraction();
    }
}

void ZozozaVadmConsumableStateModifier::DisableInteraction(bool expire) {
    if (mContent) {
        mContent->hide(true);
    }
    ZozozaVadmBaseBehavior::DisableInteraction(expire);
}

void ZozozaVadmConsumableStateModifier::ModifiedBy(const Ref<RobotAvatar>& robot) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (!placed || !placed->pVO || !placed->pVO->ExtraData) {
        return;
    }
    // Holds a reference for the length of the call, since ending the interaction below may let the
    // item go.
    Ref<ZozozaVadmConsumableStateModifier> self(this);
    MeshExtraData& extra = *placed->pVO->ExtraData;
    // The count stops at zero, so a surplus use cannot make the fraction in updateState negative.
    extra.pState = std::max(0, extra.pState - 1);
    const int32_t actor = robot && robot->pGameModeData ? robot->pGameModeData->ActorId : -1;
    if (mCatalogItem && mCatalogItem->SingleInteraction) {
        extra.RegisterInteraction(actor);
        // Each client records who used the item, but ends the interaction just where the user is
        // its own player; the others can still take their turn.
        if (actor == OwnActorId()) {
            DisableInteraction(false);
        }
    }
    LogInfo("social items: {} has {} uses left", mCatalogItem ? mCatalogItem->Id : std::string("?"), extra.pState);
    if (robot && !mParticleId.empty()) {
        ParticleManager::GetInstance()->SpawnParticleOn(Ref<Pivot3D>(robot), mParticleId, true);
    }
    // Comes last because it reads the count lowered above.
    updateState();
}

// Birthday cake.

ZozozaVadmBirthdayCakeStateModifier::ZozozaVadmBirthdayCakeStateModifier(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmConsumableStateModifier(catalogItem) {}

void ZozozaVadmBirthdayCakeStateModifier::OnInnerReady(const Ref<GameObject>& gameObject) {
    // A flame node inside another flame is not listed by itself, so it turns with its parent and
    // not twice as fast.
    mFlames = PartsOf(view(), FLAME_PART);
    ZozozaVadmConsumableStateModifier::OnInnerReady(gameObject);
}

void ZozozaVadmBirthdayCakeStateModifier::OnUpdate(double, double deltaTime) {
    for (const Ref<Pivot3D>& flame : mFlames) {
        // At 0.5 degrees per millisecond, a frame of 16 ms turns each flame by 8 degrees.
        flame->rotateY(deltaTime * FLAME_TURN_PER_MS);
    }
}

// Pot of beans.

ZozozaVadmPotOBeansBehavior::ZozozaVadmPotOBeansBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmConsumableStateModifier(catalogItem) {}

void ZozozaVadmPotOBeansBehavior::OnInnerInitialize() {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (!placed) {
        return;
    }
    const Vec3& at = placed->pPosition;
    // The offsets are added to the pot's position as it is now: a pot at (100, 0, 40) bubbles at
    // (92, 8, 40). The renderer is kept so that removeBubbles can take the effect away.
    mBubbles = ParticleManager::GetInstance()->SpawnParticleAt(at.x + BUBBLES_X, at.y + BUBBLES_Y, at.z, BUBBLES_EFFECT,
                                                               false);
    mLoop = Sound3DHandler::GetInstance()->PlayOn(SoundConfig::GetFrom(LOOP_SOUND, LOOP_PRIORITY, 1), true,
                                                  Ref<GameObject>(placed), LOOP_RADIUS);
}

void ZozozaVadmPotOBeansBehavior::removeBubbles() {
    // Both the end of the interaction and disposal come through here; the exchange makes the
    // second call harmless.
    if (Ref<IParticleRenderer> bubbles = std::exchange(mBubbles, nullptr)) {
        ParticleManager::GetInstance()->RemoveParticle(bubbles);
    }
}

void ZozozaVadmPotOBeansBehavior::DisableInteraction(bool expire) {
    removeBubbles();
    ZozozaVadmConsumableStateModifier::DisableInteraction(expire);
}

void ZozozaVadmPotOBeansBehavior::OnDispose() {
    removeBubbles();
    // The loop ends here and not in DisableInteraction, so an emptied pot is still heard until it
    // is disposed.
    if (Ref<Sound3D> loop = std::exchange(mLoop, nullptr)) {
        Sound3DHandler::GetInstance()->Remove(loop);
    }
    ZozozaVadmConsumableStateModifier::OnDispose();
}

}  // namespace tl
