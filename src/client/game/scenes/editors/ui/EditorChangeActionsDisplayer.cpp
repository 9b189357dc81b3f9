/*
 * Shows a row of edit buttons suited to the current selection and keeps it near that selection on
 * screen. The constructor looks the elements up once and pairs each with an action bit; the
 * ShowFor methods then only build a bit mask, which ShowActionsLayout turns into visible, enabled
 * and placed buttons. That placement also measures the row, and Follow relies on the measured size
 * to stay inside the stage, so a ShowFor call should come before Follow. The arrows of the
 * vertical move widget are animated separately, through a single tween that each new animation
 * replaces.
 */
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"

#include <algorithm>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// The margins and the row gap are multiplied by the screen scale where they are used: at a scale
// of 0.5 the edge margin is 35.
constexpr double EDGE_MARGIN = 70;
constexpr double TOP_MARGIN = 50;
constexpr double OPEN_MS = 80;
constexpr double CLOSE_MS = 220;
// How far the arrows sit from their open position of 0 once closed: the up arrow at 40, the down
// arrow at -40. Unlike the margins, it is applied without the screen scale.
constexpr double ARROW_TRAVEL = 40;
constexpr double ROW_GAP = 8;

// A null HUD gives null for every element, which the methods below treat as an absent button.
template <class T>
Ref<T> Find(const Ref<PlovetteJSONSprite>& hud, const char* name) {
    return hud ? hud->GetComponentByName<T>(name) : nullptr;
}

double Scale() {
    return ApplicationStateHandler::ScreenMinScale();
}

}  // namespace

// Most entries of the action table reuse the public button fields. The vertical move entry is the
// container instead, so one bit shows or hides the whole widget.
EditorChangeActionsDisplayer::EditorChangeActionsDisplayer(const Ref<PlovetteJSONSprite>& hud)
    : pContainer(Find<Sprite>(hud, CONTAINER)),
      pVerticalMoveUpContainer(Find<Sprite>(hud, "change_vertical_move_up_container")),
      pVerticalMoveDownContainer(Find<Sprite>(hud, "change_vertical_move_down_container")),
      pVerticalMoveButton(Find<BaseButton>(hud, "change_vertical_move_button")),
      pVerticalMoveButtonBackroundUpHighlight(
          Find<Scale9Image>(hud, "change_vertical_move_button_background_up_highlight")),
      pVerticalMoveButtonBackroundDownHighlight(
          Find<Scale9Image>(hud, "change_vertical_move_button_background_down_highlight")),
      pColorButton(Find<BaseButton>(hud, "change_color_button")),
      pShapeButton(Find<BaseButton>(hud, "change_shape_button")),
      pRotateXButton(Find<BaseButton>(hud, "change_rotate_x_button")),
      pRotateYButton(Find<BaseButton>(hud, "change_rotate_y_button")),
      pConfirmButton(Find<BaseButton>(hud, "change_confirm_button")),
      pCancelButton(Find<BaseButton>(hud, "change_cancel_button")), pCopyButton(Find<BaseButton>(hud, "copy_button")),
      pDeleteButton(Find<BaseButton>(hud, "delete_button")), pCutButton(Find<BaseButton>(hud, "cut_button")),
      mShapeIcon(Find<DynamicImage>(hud, "change_shape_button_icon")) {
    for (const Ref<Scale9Image>& highlight :
         {pVerticalMoveButtonBackroundUpHighlight, pVerticalMoveButtonBackroundDownHighlight}) {
        if (highlight) {
            highlight->setVisible(false);
        }
    }
    // The elements in the order of the row.
    mActions = {{Find<DisplayObject>(hud, "change_vertical_move_container"), ACTION_MOVE_Y},
                {pColorButton, ACTION_COLOR},
                {pShapeButton, ACTION_SHAPE},
                {pRotateXButton, ACTION_ROTATE_X},
                {pRotateYButton, ACTION_ROTATE_Y},
                {pConfirmButton, ACTION_CONFIRM},
                {pCancelButton, ACTION_CANCEL},
                {pCopyButton, ACTION_COPY},
                {pDeleteButton, ACTION_DELETE},
                {pCutButton, ACTION_CUT}};
}

// Only the container is hidden. shownActions() keeps reporting the last mask, so use visible() to
// learn whether the row is on screen.
void EditorChangeActionsDisplayer::Hide() {
    if (pContainer) {
        pContainer->setVisible(false);
    }
}

bool EditorChangeActionsDisplayer::visible() const {
    return pContainer && pContainer->visible();
}

// Applies a mask to the table: 192, which is 64 + 128, shows confirm and cancel and hides the
// rest. Without a container it returns early and the stored mask keeps its old value.
void EditorChangeActionsDisplayer::ShowActionsLayout(int32_t config) {
    if (!pContainer) {
        return;
    }
    mShown = config;
    pContainer->setVisible(true);
    for (const auto& [element, bit] : mActions) {
        if (!element) {
            continue;
        }
        element->setVisible(false);
        if ((config & bit) != 0) {
            // Every shown button is enabled again, because ShowForWeapon or ShowForWorldItem may
            // have left confirm disabled for an earlier selection. Elements that are not buttons
            // skip this.
            if (const auto button = As<BaseButton>(element)) {
                button->setEnabled(true);
            }
            element->setVisible(true);
        }
    }
    // Runs after the visibility is settled, since the row's places and size depend on which
    // buttons are shown.
    placeInLine();
}

// Lays the row out and stores its size for Follow. A display list places its own items; any other
// container is laid out by hand.
void EditorChangeActionsDisplayer::placeInLine() {
    if (const auto list = As<DisplayObjectList>(pContainer)) {
        list->PlaceItems();
        mActualWidth = list->width();
        mActualHeight = list->height();
        return;
    }
    // A plain container: its visible children side by side, in the layout's order.
    double x = 0;
    double height = 0;
    for (const Ref<DisplayObject>& child : pContainer->pChildren) {
        if (!child->visible()) {
            continue;
        }
        child->setX(x);
        // The gap is added after each visible child, including the last. At scale 1, widths of 40
        // and 60 land at x 0 and 48 and leave x at 116.
        x += child->width() + ROW_GAP * Scale();
        height = std::max(height, child->height());
    }
    // Takes the trailing gap off again, so the 116 above becomes a width of 108. With no visible
    // child x is still 0, and the check keeps the width from going negative.
    mActualWidth = x > 0 ? x - ROW_GAP * Scale() : 0;
    mActualHeight = height;
}

// Builds the mask from the caller's permissions, except for colour, which the block catalogue
// decides. A colorizable block with only Y rotation allowed gives 16 + 8 = 24.
void EditorChangeActionsDisplayer::ShowForVoxel(int32_t voxelType, int32_t shapeType, bool allowRotationX,
                                                bool allowRotationY, bool allowShape) {
    int32_t config = 0;
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(voxelType);
    // A voxel type the catalogue has no block for just gets no colour button.
    if (block && block->Colorizable) {
        config |= ACTION_COLOR;
    }
    if (allowRotationX) {
        config |= ACTION_ROTATE_X;
    }
    if (allowRotationY) {
        config |= ACTION_ROTATE_Y;
    }
    if (allowShape) {
        config |= ACTION_SHAPE;
        if (mShapeIcon) {
            // A half block turns into a full one, anything else into a half.
            mShapeIcon->Load(shapeType == 1 ? SHAPE_ICON_FULL : SHAPE_ICON_HALF);
        }
    }
    ShowActionsLayout(config);
}

// The mesh is not consulted: every mesh gets the single X rotation button.
void EditorChangeActionsDisplayer::ShowForMesh(const Ref<VoxelMeshObject>& /*mesh*/) {
    ShowActionsLayout(ACTION_ROTATE_X);
}

void EditorChangeActionsDisplayer::ShowForWeapon(bool allowed) {
    ShowActionsLayout(ACTION_CONFIRM | ACTION_CANCEL);
    // Must follow ShowActionsLayout, which enables every button it shows and would overwrite a
    // disabled confirm. Cancel stays enabled either way.
    if (pConfirmButton) {
        pConfirmButton->setEnabled(allowed);
    }
}

// Rotation only widens the mask, from 192 to 196. As for weapons, confirm is set after the layout
// call so that a refused place stays refused.
void EditorChangeActionsDisplayer::ShowForWorldItem(bool rotate, bool allowed) {
    ShowActionsLayout(ACTION_CONFIRM | ACTION_CANCEL | (rotate ? ACTION_ROTATE_X : 0));
    if (pConfirmButton) {
        pConfirmButton->setEnabled(allowed);
    }
}

// There is no confirm button in this set; the selection is acted on through move, copy, delete and
// cut, or left through cancel.
void EditorChangeActionsDisplayer::ShowForSelectTool() {
    ShowActionsLayout(ACTION_MOVE_Y | ACTION_CANCEL | ACTION_COPY | ACTION_DELETE | ACTION_CUT);
}

void EditorChangeActionsDisplayer::ShowForWaterLevel() {
    ShowActionsLayout(ACTION_MOVE_Y | ACTION_COLOR | ACTION_CONFIRM | ACTION_CANCEL);
}

void EditorChangeActionsDisplayer::ShowForPrefab() {
    ShowActionsLayout(ACTION_MOVE_Y | ACTION_ROTATE_X | ACTION_CONFIRM | ACTION_CANCEL);
}

// Projects the node's position plus the offset to the screen and clamps the result to the stage.
// If the node, container, camera or screen is missing, the row stays where it was. The two points
// are static scratch values shared by all instances, so nothing may be kept in them between calls.
void EditorChangeActionsDisplayer::Follow(const Ref<Pivot3D>& pivot, double offsetX, double offsetY, double offsetZ) {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    if (!pivot || !pContainer || !camera || !screen) {
        return;
    }
    pivot->getPosition(sWorldPoint, true);
    sWorldPoint.x += offsetX;
    sWorldPoint.y += offsetY;
    sWorldPoint.z += offsetZ;
    // The viewport covers the full stage, so the projected point is in the same coordinates as the
    // container's x and y.
    Utils::GetScreenCoords(
        sWorldPoint, camera,
        GpuRect{0, 0, static_cast<int32_t>(screen->stageWidth), static_cast<int32_t>(screen->stageHeight)},
        sScreenPoint);
    const double s = Scale();
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // The activity bar, when there is a root to ask, pushes the upper limit down so the row stays
    // clear of it.
    const double top = root ? root->GetActivityBarOffset() : 0;
    // The lower limits use half the row's size and the upper ones its full size. At scale 1, a row
    // 200 wide on a stage of 1000 keeps x between 170 and 730; 50 high on a stage of 600 with a
    // bar offset of 40, it keeps y between 115 and 480.
    const double minX = mActualWidth * 0.5 + EDGE_MARGIN * s;
    const double maxX = screen->stageWidth - mActualWidth - EDGE_MARGIN * s;
    const double minY = top + mActualHeight * 0.5 + TOP_MARGIN * s;
    const double maxY = screen->stageHeight - mActualHeight - EDGE_MARGIN * s;
    double x = sScreenPoint.x;
    double y = sScreenPoint.y;
    // The upper limit is applied last and wins when the row is too large for both: a width of 600
    // on a stage of 1000 gives limits of 370 and 330, and x becomes 330.
    x = std::min(std::max(x, minX), maxX);
    y = std::min(std::max(y, minY), maxY);
    pContainer->setX(x);
    pContainer->setY(y);
}

void EditorChangeActionsDisplayer::Update(double /*time*/, double /*deltaTime*/) {}

// Both animations call this first, so two timelines never pull at the same containers. The field
// gives up the tween before it is disposed.
void EditorChangeActionsDisplayer::stopTween() {
    if (Ref<ITweenable> tween = std::move(mTween)) {
        tween->Dispose();
    }
}

// Slides both arrows to 0 and fades them in, starting from their present places, so opening in the
// middle of a close continues from there without a jump.
void EditorChangeActionsDisplayer::PlayVerticalMoveWidgetOpenAnim() {
    stopTween();
    if (!pVerticalMoveUpContainer || !pVerticalMoveDownContainer) {
        return;
    }
    // One alpha serves as the start for both arrows; the two animations here always fade them to
    // the same value, which keeps them in step.
    const double alpha = pVerticalMoveDownContainer->alpha();
    auto move = [](const Ref<DisplayObject>& target, auto tween, double from, double to, double ms) {
        return Ref<ITweenable>(tween->Tween(Ref<Object>(target), from, to, ms, EasingFunctionLinear::Lerp));
    };
    Ref<TweenTimeline> timeline = TweenTimeline::Create()->SetPrepare(false)->AppendFour(
        move(pVerticalMoveUpContainer, TweenY::Create(), pVerticalMoveUpContainer->y(), 0, OPEN_MS),
        move(pVerticalMoveDownContainer, TweenY::Create(), pVerticalMoveDownContainer->y(), 0, OPEN_MS),
        move(pVerticalMoveUpContainer, TweenAlpha::Create(), alpha, 1, OPEN_MS),
        move(pVerticalMoveDownContainer, TweenAlpha::Create(), alpha, 1, OPEN_MS));
    // Stored so that the next stopTween can end this timeline early.
    mTween = timeline;
    timeline->Start();
}

// Reverses the opening at a slower pace, 220 ms instead of 80. The containers end at alpha 0 but
// are not set invisible, so the next opening only has to move and fade them.
void EditorChangeActionsDisplayer::PlayVerticalMoveWidgetCloseAnim() {
    stopTween();
    // The highlights go out at once rather than with the fade, and also when the arrows are
    // missing and no animation follows.
    for (const Ref<Scale9Image>& highlight :
         {pVerticalMoveButtonBackroundUpHighlight, pVerticalMoveButtonBackroundDownHighlight}) {
        if (highlight) {
            highlight->setVisible(false);
        }
    }
    if (!pVerticalMoveUpContainer || !pVerticalMoveDownContainer) {
        return;
    }
    const double alpha = pVerticalMoveDownContainer->alpha();
    auto move = [](const Ref<DisplayObject>& target, auto tween, double from, double to, double ms) {
        return Ref<ITweenable>(tween->Tween(Ref<Object>(target), from, to, ms, EasingFunctionLinear::Lerp));
    };
    Ref<TweenTimeline> timeline = TweenTimeline::Create()->SetPrepare(false)->AppendFour(
        move(pVerticalMoveUpContainer, TweenY::Create(), pVerticalMoveUpContainer->y(), ARROW_TRAVEL, CLOSE_MS),
        move(pVerticalMoveDownContainer, TweenY::Create(), pVerticalMoveDownContainer->y(), -ARROW_TRAVEL, CLOSE_MS),
        move(pVerticalMoveUpContainer, TweenAlpha::Create(), alpha, 0, CLOSE_MS),
        move(pVerticalMoveDownContainer, TweenAlpha::Create(), alpha, 0, CLOSE_MS));
    mTween = timeline;
    timeline->Start();
}

// Lights exactly one of the two directions. Turning both off is left to the closing animation.
void EditorChangeActionsDisplayer::SetVerticalMoveWidgetAnimationDirection(bool isUp) {
    if (pVerticalMoveButtonBackroundUpHighlight) {
        pVerticalMoveButtonBackroundUpHighlight->setVisible(isUp);
    }
    if (pVerticalMoveButtonBackroundDownHighlight) {
        pVerticalMoveButtonBackroundDownHighlight->setVisible(!isUp);
    }
}

void EditorChangeActionsDisplayer::Dispose() {
    // The tween goes first because it still drives the containers released below.
    stopTween();
    // The table holds references of its own, so clearing the fields alone would keep the buttons
    // alive. The elements are released here, not disposed. Afterwards the null checks turn Hide,
    // Follow and both animations into calls without effect.
    mActions.clear();
    pContainer = nullptr;
    pVerticalMoveUpContainer = nullptr;
    pVerticalMoveDownContainer = nullptr;
    pVerticalMoveButton = nullptr;
    pVerticalMoveButtonBackroundUpHighlight = nullptr;
    pVerticalMoveButtonBackroundDownHighlight = nullptr;
    pColorButton = nullptr;
    pShapeButton = nullptr;
    pRotateXButton = nullptr;
    pRotateYButton = nullptr;
    pConfirmButton = nullptr;
    pCancelButton = nullptr;
    pCopyButton = nullptr;
    pDeleteButton = nullptr;
    pCutButton = nullptr;
    mShapeIcon = nullptr;
}

}  // namespace tl
