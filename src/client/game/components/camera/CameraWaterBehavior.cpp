/*
 * Tests in each late update whether the owner's position is under the arena's water, and switches
 * fog, sky dome and sounds when the answer changes. Change makes such a switch in full, with sound
 * and the third-person camera, while ForceShowEffect sets only the visuals and the state.
 * mUnderWater is the current state and mWasUnderWater the one before it, which Restore brings
 * back. Levels and colours are read from the arena's record at each switch, not kept here.
 */
#include "client/game/components/camera/CameraWaterBehavior.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/camera/ThirdPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

// A WaterLevel of 0 means no water, so a surface at height 0 can't be expressed; a negative level
// does count as water.
constexpr int32_t WATER_NONE = 0;
// The fog colour used when neither an arena record nor a renderer can supply one.
constexpr uint32_t WATER_FOG_WITHOUT_ARENA = 0xFFFFFF;

}  // namespace

CameraWaterBehavior::CameraWaterBehavior(const Ref<Arena>& arena)
    : Behavior(BehaviorType::BEHAVIOR_CAMERA_WATER), mArena(arena) {}

void CameraWaterBehavior::OnInitialize() {
    if (auto controller = As<CameraController>(gameObject())) {
        mCamera = controller->camera();
    }
    mSoundPlayer = New<SoundPlayer>(true);
    pAffectSound = true;
    // An arena handed to the constructor wins. The current scene's is the fallback and may be null
    // as well, which the later checks allow for.
    if (!mArena) {
        Ref<GameScene> scene = GameScene::current();
        mArena = scene ? scene->pArena : nullptr;
    }
}

bool CameraWaterBehavior::HasWater() const {
    return mArena && mArena->pVo && mArena->pVo->WaterLevel != WATER_NONE;
}

void CameraWaterBehavior::OnLateUpdate(double /*time*/, double /*deltaTime*/) {
    if (!mArena || !mArena->pVo) {
        return;
    }
    // A world without water makes no evaluation: the first one comes with the water and applies what it finds.
    if (mArena->pVo->WaterLevel == WATER_NONE) {
        // Water that goes away while the view is under it causes one change only, since that
        // change clears mUnderWater.
        if (mUnderWater) {
            Change(false);
        }
        return;
    }
    Ref<GameObject> owner = gameObject();
    const Ref<ChunkManager>& world = mArena->pChunkManager;
    if (!owner || !world || !world->pVoxelsConfig) {
        return;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const Vec3& at = owner->pPosition;
    // Being level with the surface counts as under, and the world's edges bound the water: at a
    // level of 10, a height of 10 is under, but a point outside the x or z range is not, however
    // low it lies.
    const bool under = at.y <= mArena->pVo->WaterLevel && at.x >= config.pOffsetTileXInUnits &&
                       at.x <= config.pWorldWidthWithOffset && at.z >= config.pOffsetTileZInUnits &&
                       at.z <= config.pWorldDepthWithOffset;
    // mFirstTime turns true once an evaluation has been made. The first one passes even with the
    // state unchanged, so a dry start still gets its fog and sky applied.
    if (under == mUnderWater && mFirstTime) {
        return;
    }
    Change(under);
    // Set after Change, which reads the flag to tell the first evaluation from later ones.
    mFirstTime = true;
}

void CameraWaterBehavior::Change(bool under) {
    // The first evaluation only establishes where the view is, so it plays no sound of going in or
    // out; the underwater loop starts regardless.
    const bool first = !mFirstTime;
    mWasUnderWater = mUnderWater;
    mUnderWater = under;
    if (Ref<GameObject> owner = gameObject()) {
        if (auto third = As<ThirdPersonCameraBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE))) {
            third->SetUnderwater(under);
        }
    }
    if (under) {
        ShowEffect();
        if (pAffectSound) {
            mSoundPlayer->Play(SoundConfig::UNDERWATER_LOOP());
            if (!first) {
                Soma::GetInstance()->PlaySound(SoundConfig::UNDERWATER_IN());
            }
            Sound3DHandler::GetInstance()->setMute(true);
        }
        return;
    }
    if (pAffectSound) {
        if (!first) {
            Soma::GetInstance()->PlaySound(SoundConfig::UNDERWATER_OUT());
        }
        mSoundPlayer->Stop();
        Sound3DHandler::GetInstance()->setMute(false);
    }
    HideEffect();
}

void CameraWaterBehavior::ShowEffect() {
    const Ref<ArenaRenderer> renderer = mArena ? mArena->pArenaRenderer : nullptr;
    if (!renderer) {
        return;
    }
    // The dome only leaves the scene tree; the renderer keeps its reference, through which
    // HideEffect adds it back.
    if (renderer->pSkyDome) {
        renderer->pSkyDome->removeFromParent();
    }
    // The record is read without a test here, because Change(true) and ForceShowEffect are reached
    // only after one.
    renderer->ChangeWaterFogColor(static_cast<uint32_t>(mArena->pVo->WaterFogColor));
}

// Needs mArena and its record, which the callers test. For a colorizable dome the order is the
// record's first colour, the dome's first default colour, then its FogColor.
uint32_t CameraWaterBehavior::SkyFogColor() const {
    const Ref<UserArenaValueObject>& record = mArena->pVo;
    auto skydome = As<WorldSkydomeCatalogItemValueObject>(
        CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(record->SkydomeUniqueId));
    if (skydome && skydome->DynamicIds) {
        // The dome picked for the current time replaces the catalogue's before any colour is read,
        // and the null test below covers the pick too.
        skydome = skydome->GetSkydomeBasedOnTime();
    }
    if (!skydome) {
        // A sky dome the catalogue lacks keeps the fog colour its renderer shows.
        const Ref<ArenaRenderer>& renderer = mArena->pArenaRenderer;
        if (!renderer) {
            return WATER_FOG_WITHOUT_ARENA;
        }
        const Vec3& fog = renderer->pFogColor;
        // Packs red, green and blue from the top byte down, rounding to nearest: (1, 0.5, 0)
        // becomes 255, 128 and 0, which is 0xFF8000.
        return (static_cast<uint32_t>(fog.x * 255 + 0.5) << 16) | (static_cast<uint32_t>(fog.y * 255 + 0.5) << 8) |
               static_cast<uint32_t>(fog.z * 255 + 0.5);
    }
    if (!skydome->Colorizable) {
        return static_cast<uint32_t>(skydome->FogColor);
    }
    const auto recorded = record->SkydomeColors();
    if (recorded && !recorded->empty()) {
        return recorded->front();
    }
    const auto defaults = skydome->DefaultColors();
    return defaults && !defaults->empty() ? defaults->front() : static_cast<uint32_t>(skydome->FogColor);
}

void CameraWaterBehavior::HideEffect() {
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    if (const Ref<Scene3D>& scene = global->scene3D()) {
        scene->setClearColor(0, 0, 0);
    }
    const Ref<ArenaRenderer> renderer = mArena ? mArena->pArenaRenderer : nullptr;
    // This also runs when the dome was never taken out, as on a dry first evaluation, so the
    // parent test keeps it from being added again.
    if (renderer && renderer->pSkyDome && !renderer->pSkyDome->hasParent()) {
        renderer->addChild(renderer->pSkyDome);
    }
    if (const Ref<Fog>& fog = global->fog(); fog && mArena && mArena->pVo) {
        fog->setIntensity(mArena->pVo->FogIntensity);
        fog->ChangeColorsRgb(SkyFogColor());
    }
    if (const Ref<PlovetteRoot>& root = global->plovetteRoot(); root && root->pColorOverlay) {
        root->pColorOverlay->Hide();
    }
}

void CameraWaterBehavior::ForceShowEffect(bool enabled) {
    if (!HasWater()) {
        return;
    }
    mWasUnderWater = mUnderWater;
    mUnderWater = enabled;
    if (enabled) {
        ShowEffect();
    } else {
        HideEffect();
    }
}

// If the view was under water, mWasUnderWater holds true while the effect is hidden, and Restore
// shows it again from that. Only one earlier state is remembered, so each call needs its Restore
// before the next.
void CameraWaterBehavior::StopTemporary() {
    pAffectSound = false;
    ForceShowEffect(false);
}

void CameraWaterBehavior::Restore() {
    // Has to come before the call, because ForceShowEffect overwrites mWasUnderWater with
    // mUnderWater.
    mUnderWater = mWasUnderWater;
    ForceShowEffect(mUnderWater);
}

void CameraWaterBehavior::OnDispose() {
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    if (const Ref<Scene3D>& scene = global->scene3D()) {
        scene->setClearColor(0, 0, 0);
    }
    if (const Ref<Fog>& fog = global->fog()) {
        // Fog is reset while mArena is still held, since SkyFogColor reads the arena's record.
        if (mArena && mArena->pVo) {
            fog->setIntensity(mArena->pVo->FogIntensity);
            fog->ChangeColorsRgb(SkyFogColor());
        } else {
            fog->setIntensity(0);
            fog->ChangeColorsRgb(WATER_FOG_WITHOUT_ARENA);
        }
    }
    if (const Ref<PlovetteRoot>& root = global->plovetteRoot(); root && root->pColorOverlay) {
        root->pColorOverlay->Hide();
    }
    // The player is created in OnInitialize, so it can be null if disposal comes without that.
    if (mSoundPlayer) {
        mSoundPlayer->Stop();
        mSoundPlayer = nullptr;
    }
    mCamera = nullptr;
    mArena = nullptr;
}

}  // namespace tl
