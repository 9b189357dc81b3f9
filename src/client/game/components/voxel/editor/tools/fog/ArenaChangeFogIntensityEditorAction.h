#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class Arena;
class ByteArray;
struct EditorActionReadContext;

/// Steps the world's fog: off (0) or one of four levels, the densest first. It cannot be undone: each change is a
/// step of its own among the changes that only count as unsaved. Its byte form is the new intensity, one byte.
class ArenaChangeFogIntensityEditorAction final : public BaseEditorAction {
public:
    static constexpr int32_t FOG_OFF = 0;
    static constexpr int32_t FOG_MOST = 1;
    static constexpr int32_t FOG_LEAST = 4;

    ArenaChangeFogIntensityEditorAction(const Ref<Arena>& arena, int32_t direction);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    /// Moves the new intensity one level in the direction; 0 switches an absent fog on at its thinnest.
    void ChangeDirection(int32_t direction);
    void overwriteIntensity(int32_t value) { mNewIntensity = value; }
    int32_t newIntensity() const { return mNewIntensity; }
    int32_t oldIntensity() const { return mOldIntensity; }

    int32_t type() const override { return TYPE_FOG_INTENSITY; }
    bool canBeUndo() const override { return false; }
    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    void apply(int32_t intensity);

    Ref<Arena> mArena;
    int32_t mNewIntensity = FOG_OFF;
    int32_t mOldIntensity = FOG_OFF;
    int32_t mDirection = 0;
};

}  // namespace tl
