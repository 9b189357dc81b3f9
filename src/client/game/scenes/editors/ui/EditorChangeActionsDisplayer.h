#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DynamicImage;
class ITweenable;
class Pivot3D;
class PlovetteJSONSprite;
class Scale9Image;
class Sprite;
class VoxelMeshObject;

/// The editors' row of change buttons beside what the player works on: only the buttons that fit the selection
/// (move up and down, rotate, colour, shape, confirm, cancel, copy, delete, cut), kept next to the selection on
/// screen. It takes no decision about the edit: the tools listen to its public buttons.
class EditorChangeActionsDisplayer final : public virtual Object {
public:
    static constexpr const char* CONTAINER = "change_voxel_ui";
    static constexpr const char* SHAPE_ICON_FULL = "change_toggle_full_02";
    static constexpr const char* SHAPE_ICON_HALF = "change_toggle_half_02";

    explicit EditorChangeActionsDisplayer(const Ref<PlovetteJSONSprite>& hud);

    void Hide();
    bool visible() const;
    void ShowForVoxel(int32_t voxelType, int32_t shapeType, bool allowRotationX, bool allowRotationY, bool allowShape);
    void ShowForMesh(const Ref<VoxelMeshObject>& mesh);
    void ShowForWeapon(bool allowed);
    void ShowForWorldItem(bool rotate, bool allowed);
    void ShowForSelectTool();
    void ShowForWaterLevel();
    void ShowForPrefab();
    /// Puts the row at the screen place of a scene node plus a world offset, kept clear of the stage's edges.
    void Follow(const Ref<Pivot3D>& pivot, double offsetX = 0, double offsetY = 0, double offsetZ = 0);
    void Update(double time, double deltaTime);
    void PlayVerticalMoveWidgetOpenAnim();
    void PlayVerticalMoveWidgetCloseAnim();
    void SetVerticalMoveWidgetAnimationDirection(bool isUp);
    void Dispose();

    /// The shown set of buttons as action bits.
    int32_t shownActions() const { return mShown; }
    double actualWidth() const { return mActualWidth; }
    double actualHeight() const { return mActualHeight; }

    Ref<Sprite> pContainer;
    Ref<Sprite> pVerticalMoveUpContainer;
    Ref<Sprite> pVerticalMoveDownContainer;
    Ref<BaseButton> pVerticalMoveButton;
    Ref<Scale9Image> pVerticalMoveButtonBackroundUpHighlight;
    Ref<Scale9Image> pVerticalMoveButtonBackroundDownHighlight;
    Ref<BaseButton> pColorButton;
    Ref<BaseButton> pShapeButton;
    Ref<BaseButton> pRotateXButton;
    Ref<BaseButton> pRotateYButton;
    Ref<BaseButton> pConfirmButton;
    Ref<BaseButton> pCancelButton;
    Ref<BaseButton> pCopyButton;
    Ref<BaseButton> pDeleteButton;
    Ref<BaseButton> pCutButton;

    // The action bits of the elements.
    static constexpr int32_t ACTION_MOVE_Y = 2;
    static constexpr int32_t ACTION_ROTATE_X = 4;
    static constexpr int32_t ACTION_ROTATE_Y = 8;
    static constexpr int32_t ACTION_COLOR = 16;
    static constexpr int32_t ACTION_SHAPE = 32;
    static constexpr int32_t ACTION_CONFIRM = 64;
    static constexpr int32_t ACTION_CANCEL = 128;
    static constexpr int32_t ACTION_COPY = 512;
    static constexpr int32_t ACTION_DELETE = 1024;
    static constexpr int32_t ACTION_CUT = 2048;

private:
    void ShowActionsLayout(int32_t config);
    void placeInLine();
    void stopTween();

    std::vector<std::pair<Ref<DisplayObject>, int32_t>> mActions;
    Ref<DynamicImage> mShapeIcon;
    Ref<ITweenable> mTween;
    double mActualWidth = 0;
    double mActualHeight = 0;
    int32_t mShown = 0;

    static inline Vec3 sWorldPoint;
    static inline Vec3 sScreenPoint;
};

}  // namespace tl
