/*
 * Carries out the world-settings edits of the editor as undoable actions: landscape, sky dome,
 * floor colours, sky dome colours and music. Each action keeps the arena, the new value and the
 * value to go back to. The old value is captured at construction, or in Init for music, so an
 * action has to be set up before the world changes. Running one goes through the arena, its record
 * and its renderer or floor chunks, and pReady turns false when something needed is missing.
 * InnerToBytearray and FromByteArray form a pair and must agree on the order of fields; decoding
 * binds the action to the arena of the current scene.
 */
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"

#include "base/ByteArray.h"
#include "client/app/GlobalData.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

// Null without a current scene, and possibly null with one, so callers check the result before
// they build or run an action.
Ref<Arena> RunningArena() {
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->pArena : nullptr;
}

/// Whether the scene's fog is the world's to set: under water the water owns it.
bool SceneFogFree() {
    // Without a scene only the presence of the fog counts. The fog itself is part of the test
    // because callers dereference GlobalData's fog right after a true answer.
    const Ref<GameScene> scene = GameScene::current();
    return (!scene || !scene->IsCameraUnderWater()) && GlobalData::GetInstance()->fog();
}

// Callers treat the result as nullable: an id that gives no sky dome entry must end in a rejected
// or skipped action, not in a dereference.
Ref<WorldSkydomeCatalogItemValueObject> SkydomeOf(int32_t uniqueId) {
    return As<WorldSkydomeCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(uniqueId));
}

// The fallback is the entry of unique id 0. None comes back both when that entry is missing and
// when it has no default colours.
std::optional<std::vector<uint32_t>> DefaultSkydomeColors() {
    const Ref<WorldSkydomeCatalogItemValueObject> fallback = SkydomeOf(0);
    return fallback ? fallback->DefaultColors() : std::nullopt;
}

// Picks the colour that fog should take under a sky dome. A colorizable dome with the colours
// {0x112233, 0x445566} gives 0x112233, the first of the list; a dome that is not colorizable, or
// one with no or an empty list, gives its own FogColor.
uint32_t SkydomeFogColor(const WorldSkydomeCatalogItemValueObject& skydome,
                         const std::optional<std::vector<uint32_t>>& colors) {
    if (skydome.Colorizable && colors && !colors->empty()) {
        return colors->front();
    }
    return static_cast<uint32_t>(skydome.FogColor);
}

// An arena without a renderer is skipped silently. The callers write the record before this, so
// the setting is kept even when nothing can be drawn.
void ShowSkydome(const Ref<Arena>& arena, const WorldSkydomeCatalogItemValueObject& skydome,
                 const std::optional<std::vector<uint32_t>>& colors, uint32_t fogColor) {
    if (arena->pArenaRenderer) {
        arena->pArenaRenderer->ChangeSkydome(skydome.ThemeSet, colors, skydome.RotationSpeed, fogColor);
    }
}

}  // namespace

// Landscape.

ArenaChangeLandscapeEditorAction::ArenaChangeLandscapeEditorAction(
    const Ref<Arena>& arena, const Ref<WorldLandscapeCatalogItemValueObject>& landscape)
    : mArena(arena), mNew(landscape) {
    // Remembers the landscape the record names now, which is why the action must be constructed
    // before the record is overwritten. Without a record mOld stays null until setOldLandscape is
    // called.
    if (arena && arena->pVo) {
        setOldLandscape(arena->pVo->LandscapeUniqueId);
    }
}

void ArenaChangeLandscapeEditorAction::setOldLandscape(int32_t uniqueId) {
    mOld = As<WorldLandscapeCatalogItemValueObject>(CatalogsModel::pWorldLandscapeCatalog->GetByUniqueId(uniqueId));
}

Ref<BaseEditorAction> ArenaChangeLandscapeEditorAction::FromByteArray(ByteArray& bytes,
                                                                      const EditorActionReadContext& /*context*/) {
    // The id is taken from the stream before anything is checked, so a rejected landscape has
    // still consumed its four bytes.
    const auto landscape =
        As<WorldLandscapeCatalogItemValueObject>(CatalogsModel::pWorldLandscapeCatalog->GetByUniqueId(bytes.readInt()));
    const Ref<Arena> arena = RunningArena();
    if (!landscape || !arena) {
        return nullptr;
    }
    return New<ArenaChangeLandscapeEditorAction>(arena, landscape);
}

// This is the entry's Id, not the UniqueId that goes into the byte form; the two must not be
// swapped.
std::optional<std::string> ArenaChangeLandscapeEditorAction::itemId() const {
    return mNew ? std::optional<std::string>(mNew->Id) : std::nullopt;
}

// Shared by execute and undo, which differ only in the landscape they pass. A null one, such as an
// old landscape that could not be resolved, changes nothing and marks the action as not ready.
void ArenaChangeLandscapeEditorAction::show(const Ref<WorldLandscapeCatalogItemValueObject>& landscape) {
    if (!mArena || !landscape) {
        pReady = false;
        return;
    }
    if (mArena->pVo) {
        mArena->pVo->LandscapeUniqueId = landscape->UniqueId;
    }
    if (mArena->pArenaRenderer) {
        mArena->pArenaRenderer->ChangeLandscape(landscape->ThemeSet);
    }
}

void ArenaChangeLandscapeEditorAction::OnExecute() {
    show(mNew);
}

void ArenaChangeLandscapeEditorAction::OnUndo() {
    show(mOld);
}

// A missing landscape is written as id 0, so the field is present in every case and the reader
// stays aligned.
void ArenaChangeLandscapeEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mNew ? mNew->UniqueId : 0);
}

void ArenaChangeLandscapeEditorAction::OnDispose() {
    mArena = nullptr;
    mNew = nullptr;
    mOld = nullptr;
}

// Sky dome.

ArenaChangeSkydomeEditorAction::ArenaChangeSkydomeEditorAction(const Ref<Arena>& arena,
                                                               const Ref<WorldSkydomeCatalogItemValueObject>& skydome,
                                                               std::optional<std::vector<uint32_t>> colors,
                                                               bool affectsFog)
    : mArena(arena), mNew(skydome), mNewColors(std::move(colors)), mAffectsFog(affectsFog) {
    // Without a record the action goes back to the dome of unique id 0, its default colours and a
    // fog intensity of 0. The setters can replace these values afterwards, as long as that happens
    // before undo.
    const Ref<UserArenaValueObject> record = arena ? arena->pVo : nullptr;
    setOldSkydome(record ? record->SkydomeUniqueId : 0);
    setOldSkydomeColors(record ? record->SkydomeColors() : std::nullopt);
    mOldFogIntensity = record ? record->FogIntensity : 0;
}

void ArenaChangeSkydomeEditorAction::setOldSkydome(int32_t uniqueId) {
    mOld = SkydomeOf(uniqueId);
}

void ArenaChangeSkydomeEditorAction::setOldSkydomeColors(std::optional<std::vector<uint32_t>> colors) {
    // Only an absent list is replaced by the defaults. An empty list counts as a value and is
    // kept, and SkydomeFogColor then falls back to the dome's FogColor.
    mOldColors = colors ? std::move(colors) : DefaultSkydomeColors();
}

Ref<BaseEditorAction> ArenaChangeSkydomeEditorAction::FromByteArray(ByteArray& bytes,
                                                                    const EditorActionReadContext& /*context*/) {
    // Id first, then colours: the order InnerToBytearray writes. Both are read before the checks.
    const Ref<WorldSkydomeCatalogItemValueObject> skydome = SkydomeOf(bytes.readInt());
    std::optional<std::vector<uint32_t>> colors = EditorActionReader::ReadColorList(bytes);
    const Ref<Arena> arena = RunningArena();
    if (!skydome || !colors || !arena) {
        return nullptr;
    }
    // The byte form has no field for the fog flag, so a decoded action is always built as one that
    // affects the fog.
    return New<ArenaChangeSkydomeEditorAction>(arena, skydome, std::move(colors), true);
}

std::optional<std::string> ArenaChangeSkydomeEditorAction::itemId() const {
    return mNew ? std::optional<std::string>(mNew->Id) : std::nullopt;
}

void ArenaChangeSkydomeEditorAction::OnExecute() {
    if (!mArena || !mNew) {
        pReady = false;
        return;
    }
    // A dome with DynamicIds is drawn as the variant for the present time, and the fog colour is
    // worked out from that variant. If no variant is found, the chosen dome itself is shown.
    Ref<WorldSkydomeCatalogItemValueObject> shown = mNew;
    if (mNew->DynamicIds) {
        if (const Ref<WorldSkydomeCatalogItemValueObject> hourly = mNew->GetSkydomeBasedOnTime()) {
            shown = hourly;
        }
    }
    const uint32_t fogColor = SkydomeFogColor(*shown, mNewColors);
    if (mArena->pVo) {
        // The record takes the id of the chosen dome, not of the variant on screen. Storing the
        // variant would pin the world to one time of day.
        mArena->pVo->SkydomeUniqueId = mNew->UniqueId;
        mArena->pVo->setSkydomeColors(mNewColors);
    }
    ShowSkydome(mArena, *shown, mNewColors, fogColor);
    if (mAffectsFog) {
        if (mArena->pVo) {
            // The record's fog goes to 0 even while the camera is under water; only the visible
            // fog is left alone then, because SceneFogFree refuses it.
            mArena->pVo->FogIntensity = 0;
        }
        if (SceneFogFree()) {
            GlobalData::GetInstance()->fog()->ChangeColorsRgb(fogColor);
            GlobalData::GetInstance()->fog()->setIntensity(0);
        }
    }
}

void ArenaChangeSkydomeEditorAction::OnUndo() {
    if (!mArena || !mOld) {
        return;
    }
    // Everything shown by undo is derived from the old dome and the old colours, so the colours
    // must be resolved by setOldSkydomeColors before this runs.
    const uint32_t fogColor = SkydomeFogColor(*mOld, mOldColors);
    if (mArena->pVo) {
        mArena->pVo->SkydomeUniqueId = mOld->UniqueId;
        mArena->pVo->setSkydomeColors(mOldColors);
        // Needed because OnExecute may have set the record's intensity to 0, after which the
        // earlier value exists only in mOldFogIntensity.
        mArena->pVo->FogIntensity = mOldFogIntensity;
    }
    ShowSkydome(mArena, *mOld, mOldColors, fogColor);
    if (SceneFogFree()) {
        GlobalData::GetInstance()->fog()->ChangeColorsRgb(mOldColors && !mOldColors->empty() ? mOldColors->front()
                                                                                             : fogColor);
        GlobalData::GetInstance()->fog()->setIntensity(mOldFogIntensity);
    }
}

void ArenaChangeSkydomeEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mNew ? mNew->UniqueId : 0);
    // Absent colours are written as an empty list, since the format has no mark for none.
    EditorActionReader::WriteColorList(bytes, mNewColors.value_or(std::vector<uint32_t>{}));
}

void ArenaChangeSkydomeEditorAction::OnDispose() {
    mArena = nullptr;
    mNew = nullptr;
    mOld = nullptr;
}

// Floor colours.

ArenaChangeFloorColorsEditorAction::ArenaChangeFloorColorsEditorAction(const Ref<Arena>& arena,
                                                                       std::vector<uint32_t> colors)
    : mArena(arena), mNewColors(std::move(colors)) {
    // The colours are captured once. UpdateNewColors replaces only the new list, so a merged run
    // of changes still goes back to the colours from before the run.
    if (arena && arena->pVo) {
        mOldColors = arena->pVo->FloorColors();
    }
}

Ref<BaseEditorAction> ArenaChangeFloorColorsEditorAction::FromByteArray(ByteArray& bytes,
                                                                        const EditorActionReadContext& /*context*/) {
    std::optional<std::vector<uint32_t>> colors = EditorActionReader::ReadColorList(bytes);
    const Ref<Arena> arena = RunningArena();
    if (!colors || !arena) {
        return nullptr;
    }
    return New<ArenaChangeFloorColorsEditorAction>(arena, std::move(*colors));
}

// Checks the chunk manager before it touches the record, so a world that cannot redraw its floor
// does not get a record that disagrees with it. The floor is rebuilt only from a list with at
// least one colour.
void ArenaChangeFloorColorsEditorAction::apply(const std::optional<std::vector<uint32_t>>& colors) {
    if (!mArena || !mArena->pChunkManager) {
        pReady = false;
        return;
    }
    if (mArena->pVo) {
        mArena->pVo->setFloorColors(colors);
    }
    if (colors && !colors->empty()) {
        // Only the floor's colours change: its blocks stay as they are.
        mArena->pChunkManager->CreateFloor(*colors, false);
        mArena->pChunkManager->ProcessAllNow();
    }
}

void ArenaChangeFloorColorsEditorAction::OnExecute() {
    // Reads mNewColors at each run, so executing again after UpdateNewColors shows the latest
    // pick.
    apply(mNewColors);
}

void ArenaChangeFloorColorsEditorAction::OnUndo() {
    apply(mOldColors);
}

void ArenaChangeFloorColorsEditorAction::InnerToBytearray(ByteArray& bytes) const {
    EditorActionReader::WriteColorList(bytes, mNewColors);
}

void ArenaChangeFloorColorsEditorAction::OnDispose() {
    mArena = nullptr;
}

// Sky dome colours.

ArenaChangeSkydomeColorsEditorAction::ArenaChangeSkydomeColorsEditorAction(const Ref<Arena>& arena,
                                                                           std::vector<uint32_t> colors)
    : mArena(arena), mNewColors(std::move(colors)) {
    // Takes the record's colours if it has some, else the defaults of the dome of id 0, so undo
    // usually has a concrete list to show.
    mOldColors =
        arena && arena->pVo && arena->pVo->SkydomeColors() ? arena->pVo->SkydomeColors() : DefaultSkydomeColors();
}

Ref<BaseEditorAction> ArenaChangeSkydomeColorsEditorAction::FromByteArray(ByteArray& bytes,
                                                                          const EditorActionReadContext& /*context*/) {
    std::optional<std::vector<uint32_t>> colors = EditorActionReader::ReadColorList(bytes);
    const Ref<Arena> arena = RunningArena();
    if (!colors || !arena) {
        return nullptr;
    }
    return New<ArenaChangeSkydomeColorsEditorAction>(arena, std::move(*colors));
}

// Unlike the floor action this one cannot work without the record, because the record names the
// dome to recolour. The dome is looked up at each call, so the colours go to whichever dome the
// record holds at that moment. The scene's fog object is not touched; the fog colour is only
// passed on to the renderer.
void ArenaChangeSkydomeColorsEditorAction::apply(const std::optional<std::vector<uint32_t>>& colors) {
    if (!mArena || !mArena->pVo) {
        pReady = false;
        return;
    }
    mArena->pVo->setSkydomeColors(colors);
    const Ref<WorldSkydomeCatalogItemValueObject> skydome = SkydomeOf(mArena->pVo->SkydomeUniqueId);
    if (skydome) {
        ShowSkydome(mArena, *skydome, colors, SkydomeFogColor(*skydome, colors));
    }
}

void ArenaChangeSkydomeColorsEditorAction::OnExecute() {
    apply(mNewColors);
}

void ArenaChangeSkydomeColorsEditorAction::OnUndo() {
    apply(mOldColors);
}

void ArenaChangeSkydomeColorsEditorAction::InnerToBytearray(ByteArray& bytes) const {
    EditorActionReader::WriteColorList(bytes, mNewColors);
}

void ArenaChangeSkydomeColorsEditorAction::OnDispose() {
    mArena = nullptr;
}

// Music.

ArenaChangeMusicEditorAction::ArenaChangeMusicEditorAction(const Ref<WorldMusicCatalogItemValueObject>& music)
    : mMusic(music) {}

// The arena and the old music id are taken here and not in the constructor, so Init has to run
// before OnExecute. Until then mArena is null and executing only marks the action as not ready.
void ArenaChangeMusicEditorAction::Init() {
    BaseEditorAction::Init();
    mArena = RunningArena();
    mOldMusicId = mArena && mArena->pVo ? mArena->pVo->WorldMusicId : 0;
}

Ref<BaseEditorAction> ArenaChangeMusicEditorAction::FromByteArray(ByteArray& bytes,
                                                                  const EditorActionReadContext& /*context*/) {
    const auto music =
        As<WorldMusicCatalogItemValueObject>(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(bytes.readInt()));
    // Only the music is checked, as the arena is looked up later in Init.
    if (!music) {
        return nullptr;
    }
    return New<ArenaChangeMusicEditorAction>(music);
}

std::optional<std::string> ArenaChangeMusicEditorAction::itemId() const {
    return mMusic ? std::optional<std::string>(mMusic->Id) : std::nullopt;
}

void ArenaChangeMusicEditorAction::OnExecute() {
    if (!mArena || !mMusic) {
        pReady = false;
        return;
    }
    mArena->SetWorldMusicFromVO(mMusic, true);
}

// Goes back by id, while execute passes the catalogue entry. The id is 0 if the arena had no
// record when Init ran.
void ArenaChangeMusicEditorAction::OnUndo() {
    if (mArena) {
        mArena->SetWorldMusic(mOldMusicId, true);
    }
}

void ArenaChangeMusicEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mMusic ? mMusic->UniqueId : 0);
}

void ArenaChangeMusicEditorAction::OnDispose() {
    mArena = nullptr;
    mMusic = nullptr;
}

}  // namespace tl
