/*
 * Each update turns the player's current depth into a layer index, and a change of that index into
 * new fog and sky colours. The index picks a layer record, whose intensity decides between
 * coloured fog and the default sky. The last index and last colour are kept between updates, so an
 * unchanged layer costs nothing and an unchanged colour does not send the sky again.
 */
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningFogBehavior.h"

#include <algorithm>

#include "client/app/GlobalData.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/MiningLayersCatalogItemValueObject.h"

namespace tl {

RobotAvatarMiningFogBehavior::RobotAvatarMiningFogBehavior(int32_t chunkSize)
    : Behavior(BehaviorType::MINING_LAYER_FOG), mChunkSize(chunkSize) {}

int32_t RobotAvatarMiningFogBehavior::LayerIndexFor(int32_t depth, int32_t chunkSize, int32_t layerCount) {
    if (layerCount <= 0) {
        return -1;
    }
    // With a chunk size of 10, depth 0 gives 0, depths 1 to 9 give 1 and depth 10 gives 2. The
    // check on the chunk size also prevents a division by zero.
    const int32_t index = depth <= 0 || chunkSize <= 0 ? 0 : (depth + chunkSize) / chunkSize;
    return std::min(index, layerCount - 1);
}

size_t RobotAvatarMiningFogBehavior::FogRecordIndexFor(int32_t layerIndex) {
    // Indices 0 and 1 share record 0, so record 1's fog is not used; from 2 on, index and record
    // agree.
    return layerIndex <= 1 ? 0 : static_cast<size_t>(layerIndex);
}

void RobotAvatarMiningFogBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<MiningScene> scene = MiningScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    if (!user || !user->MiningData || !context) {
        return;
    }
    ApplyDepth(user->MiningData->pCurrentPlayerDepth, scene->pCurrentLayers, *context);
}

void RobotAvatarMiningFogBehavior::ApplyDepth(int32_t depth, const Layers& layers, BaseSceneContext& context) {
    const int32_t index = LayerIndexFor(depth, mChunkSize, static_cast<int32_t>(layers.size()));
    if (index == mLastIndex) {
        return;
    }
    // Stored before the record is checked: a null record leaves the previous fog standing and is
    // not tried again until the index changes.
    mLastIndex = index;
    if (const Ref<MiningLayersCatalogItemValueObject>& layer = layers[FogRecordIndexFor(index)]) {
        applyLayer(*layer, context);
    }
}

void RobotAvatarMiningFogBehavior::applyLayer(const MiningLayersCatalogItemValueObject& layer,
                                              BaseSceneContext& context) {
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    if (layer.FogIntensity > 0) {
        if (mLastColor != layer.FogColor) {
            mLastColor = layer.FogColor;
            context.SkydomeColorChanged(FakeFogCatalogItemValueObject::ToGradientcolors(layer.FogColor));
            // A new sky gives the fog its default distances again, whatever level it was at before.
            if (fog && fog->intensity() == layer.FogIntensity) {
                fog->setIntensity(Fog::DISABLED_INTENSITY);
            }
        }
        if (fog) {
            fog->setIntensity(layer.FogIntensity);
        }
        return;
    }
    context.SkydomeColorChanged({});
    if (fog) {
        fog->setIntensity(Fog::DISABLED_INTENSITY);
    }
    // Forgetting the colour makes the next foggy layer send its sky again, even in the same colour
    // as before, since the default sky has replaced it.
    mLastColor.reset();
}

}  // namespace tl
