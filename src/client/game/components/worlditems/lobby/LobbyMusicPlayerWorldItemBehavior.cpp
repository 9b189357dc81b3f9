/*
 * Two item behaviors that start something at their item from its catalogue entry. One ties a music
 * request to the item's world position and holds it until disposal. The other starts a looped
 * animation once the model is ready.
 */
#include "client/game/components/worlditems/lobby/LobbyMusicPlayerWorldItemBehavior.h"

#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/sound/DistanceBasedMusicRequest.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

LobbyMusicPlayerWorldItemBehavior::LobbyMusicPlayerWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_MUSIC_PLAYER) {}

void LobbyMusicPlayerWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    // Without an entry or a trigger id there is no request, and mRequest stays null, which
    // OnDispose accepts.
    if (!mCatalogItem || mCatalogItem->TriggerId.empty()) {
        return;
    }
    // A trigger id of "plaza" asks for the sound "music.plaza".
    const Ref<SoundConfig> music =
        SoundConfig::GetFrom("music." + mCatalogItem->TriggerId, MUSIC_PRIORITY, 1, SoundConfig::GROUP_MUSIC);
    const double radius =
        mCatalogItem->HasProperty("musicrange") ? mCatalogItem->GetPropertyAsNumber("musicrange") : DEFAULT_MUSIC_RANGE;
    mRequest = New<DistanceBasedMusicRequest>(music, pWorldX, pWorldY, pWorldZ, radius);
}

void LobbyMusicPlayerWorldItemBehavior::OnDispose() {
    // The member is emptied before the request is disposed, so a second disposal finds nothing to
    // do.
    if (Ref<DistanceBasedMusicRequest> request = std::move(mRequest)) {
        request->Dispose();
    }
    WorldItemBehavior::OnDispose();
}

LobbySimpleMeshWorldItemBehavior::LobbySimpleMeshWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_SIMPLE_MESH) {}

void LobbySimpleMeshWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    const std::optional<std::string> animation =
        mCatalogItem ? mCatalogItem->GetPropertyAsString("animation") : std::nullopt;
    const Ref<VoxelMeshObject> placed = mesh();
    // The cast gives null for a model of another kind, which then simply stays unanimated.
    const auto model = placed ? As<DynamicMesh>(placed->GetDynamicMesh()) : nullptr;
    if (model && animation && !animation->empty()) {
        model->gotoAndPlay(*animation, 0, AnimationMode::Loop);
    }
}

}  // namespace tl
