#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class Arena;
class ByteArray;
class WorldLandscapeCatalogItemValueObject;
class WorldMusicCatalogItemValueObject;
class WorldSkydomeCatalogItemValueObject;
struct EditorActionReadContext;

/// Shows another landscape round the world. Its byte form is the landscape's unique id.
class ArenaChangeLandscapeEditorAction final : public BaseEditorAction {
public:
    ArenaChangeLandscapeEditorAction(const Ref<Arena>& arena,
                                     const Ref<WorldLandscapeCatalogItemValueObject>& landscape);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    /// Replaces the landscape that undo shows again, by unique id.
    void setOldLandscape(int32_t uniqueId);
    int32_t type() const override { return TYPE_LANDSCAPE_CHANGE; }
    std::optional<std::string> itemId() const override;

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    void show(const Ref<WorldLandscapeCatalogItemValueObject>& landscape);

    Ref<Arena> mArena;
    Ref<WorldLandscapeCatalogItemValueObject> mNew;
    Ref<WorldLandscapeCatalogItemValueObject> mOld;
};

/// Puts another sky dome round the world with its colours; a change that affects the fog switches it off, and
/// undo gives the fog back. Its byte form is the sky dome's unique id and the colour list.
class ArenaChangeSkydomeEditorAction final : public BaseEditorAction {
public:
    ArenaChangeSkydomeEditorAction(const Ref<Arena>& arena, const Ref<WorldSkydomeCatalogItemValueObject>& skydome,
                                   std::optional<std::vector<uint32_t>> colors, bool affectsFog);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    void setOldSkydome(int32_t uniqueId);
    /// None gives the colours of the sky dome of unique id 0.
    void setOldSkydomeColors(std::optional<std::vector<uint32_t>> colors);
    void setOldFogIntensity(int32_t intensity) { mOldFogIntensity = intensity; }
    int32_t type() const override { return TYPE_SKYDOME_CHANGE; }
    std::optional<std::string> itemId() const override;

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    Ref<Arena> mArena;
    Ref<WorldSkydomeCatalogItemValueObject> mNew;
    std::optional<std::vector<uint32_t>> mNewColors;
    Ref<WorldSkydomeCatalogItemValueObject> mOld;
    std::optional<std::vector<uint32_t>> mOldColors;
    int32_t mOldFogIntensity = 0;
    bool mAffectsFog;
};

/// Recolours the world's floor. A run of picker changes is merged into one step, whose undo gives back the colours
/// from before its first execution. Its byte form is the colour list.
class ArenaChangeFloorColorsEditorAction final : public BaseEditorAction {
public:
    ArenaChangeFloorColorsEditorAction(const Ref<Arena>& arena, std::vector<uint32_t> colors);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    void UpdateNewColors(std::vector<uint32_t> colors) { mNewColors = std::move(colors); }
    int32_t type() const override { return TYPE_FLOOR_CHANGE_COLORS; }
    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    void apply(const std::optional<std::vector<uint32_t>>& colors);

    Ref<Arena> mArena;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

/// Recolours the world's current sky dome; merged like the floor colours. With `toFog` it is the fog look that
/// switching the fog on gives the sky, which is not queued and never sent. Its byte form is the colour list.
class ArenaChangeSkydomeColorsEditorAction : public BaseEditorAction {
public:
    ArenaChangeSkydomeColorsEditorAction(const Ref<Arena>& arena, std::vector<uint32_t> colors);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    void UpdateNewColors(std::vector<uint32_t> colors) { mNewColors = std::move(colors); }
    int32_t type() const override { return TYPE_SKYDOME_CHANGE_COLORS; }
    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    void apply(const std::optional<std::vector<uint32_t>>& colors);

    Ref<Arena> mArena;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

/// The sky's fog look, run when the fog is switched on: the sky dome takes two equal colours, the fog's.
class ArenaChangeSkydomeToFogEditorAction final : public ArenaChangeSkydomeColorsEditorAction {
public:
    using ArenaChangeSkydomeColorsEditorAction::ArenaChangeSkydomeColorsEditorAction;

    int32_t type() const override { return TYPE_NONE; }
};

/// Gives the world another music and plays it. Its byte form is the music's unique id.
class ArenaChangeMusicEditorAction final : public BaseEditorAction {
public:
    explicit ArenaChangeMusicEditorAction(const Ref<WorldMusicCatalogItemValueObject>& music);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_MUSIC_CHANGE; }
    std::optional<std::string> itemId() const override;

protected:
    void Init() override;
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    Ref<Arena> mArena;
    Ref<WorldMusicCatalogItemValueObject> mMusic;
    int32_t mOldMusicId = 0;
};

}  // namespace tl
