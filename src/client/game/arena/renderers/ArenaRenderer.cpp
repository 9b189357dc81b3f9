/*
 * Puts together what surrounds a world: sky dome, landscape, bank, water, fog colour and invisible
 * walls. The constructor makes the lasting parts, and `Init` chooses their looks, starting from
 * the defaults and laying the record's catalogue rows over them; the `Change` methods then hand
 * each look to its part. `TryItem` shows another sky or landscape without touching the record in
 * `mLevel`, from which `RestoreTriedItem` works out the look to bring back. `FitToWorld` refits
 * landscape, walls and bank when the world's size or offset changes.
 */
#include "client/game/arena/renderers/ArenaRenderer.h"

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaBorderRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/arena/renderers/WaterLevelMesh.h"
#include "client/game/arena/renderers/WorldRim.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/utils/pools/DisposeHelper.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Collider.h"
#include "engine3d/Scene3D.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

constexpr int32_t DEFAULT_SKYDOME_UNIQUE_ID = 0;
constexpr std::string_view DEFAULT_THEME = "default";

Ref<WorldSkydomeCatalogItemValueObject> SkydomeByUniqueId(int32_t uniqueId) {
    return As<WorldSkydomeCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(uniqueId));
}

Ref<WorldLandscapeCatalogItemValueObject> LandscapeByUniqueId(int32_t uniqueId) {
    return As<WorldLandscapeCatalogItemValueObject>(CatalogsModel::pWorldLandscapeCatalog->GetByUniqueId(uniqueId));
}

/// The sky dome that a record shows: its catalogue row, or that row's variant for the hour when it has one.
Ref<WorldSkydomeCatalogItemValueObject> SkydomeOf(const UserArenaValueObject& record) {
    Ref<WorldSkydomeCatalogItemValueObject> skydome = SkydomeByUniqueId(record.SkydomeUniqueId);
    if (skydome && skydome->DynamicIds) {
        skydome = skydome->GetSkydomeBasedOnTime();
    }
    return skydome;
}

std::string SkydomeModelId(const std::string& theme) {
    return std::string(WorldSkydomeCatalogItemValueObject::WORLD_SKYDOME_RENDERER_PREFIX) + theme + ".skydome_" + theme;
}

// `ArenaBackgroundRenderer::ThemeOfResource` reads the theme back as the third word between dots,
// so a theme must not hold a dot itself: "desert" gives "world.landscape.desert.level_desert".
std::string LandscapeModelId(const std::string& theme) {
    return "world.landscape." + theme + ".level_" + theme;
}

// Splits a 0xRRGGBB colour into scaled channels and ignores the top byte: 0xFF8000 gives 255, 128
// and 0, each times `COLOR_CHANNEL_SCALE`.
Vec3 ChannelsOf(uint32_t color) {
    return Vec3(((color >> 16) & 0xFF) * ArenaRenderer::COLOR_CHANNEL_SCALE,
                ((color >> 8) & 0xFF) * ArenaRenderer::COLOR_CHANNEL_SCALE,
                (color & 0xFF) * ArenaRenderer::COLOR_CHANNEL_SCALE);
}

bool IsCameraUnderWater() {
    const Ref<GameScene> scene = GameScene::current();
    // Without a game scene the camera counts as above water.
    return scene && scene->IsCameraUnderWater();
}

/// What the sky dome, landscape and water of a world come to, before anything is shown.
struct ArenaLooks {
    std::string skyTheme;
    std::string landscapeTheme;
    std::optional<std::vector<uint32_t>> skyColors;
    uint32_t fogColor = 0xFFFFFF;
    double rotationSpeed = 0;
    // Zero stands for no water at all.
    int32_t waterLevel = 0;
};

/// The theme that a default of the game parameters names: the theme of the catalogue row of that id, or the
/// text itself when no row has that id.
template <class Catalog>
std::string ThemeOfDefault(const std::optional<std::string>& parameter, const Catalog& catalog) {
    if (!parameter) {
        return std::string(DEFAULT_THEME);
    }
    if (const auto row = catalog->GetValueObject(*parameter)) {
        return row->ThemeSet;
    }
    return *parameter;
}

// Colours and fog come from the row with the default id, but the rotation speed from the row of
// the default theme, which may be another one. A missing row leaves its fields at their starting
// values: no colours and white fog, or no rotation.
ArenaLooks DefaultLooks() {
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    ArenaLooks looks;
    looks.skyTheme = ThemeOfDefault(parameters->pDefaultClouds, CatalogsModel::pWorldSkydomesCatalog);
    looks.landscapeTheme = ThemeOfDefault(parameters->pDefaultLandscape, CatalogsModel::pWorldLandscapeCatalog);
    if (const auto standard = SkydomeByUniqueId(DEFAULT_SKYDOME_UNIQUE_ID)) {
        looks.skyColors = standard->DefaultColors();
        looks.fogColor = static_cast<uint32_t>(standard->FogColor);
    }
    if (const auto themed = CatalogsModel::pWorldSkydomesCatalog->GetValueObjectByThemeSet(looks.skyTheme)) {
        looks.rotationSpeed = themed->RotationSpeed;
    }
    return looks;
}

/// The fog colour of a sky: a colourisable sky takes its first colour, any other its catalogue fog colour.
uint32_t FogColorOf(const WorldSkydomeCatalogItemValueObject& skydome,
                    const std::optional<std::vector<uint32_t>>& skyColors) {
    // Only a colourisable sky goes on to the colours given, then to the row's default colours,
    // then to its fog colour; an empty list is passed over, never indexed.
    if (!skydome.Colorizable) {
        return static_cast<uint32_t>(skydome.FogColor);
    }
    if (skyColors && !skyColors->empty()) {
        return (*skyColors)[0];
    }
    const auto defaults = skydome.DefaultColors();
    return defaults && !defaults->empty() ? (*defaults)[0] : static_cast<uint32_t>(skydome.FogColor);
}

}  // namespace

// The sky dome is made even without `useSkydome` and only left out of the scene, so
// `ChangeSkydome`, `Update` and `Dispose` can use it without a test. The rim comes before the
// landscape, whose pieces take it when they are built, first in `Init`. The walls need the world
// size to be read already and a physics world to stand in; a preview gets none.
ArenaRenderer::ArenaRenderer(const Ref<ChunkManager>& chunkManager, bool useSkydome, bool useFog,
                             const std::optional<Vec3>& offset, bool forceMeshRenderer, bool isPreview)
    : CustomPivot3D(false, "ArenaRenderer"), mChunkManager(chunkManager), mUseSkydome(useSkydome), mUseFog(useFog),
      mIsPreview(isPreview), mForceMeshRenderer(forceMeshRenderer) {
    setLayer(LAYER);
    if (const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D()) {
        mPhysicsWorld = scene->physics();
    }
    ReadWorldSize(*chunkManager->pVoxelsConfig);

    pSkyDome = New<SkyDome>(isPreview);
    pSkyDome->setLayer(SkyDome::LAYER);
    pSkyDome->setScale(SKY_DOME_SCALE, SKY_DOME_SCALE, SKY_DOME_SCALE);
    if (useSkydome) {
        addChild(pSkyDome);
    }
    pRim = New<WorldRim>(chunkManager);
    pLandscape = New<ArenaBackgroundRenderer>("arena_landscape", LAYER);
    pLandscape->setRim(pRim);
    PlaceLandscape();
    addChild(pLandscape);
    if (mPhysicsWorld && !isPreview) {
        CreatePhysicsFloor();
    }
    pBorderRenderer = New<ArenaBorderRenderer>(chunkManager, offset, forceMeshRenderer);
    pBorderRenderer->setLayer(LAYER);
    addChild(pBorderRenderer);
}

// Offsets are turned into whole units here. `FitToWorld` has to do the same before it compares, or
// a fractional offset would count as a change on every call.
void ArenaRenderer::ReadWorldSize(const VoxelConfig& config) {
    mGridSize = ToInt32(config.pGridSize);
    mWorldWidth = config.pWidthInUnits;
    mWorldDepth = config.pDepthInUnits;
    mWorldHeight = config.pHeightInUnits;
    mOffsetTileXUnits = ToInt32(config.pOffsetTileXInUnits);
    mOffsetTileYUnits = ToInt32(config.pOffsetTileYInUnits);
    mOffsetTileZUnits = ToInt32(config.pOffsetTileZInUnits);
}

void ArenaRenderer::PlaceLandscape() {
    pLandscape->setFootprint(mWorldWidth, mWorldDepth, mGridSize);
    // The landscape is built round its own origin, so it is moved to the world's middle: an offset
    // of -512 and a width of 1024 give x = 0.
    pLandscape->setPosition(mOffsetTileXUnits + mWorldWidth / 2.0, 0, mOffsetTileZUnits + mWorldDepth / 2.0);
}

void ArenaRenderer::FitToWorld() {
    const VoxelConfig& config = *mChunkManager->pVoxelsConfig;
    if (config.pWidthInUnits == mWorldWidth && config.pDepthInUnits == mWorldDepth &&
        config.pHeightInUnits == mWorldHeight && ToInt32(config.pOffsetTileXInUnits) == mOffsetTileXUnits &&
        ToInt32(config.pOffsetTileYInUnits) == mOffsetTileYUnits &&
        ToInt32(config.pOffsetTileZInUnits) == mOffsetTileZUnits) {
        return;
    }
    ReadWorldSize(config);
    PlaceLandscape();
    // Walls are made again only where some stood, so a preview still gets none.
    if (!mPhysicsParts.empty()) {
        RemovePhysicsParts();
        CreatePhysicsFloor();
    }
    pBorderRenderer->FitToWorld(config);
}

void ArenaRenderer::Init(const Ref<UserArenaValueObject>& record) {
    // Set before the water level changes, since `ChangeWaterLevel` takes the water's colour from
    // it.
    mLevel = record;
    ArenaLooks looks = DefaultLooks();
    if (record) {
        if (const Ref<WorldSkydomeCatalogItemValueObject> skydome = SkydomeOf(*record)) {
            // Recorded colours whose count differs from the row's are replaced in the record
            // itself: 2 colours against 3 defaults become the 3 defaults. This has to come before
            // the fog, whose colour may be the first of them.
            const auto defaults = skydome->DefaultColors();
            const auto recorded = record->SkydomeColors();
            if (defaults && !defaults->empty() && recorded && recorded->size() != defaults->size()) {
                record->setSkydomeColors(defaults);
            }
            looks.skyTheme = skydome->ThemeSet;
            looks.fogColor = FogColorOf(*skydome, record->SkydomeColors());
            looks.rotationSpeed = skydome->RotationSpeed;
        }
        // A record's sky colours stand even for a sky dome that the catalogue lacks; its theme stays the default.
        looks.skyColors = record->SkydomeColors();
        // An id that the catalogue lacks keeps the default landscape theme.
        if (const auto landscape = LandscapeByUniqueId(record->LandscapeUniqueId)) {
            looks.landscapeTheme = landscape->ThemeSet;
        }
        looks.waterLevel = record->WaterLevel;
    }
    ChangeWaterLevel(looks.waterLevel);
    ChangeLandscape(looks.landscapeTheme);
    ChangeSkydome(looks.skyTheme, looks.skyColors, looks.rotationSpeed, looks.fogColor);
}

// Chooses rows as `Init` does and gives the sky dome's id first, then the landscape's, but changes
// neither the record nor the scene. For a sky with variants by the hour, the id can differ from
// the one `Init` loads at a later hour.
std::vector<std::string> ArenaRenderer::ModelIdsOf(const UserArenaValueObject& record) {
    ArenaLooks looks = DefaultLooks();
    if (const Ref<WorldSkydomeCatalogItemValueObject> skydome = SkydomeOf(record)) {
        looks.skyTheme = skydome->ThemeSet;
    }
    if (const auto landscape = LandscapeByUniqueId(record.LandscapeUniqueId)) {
        looks.landscapeTheme = landscape->ThemeSet;
    }
    return {SkydomeModelId(looks.skyTheme), LandscapeModelId(looks.landscapeTheme)};
}

// `pFogColor` is stored even when the fog itself is left alone. That happens without `mUseFog`,
// without a game scene, and under water, where `ChangeWaterFogColor` sets the fog's colour.
void ArenaRenderer::ChangeSkydome(const std::string& theme, const std::optional<std::vector<uint32_t>>& colors,
                                  double rotationSpeed, uint32_t fogColor) {
    pSkyDome->Load(SkydomeModelId(theme));
    pSkyDome->setColors(colors.value_or(std::vector<uint32_t>{}));
    pSkyDome->setRotationSpeed(rotationSpeed);
    pFogColor = ChannelsOf(fogColor);
    const Ref<GameScene> scene = GameScene::current();
    if (!mUseFog || !scene || scene->IsCameraUnderWater()) {
        return;
    }
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (fog) {
        fog->InitWith(BaseScene::current()->sceneContext()->showFog(), parameters->pFogPropertyFar,
                      parameters->pFogPropertyNear, pFogColor.x, pFogColor.y, pFogColor.z,
                      parameters->pFogPropertyAlpha);
    }
}

// Ground and bank take the same theme, so that both are coloured from one palette.
void ArenaRenderer::ChangeLandscape(const std::string& theme) {
    pLandscape->Load(LandscapeModelId(theme));
    pBorderRenderer->LoadTheme(theme);
}

void ArenaRenderer::ChangeWaterLevel(int32_t level) {
    // Level 0 removes the mesh instead of lowering it, so a later level makes a new one through
    // `EnsureWater`.
    if (level == 0) {
        if (pWater) {
            pWater->Dispose();
            pWater = nullptr;
        }
        return;
    }
    EnsureWater();
    pWater->setHeight(level);
    if (mLevel) {
        pWater->setColor(static_cast<uint32_t>(mLevel->WaterFogColor));
    }
}

// The texture is handed to the water mesh alone, so it has to be given again once level 0 has
// taken that mesh away.
void ArenaRenderer::ChangeWaterTexture(const Ref<Texture3D>& texture) {
    EnsureWater();
    pWater->setMaterial(texture);
}

// Gives the scene's clear colour, the fog and the screen overlay the same colour. Above water it
// does nothing, so the fog colour of the sky stays.
void ArenaRenderer::ChangeWaterFogColor(uint32_t color) {
    if (!IsCameraUnderWater()) {
        return;
    }
    const Vec3 channels = ChannelsOf(color);
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    if (const Ref<Scene3D>& scene = global->scene3D()) {
        scene->setClearColor(channels.x, channels.y, channels.z);
    }
    if (const Ref<Fog>& fog = global->fog()) {
        fog->setIntensity(4);
        fog->ChangeColorsRgb(color);
    }
    if (const Ref<PlovetteRoot>& root = global->plovetteRoot(); root && root->pColorOverlay) {
        // The overlay gets only the lower 24 bits: 0xFF2050A0 becomes 0x2050A0.
        root->pColorOverlay->Show(color & 0xFFFFFF);
    }
}

// `tryItem` tells `RestoreTriedItem` which part to put back. An item that is neither a sky dome
// nor a landscape is remembered but changes nothing here.
void ArenaRenderer::TryItem(const Ref<BaseCatalogItemValueObject>& catalogItem) {
    tryItem = catalogItem;
    if (const auto skydome = As<WorldSkydomeCatalogItemValueObject>(catalogItem)) {
        ChangeSkydome(skydome->ThemeSet, skydome->DefaultColors(), skydome->RotationSpeed,
                      static_cast<uint32_t>(skydome->FogColor));
    } else if (const auto landscape = As<WorldLandscapeCatalogItemValueObject>(catalogItem)) {
        ChangeLandscape(landscape->ThemeSet);
    }
}

void ArenaRenderer::RestoreTriedItem() {
    // Both looks are worked out, but only the one that the tried item replaced is applied, so the
    // other part is not loaded afresh.
    std::string skyTheme(DEFAULT_THEME);
    std::string landscapeTheme(DEFAULT_THEME);
    std::optional<std::vector<uint32_t>> colors;
    uint32_t fogColor = 0xFFFFFF;
    double rotationSpeed = 0;
    if (const auto standard = SkydomeByUniqueId(DEFAULT_SKYDOME_UNIQUE_ID)) {
        colors = standard->DefaultColors();
        fogColor = static_cast<uint32_t>(standard->FogColor);
    }
    if (mLevel) {
        if (const auto skydome = SkydomeByUniqueId(mLevel->SkydomeUniqueId)) {
            skyTheme = skydome->ThemeSet;
            fogColor = static_cast<uint32_t>(skydome->FogColor);
            rotationSpeed = skydome->RotationSpeed;
        }
        if (const auto landscape = LandscapeByUniqueId(mLevel->LandscapeUniqueId)) {
            landscapeTheme = landscape->ThemeSet;
        }
        // The record's colours replace those of the standard row, even when the record has none.
        colors = mLevel->SkydomeColors();
    }
    if (As<WorldSkydomeCatalogItemValueObject>(tryItem)) {
        ChangeSkydome(skyTheme, colors, rotationSpeed, fogColor);
    } else if (As<WorldLandscapeCatalogItemValueObject>(tryItem)) {
        ChangeLandscape(landscapeTheme);
    }
}

void ArenaRenderer::Update(double time, double deltaTime) {
    pSkyDome->Update(time, deltaTime);
    pBorderRenderer->Update(time, deltaTime);
    if (pWater) {
        pWater->Update(time, deltaTime);
    }
}

void ArenaRenderer::Clean() {
    // Only the bank goes. The next `ChangeLandscape` builds it again even for the same theme,
    // because its mesh is gone.
    pBorderRenderer->Clean();
}

void ArenaRenderer::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    OnDispose();
    removeFromParent();
    // The colliders have to leave the physics world before the pointer to it is cleared. The rim
    // is disposed of further down, after the landscape and the water that were given it.
    RemovePhysicsParts();
    mPhysicsWorld = nullptr;
    pSkyDome->Dispose();
    pLandscape->Dispose();
    pBorderRenderer->Dispose();
    if (pWater) {
        pWater->Dispose();
        pWater = nullptr;
    }
    pRim->Dispose();
    mChunkManager = nullptr;
    mLevel = nullptr;
    dispose();
}

// Makes a fixed box whose position is its centre and whose sizes are full lengths, all turned into
// whole units, and keeps it in `mPhysicsParts` for `RemovePhysicsParts`. `mPhysicsWorld` must be
// set.
Ref<BoxCollider> ArenaRenderer::CreatePhysicsPart(double x, double y, double z, double w, double h, double d,
                                                  double friction, double restitution) {
    auto part = New<BoxCollider>(ToInt32(w), ToInt32(h), ToInt32(d));
    part->position = Vec3(ToInt32(x), ToInt32(y), ToInt32(z));
    part->friction = friction;
    part->restitution = restitution;
    part->isStatic = true;
    // The walls and the ceiling are invisible: nothing behind them is hidden.
    part->blocksSight = false;
    mPhysicsParts.push_back(part);
    mPhysicsWorld->addCollider(part);
    return part;
}

void ArenaRenderer::RemovePhysicsParts() {
    for (const Ref<BoxCollider>& part : mPhysicsParts) {
        if (mPhysicsWorld) {
            mPhysicsWorld->removeCollider(part);
        }
        DisposeHelper::Box_Collider(part);
    }
    mPhysicsParts.clear();
}

// Builds four walls and a ceiling. A wall's centre lies half a thickness outside the world, which
// puts its inner face on the edge: at a thickness of 32, the wall beside x = 0 would reach from
// -32 to 0. As the boxes are centred, half of `EXTRA_WALL_HEIGHT` goes to the top and half to the
// bottom.
void ArenaRenderer::CreatePhysicsFloor() {
    const double g = mGridSize;
    const double w = mWorldWidth;
    const double h = mWorldHeight;
    const double d = mWorldDepth;
    const double x = mOffsetTileXUnits;
    const double y = mOffsetTileYUnits;
    const double z = mOffsetTileZUnits;
    const double thickness = WALL_THICKNESS_CELLS * g;
    const double wallY = g + h / 2;
    const double wallHeight = h + EXTRA_WALL_HEIGHT;
    CreatePhysicsPart(x - thickness / 2, wallY, z + d / 2, thickness, wallHeight, d);
    CreatePhysicsPart(x + w + thickness / 2, wallY, z + d / 2, thickness, wallHeight, d);
    CreatePhysicsPart(x + w / 2, wallY, z - thickness / 2, w, wallHeight, thickness);
    CreatePhysicsPart(x + w / 2, wallY, z + d + thickness / 2, w, wallHeight, thickness);
    // Adding half the thickness puts the ceiling's lower face exactly `CEILING_CELLS_ABOVE` cells
    // above y + h.
    CreatePhysicsPart(x + w / 2, y + h + CEILING_CELLS_ABOVE * g + thickness / 2, z + d / 2, w, thickness, d);
}

// Makes the water on first need and keeps it until level 0 or `Dispose`. The rim is handed over
// before either setup runs.
void ArenaRenderer::EnsureWater() {
    if (pWater) {
        return;
    }
    pWater = New<WaterLevelMesh>(mChunkManager->pVoxelsConfig);
    pWater->setRim(pRim);
    if (mIsPreview) {
        pWater->SetupPreviewRenderer(Ref<Pivot3D>(this));
    } else {
        pWater->SetupGameRenderer(Ref<Pivot3D>(this));
    }
}

}  // namespace tl
