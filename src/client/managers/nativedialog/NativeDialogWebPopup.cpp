/*
 * Draws a modal dialog on the overlay and turns a mouse press on one of its buttons into a
 * callback. Show builds a fresh group through layout, stores the callbacks, and on the change from
 * hidden to shown starts listening to the mouse and blocks input beneath. A press is tested
 * against the button rectangles that layout recorded; a hit hides the dialog first and then runs
 * the answer. The block on input may outlast the dialog until the mouse button is released, so
 * mShown and mPointerDown together decide when it ends.
 */
#include "client/managers/nativedialog/NativeDialogWebPopup.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/GameBlocker.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/popups/PopupManager.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

// The dialog's parts at a stage of 1024 x 768; larger stages scale them up, smaller ones down.
constexpr double DIALOG_DESIGN_WIDTH = 1024;
constexpr double DIALOG_DESIGN_HEIGHT = 768;
constexpr double DIALOG_PANEL_WIDTH = 600;
constexpr double DIALOG_PANEL_HEIGHT = 340;
constexpr double DIALOG_PANEL_RADIUS = 36;
constexpr double DIALOG_PADDING = 30;
constexpr double DIALOG_TITLE_Y = 26;
constexpr double DIALOG_TITLE_HEIGHT = 56;
constexpr double DIALOG_MESSAGE_Y = 96;
constexpr double DIALOG_MESSAGE_HEIGHT = 130;
constexpr double DIALOG_BUTTON_Y = 246;
constexpr double DIALOG_BUTTON_HEIGHT = 66;
constexpr double DIALOG_BUTTON_MAX_WIDTH = 240;
constexpr double DIALOG_BUTTON_GAP = 20;
constexpr double DIALOG_BUTTON_RADIUS = 24;
constexpr double DIALOG_BUTTON_LABEL_INSET = 14;
constexpr double DIALOG_TITLE_SIZE = 36;
constexpr double DIALOG_MESSAGE_SIZE = 24;
constexpr double DIALOG_LABEL_SIZE = 28;
constexpr const char* DIALOG_FONT = "Titan";
// The top byte is the opacity: 0xA0 is 160 of 255, about 63 %, so the stage stays dimly visible
// behind the panel.
constexpr Argb DIALOG_BACKDROP = 0xA0100830u;
constexpr Argb DIALOG_PANEL_SHADOW = 0xFF1F0E7Au;
constexpr Argb DIALOG_PANEL = 0xFFFFFFFFu;
constexpr Argb DIALOG_PANEL_BORDER = 0xFF3314BDu;
constexpr Argb DIALOG_CANCEL_SHADOW = 0xFF2E8F1Cu;
constexpr Argb DIALOG_CANCEL_FACE = 0xFF6BD84Au;
constexpr Argb DIALOG_OTHER_SHADOW = 0xFFB86E00u;
constexpr Argb DIALOG_OTHER_FACE = 0xFFFFB938u;
constexpr uint32_t DIALOG_TITLE_COLOR = 0x2A1A8C;
constexpr uint32_t DIALOG_MESSAGE_COLOR = 0x1B2440;
constexpr uint32_t DIALOG_LABEL_COLOR = 0xFFFFFF;

Ref<OverlayText> DialogText(double size, uint32_t color, const OverlayRect& box, const std::string& text) {
    TextFormat format;
    format.font = DIALOG_FONT;
    format.size = size;
    format.color = color;
    format.align = TextAlign::Center;
    Ref<OverlayText> field = New<OverlayText>();
    field->setFormat(format);
    field->setWordWrap(true);
    field->setPosition(box.x, box.y);
    field->setSize(box.width, box.height);
    field->setText(text);
    // Texts take no mouse input; presses are matched against mButtonBounds instead.
    field->setMouseEnabled(false);
    return field;
}

// The left and top edges belong to the box, the right and bottom ones do not: a box at x 100 with
// width 50 takes 100 up to, but not including, 150.
bool DialogContains(const OverlayRect& box, double x, double y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

}  // namespace

NativeDialogWebPopup::NativeDialogWebPopup(std::string assetName) : mAssetName(std::move(assetName)) {}

void NativeDialogWebPopup::Show(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                const std::vector<std::string>& otherLabels, const Callback<void()>& cancel,
                                const Callback<void()>& confirm) {
    // The cancel label comes first and the others follow in order; layout and Press rely on these
    // positions. With "No" and {"Yes", "Later"}, both "Yes" and "Later" run the one confirm
    // callback.
    std::vector<std::string> labels = {cancelLabel.empty() ? std::string(DEFAULT_CANCEL_LABEL) : cancelLabel};
    labels.insert(labels.end(), otherLabels.begin(), otherLabels.end());
    const Ref<Overlay>& overlay = Overlay::GetInstance();
    // layout overwrites mGroup, so the old group must leave the overlay now, while it can still be
    // named.
    if (mGroup) {
        overlay->remove(mGroup);
    }
    layout(title, message, labels);
    mCancel = cancel;
    mConfirm = confirm;
    overlay->add(mGroup);
    // Replacing the texts of an open dialog skips this: its listeners and shield are already in
    // place.
    if (!mShown) {
        StageController::getInstance()->mouseDown()->add(Bind(this, &NativeDialogWebPopup::onMouseDown));
        StageController::getInstance()->mouseUp()->add(Bind(this, &NativeDialogWebPopup::onMouseUp));
        holdTaps();
    }
    mShown = true;
    LogInfo("{} shown: {}", mAssetName, title);
}

// Takes the dialog off screen without running either callback; a second call does nothing.
void NativeDialogWebPopup::Hide() {
    if (!mShown) {
        return;
    }
    mShown = false;
    Overlay::GetInstance()->remove(mGroup);
    StageController::getInstance()->mouseDown()->remove(Bind(this, &NativeDialogWebPopup::onMouseDown));
    // The press that answered goes on until the button is let go: what lies beneath must not take its release.
    if (!mPointerDown) {
        releaseTaps();
    }
}

void NativeDialogWebPopup::holdTaps() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    const Ref<Stage>& stage = StageController::getInstance()->stage();
    // Without these parts nothing is shielded and the gestures stay on, yet the dialog still
    // works, since it hears the mouse from the stage controller.
    if (!root || !root->pCriticalErrorPopupLayer || !stage) {
        return;
    }
    // One quad serves every showing. It is fully transparent but touchable, so it covers what lies
    // below without being seen.
    if (!mTapShield) {
        mTapShield = New<ResizableQuad>();
        mTapShield->setAlpha(0);
        mTapShield->touchable = true;
    }
    // Sized on each hold, because the stage may have changed since the last one.
    mTapShield->setWidth(stage->stageWidth());
    mTapShield->setHeight(stage->stageHeight());
    root->pCriticalErrorPopupLayer->addChild(mTapShield);
    KorvaneHolderGestureController::GetInstance()->setEnabled(false);
}

void NativeDialogWebPopup::releaseTaps() {
    // Comes before the early return, since the listener was added even if holdTaps could not place
    // the shield.
    StageController::getInstance()->mouseUp()->remove(Bind(this, &NativeDialogWebPopup::onMouseUp));
    // A shield without a parent means the gestures were not turned off by this dialog, so they are
    // left alone.
    if (!mTapShield || !mTapShield->parent()) {
        return;
    }
    mTapShield->removeFromParent();
    // A popup still open keeps the 3D view's gestures off behind its own blocker.
    const Ref<GameBlocker>& blocker = PopupManager::GetInstance()->blocker();
    if (!blocker || !blocker->isShowing()) {
        KorvaneHolderGestureController::GetInstance()->setEnabled(true);
    }
}

void NativeDialogWebPopup::Press(double stageX, double stageY) {
    if (!mShown) {
        return;
    }
    for (size_t index = 0; index < mButtonBounds.size(); ++index) {
        // A press outside the buttons changes nothing: the dialog stays open and waits.
        if (!DialogContains(mButtonBounds[index], stageX, stageY)) {
            continue;
        }
        // The answer may show another alert in this dialog, so the dialog is hidden and forgets it first.
        Callback<void()> answer = index == static_cast<size_t>(CANCEL_BUTTON) ? mCancel : mConfirm;
        // Cleared before the answer runs, so one showing answers at most once, and callbacks set
        // by a Show inside the answer are not wiped afterwards.
        mCancel = nullptr;
        mConfirm = nullptr;
        // Keeps this popup alive to the end of the method, even if the answer drops the last other
        // reference to it.
        Ref<NativeDialogWebPopup> self(this);
        Hide();
        LogInfo("{} answered with button {}", mAssetName, index);
        if (answer) {
            answer();
        }
        return;
    }
}

void NativeDialogWebPopup::onMouseDown(const StageEvent& event) {
    // Must be set before Press: Hide, called from there, reads it to leave the shield up until the
    // release.
    mPointerDown = true;
    Press(event.stageX, event.stageY);
}

void NativeDialogWebPopup::onMouseUp(const StageEvent& /*event*/) {
    mPointerDown = false;
    // If the answer has opened another alert here, the dialog is shown again by now and the shield
    // stays for it.
    if (!mShown) {
        releaseTaps();
    }
}

void NativeDialogWebPopup::layout(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& labels) {
    const Ref<Stage>& stage = StageController::getInstance()->stage();
    const double width = stage ? stage->stageWidth() : DIALOG_DESIGN_WIDTH;
    const double height = stage ? stage->stageHeight() : DIALOG_DESIGN_HEIGHT;
    // The smaller ratio makes the panel fit both ways. A stage of 2048 x 1152 gives min(2, 1.5) =
    // 1.5, so the panel is 900 x 510 and starts at (574, 321).
    const double s = std::min(width / DIALOG_DESIGN_WIDTH, height / DIALOG_DESIGN_HEIGHT);
    const double panelX = (width - DIALOG_PANEL_WIDTH * s) / 2;
    const double panelY = (height - DIALOG_PANEL_HEIGHT * s) / 2;
    const double count = static_cast<double>(labels.size());
    const double inner = DIALOG_PANEL_WIDTH - 2 * DIALOG_PADDING;
    // In design units, with 540 inside the padding: two labels would get 260 each and are capped
    // at 240, three get (540 - 40) / 3, about 166.7. The max keeps an empty list from dividing by
    // zero.
    const double buttonWidth =
        std::min(DIALOG_BUTTON_MAX_WIDTH, (inner - DIALOG_BUTTON_GAP * (count - 1)) / std::max(count, 1.0));
    const double rowWidth = buttonWidth * count + DIALOG_BUTTON_GAP * (count - 1);
    mButtonBounds.clear();
    for (size_t index = 0; index < labels.size(); ++index) {
        // Centres the row in the panel: two buttons make a row of 500 and start at 50 and 310.
        const double x =
            (DIALOG_PANEL_WIDTH - rowWidth) / 2 + static_cast<double>(index) * (buttonWidth + DIALOG_BUTTON_GAP);
        // Stored in stage coordinates, the same as the mouse events carry, so drawing and hit
        // testing share one set of rectangles.
        mButtonBounds.push_back(
            {panelX + x * s, panelY + DIALOG_BUTTON_Y * s, buttonWidth * s, DIALOG_BUTTON_HEIGHT * s});
    }

    // The bitmap covers the whole stage and starts filled with the backdrop colour. The casts drop
    // any fraction of a pixel; setSize below brings the picture back to the exact stage size.
    Ref<Bitmap> picture = New<Bitmap>(static_cast<int32_t>(width), static_cast<int32_t>(height), true, DIALOG_BACKDROP);
    {
        BitmapCanvas canvas(*picture);
        const double radius = DIALOG_PANEL_RADIUS * s;
        // Painted before the panel and 10 units lower, so that just its bottom edge remains
        // visible; the buttons do the same with 6 units.
        canvas.fillRoundedRect(panelX, panelY + 10 * s, DIALOG_PANEL_WIDTH * s, DIALOG_PANEL_HEIGHT * s, radius,
                               DIALOG_PANEL_SHADOW);
        canvas.fillRoundedRect(panelX, panelY, DIALOG_PANEL_WIDTH * s, DIALOG_PANEL_HEIGHT * s, radius, DIALOG_PANEL);
        canvas.strokeRoundedRect(panelX, panelY, DIALOG_PANEL_WIDTH * s, DIALOG_PANEL_HEIGHT * s, radius, 6 * s,
                                 DIALOG_PANEL_BORDER);
        for (size_t index = 0; index < mButtonBounds.size(); ++index) {
            const OverlayRect& box = mButtonBounds[index];
            const bool cancelButton = index == static_cast<size_t>(CANCEL_BUTTON);
            const double buttonRadius = DIALOG_BUTTON_RADIUS * s;
            canvas.fillRoundedRect(box.x, box.y + 6 * s, box.width, box.height, buttonRadius,
                                   cancelButton ? DIALOG_CANCEL_SHADOW : DIALOG_OTHER_SHADOW);
            canvas.fillRoundedRect(box.x, box.y, box.width, box.height, buttonRadius,
                                   cancelButton ? DIALOG_CANCEL_FACE : DIALOG_OTHER_FACE);
        }
    }
    Ref<OverlayPicture> backdrop = New<OverlayPicture>(picture);
    backdrop->setSize(width, height);

    mGroup = New<OverlayGroup>();
    mGroup->setName(mAssetName);
    mGroup->setSize(width, height);
    // Added first, as the texts that follow belong on top of it.
    mGroup->addChild(backdrop);
    const double textX = panelX + DIALOG_PADDING * s;
    mGroup->addChild(DialogText(DIALOG_TITLE_SIZE * s, DIALOG_TITLE_COLOR,
                                {textX, panelY + DIALOG_TITLE_Y * s, inner * s, DIALOG_TITLE_HEIGHT * s}, title));
    mGroup->addChild(DialogText(DIALOG_MESSAGE_SIZE * s, DIALOG_MESSAGE_COLOR,
                                {textX, panelY + DIALOG_MESSAGE_Y * s, inner * s, DIALOG_MESSAGE_HEIGHT * s}, message));
    for (size_t index = 0; index < labels.size(); ++index) {
        const OverlayRect& box = mButtonBounds[index];
        // The inset moves the label's top down and is taken off the height too, so the field still
        // ends at the button's lower edge: 66 - 14 leaves 52 units.
        const double inset = DIALOG_BUTTON_LABEL_INSET * s;
        mGroup->addChild(DialogText(DIALOG_LABEL_SIZE * s, DIALOG_LABEL_COLOR,
                                    {box.x, box.y + inset, box.width, box.height - inset}, labels[index]));
    }
}

}  // namespace tl
