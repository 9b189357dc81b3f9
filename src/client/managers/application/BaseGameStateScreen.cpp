/*
 * Builds a full-screen notice from one painted picture and three texts, and handles presses on its
 * painted button. layout has to run first: it works out the scale and offsets, paints the picture
 * and creates the texts. show then adds these items to the overlay and starts listening for the
 * mouse, and hide undoes both. The button is no object of its own, so press compares stage points
 * with a rectangle derived from the same scale and offsets.
 */
#include "client/managers/application/BaseGameStateScreen.h"

#include <algorithm>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

// The clip's parts at its own size of 1024 x 768.
constexpr double STATE_BUBBLE_X = 212;
constexpr double STATE_BUBBLE_Y = 120;
constexpr double STATE_BUBBLE_WIDTH = 600;
constexpr double STATE_BUBBLE_HEIGHT = 150;
constexpr double STATE_MESSAGE_X = 152;
constexpr double STATE_MESSAGE_Y = 470;
constexpr double STATE_MESSAGE_WIDTH = 720;
constexpr double STATE_MESSAGE_HEIGHT = 150;
// These four values place the painted button, its label and the area that press tests, so a change
// moves all three together.
constexpr double STATE_BUTTON_X = 362;
constexpr double STATE_BUTTON_Y = 600;
constexpr double STATE_BUTTON_WIDTH = 300;
constexpr double STATE_BUTTON_HEIGHT = 84;
constexpr double STATE_TITLE_SIZE = 44;
constexpr double STATE_MESSAGE_SIZE = 28;
constexpr double STATE_LABEL_SIZE = 34;
constexpr const char* STATE_FONT = "Titan";

// The point is the top left corner of the body in picture pixels; the aerial rises above it. The
// look changes only the colour of the circle on the aerial: green for an update, red otherwise.
void DrawStateRobot(BitmapCanvas& canvas, double s, double x, double y, bool updateLook) {
    // A friendly robot below the bubble; with a spanner for maintenance and a star for an update.
    canvas.fillRoundedRect(x, y, 150 * s, 110 * s, 26 * s, 0xFF2A1A8Cu);
    canvas.fillRoundedRect(x + 6 * s, y, 138 * s, 100 * s, 22 * s, 0xFFFFB938u);
    canvas.fillCircle(x + 48 * s, y + 48 * s, 16 * s, 0xFFFFFFFFu);
    canvas.fillCircle(x + 102 * s, y + 48 * s, 16 * s, 0xFFFFFFFFu);
    canvas.fillCircle(x + 50 * s, y + 50 * s, 8 * s, 0xFF1B2440u);
    canvas.fillCircle(x + 104 * s, y + 50 * s, 8 * s, 0xFF1B2440u);
    canvas.fillRoundedRect(x + 50 * s, y + 74 * s, 50 * s, 10 * s, 5 * s, 0xFF1B2440u);
    canvas.fillRect(x + 71 * s, y - 22 * s, 8 * s, 22 * s, 0xFF2A1A8Cu);
    canvas.fillCircle(x + 75 * s, y - 26 * s, 10 * s, updateLook ? 0xFF6BD84Au : 0xFFFF5A5Au);
}

}  // namespace

void BaseGameStateScreen::layout(bool updateLook) {
    const Ref<Stage>& stage = StageController::getInstance()->stage();
    double width = stage ? stage->stageWidth() : CLIP_WIDTH;
    double height = stage ? stage->stageHeight() : CLIP_HEIGHT;
    // On mobile the screen resolution replaces the stage size, whether or not a stage exists.
    if (OSConfig::IsMobile()) {
        width = PlatformDescription::Current().screenResolutionX;
        height = PlatformDescription::Current().screenResolutionY;
    }
    // The longer side is taken as the width, so the notice is always laid out in landscape: 1080 x
    // 1920 becomes 1920 x 1080.
    const double w = std::max(width, height);
    const double h = std::min(width, height);
    // The smaller ratio lets the whole clip fit, and the offsets centre it. For 1920 x 1080 the
    // ratios are 1.875 and 1.40625, so the scale is 1.40625, the horizontal offset is 960 - 720 =
    // 240 and the vertical one is 0.
    mScale = std::min(w / CLIP_WIDTH, h / CLIP_HEIGHT);
    mOffsetX = w / 2 - CLIP_WIDTH * mScale / 2;
    mOffsetY = h / 2 - CLIP_HEIGHT * mScale / 2;
    const double s = mScale;

    // The picture covers the full area and not just the clip, so the margins beside the clip get
    // the backdrop colour too. The colour constant has no alpha, hence the added opaque bits.
    Ref<Bitmap> picture =
        New<Bitmap>(static_cast<int32_t>(w), static_cast<int32_t>(h), false, 0xFF000000u | BACKGROUND_COLOR);
    {
        BitmapCanvas canvas(*picture);
        const double bx = mOffsetX + STATE_BUBBLE_X * s;
        const double by = mOffsetY + STATE_BUBBLE_Y * s;
        // The dark shape lies 8 units lower and is painted first, so only its lower edge shows, as
        // a shadow. The button below is built the same way.
        canvas.fillRoundedRect(bx, by + 8 * s, STATE_BUBBLE_WIDTH * s, STATE_BUBBLE_HEIGHT * s, 40 * s, 0xFF1F0E7Au);
        canvas.fillRoundedRect(bx, by, STATE_BUBBLE_WIDTH * s, STATE_BUBBLE_HEIGHT * s, 40 * s, 0xFFFFFFFFu);
        // Centred 10 units under the bubble's edge with a radius of 18, the circle overlaps the
        // bubble and sticks out 28 units as its tail.
        canvas.fillCircle(bx + STATE_BUBBLE_WIDTH * s / 2, by + STATE_BUBBLE_HEIGHT * s + 10 * s, 18 * s, 0xFFFFFFFFu);
        // 437 centres the robot's 150-unit body: (1024 - 150) / 2.
        DrawStateRobot(canvas, s, mOffsetX + 437 * s, mOffsetY + 340 * s, updateLook);
        const double ux = mOffsetX + STATE_BUTTON_X * s;
        const double uy = mOffsetY + STATE_BUTTON_Y * s;
        canvas.fillRoundedRect(ux, uy + 8 * s, STATE_BUTTON_WIDTH * s, STATE_BUTTON_HEIGHT * s, 28 * s, 0xFF2E8F1Cu);
        canvas.fillRoundedRect(ux, uy, STATE_BUTTON_WIDTH * s, STATE_BUTTON_HEIGHT * s, 28 * s, 0xFF6BD84Au);
    }
    mBackground = New<OverlayPicture>(picture);
    mBackground->setSize(w, h);

    // Takes clip units and applies the scale to the font size, position and box alike, so that the
    // texts stay on the painted shapes. A size of 44 at scale 1.40625 becomes 61.875.
    auto makeText = [&](double size, uint32_t color, double x, double y, double boxWidth, double boxHeight) {
        TextFormat format;
        format.font = STATE_FONT;
        format.size = size * s;
        format.color = color;
        format.align = TextAlign::Center;
        Ref<OverlayText> text = New<OverlayText>();
        text->setFormat(format);
        text->setWordWrap(true);
        text->setPosition(mOffsetX + x * s, mOffsetY + y * s);
        text->setSize(boxWidth * s, boxHeight * s);
        return text;
    };
    // The box is inset by 20 units at each side and ends at 120 + 40 + 100 = 260, which is 10
    // above the bubble's lower edge.
    mTitle = makeText(STATE_TITLE_SIZE, 0x2A1A8C, STATE_BUBBLE_X + 20, STATE_BUBBLE_Y + 40, STATE_BUBBLE_WIDTH - 40,
                      STATE_BUBBLE_HEIGHT - 50);
    mMessage = makeText(STATE_MESSAGE_SIZE, 0xFFFFFF, STATE_MESSAGE_X, STATE_MESSAGE_Y, STATE_MESSAGE_WIDTH,
                        STATE_MESSAGE_HEIGHT);
    // Moving the top down by 18 and shortening the box by 18 keeps its end on the button's lower
    // edge.
    mButtonLabel = makeText(STATE_LABEL_SIZE, 0xFFFFFF, STATE_BUTTON_X, STATE_BUTTON_Y + 18, STATE_BUTTON_WIDTH,
                            STATE_BUTTON_HEIGHT - 18);
    mButtonLabel->setMouseEnabled(false);
    mTitle->setName("bubble_text");
    mMessage->setName("bottom_text");
    mButtonLabel->setName("update_button_text");
    // Both looks start with the update message; a screen with another text calls showMessage after
    // the layout.
    showMessage(GameSystemStatusMessage::GetUpdateGameMessage());
    if (ApplicationStateHandler::javascript) {
        ApplicationStateHandler::javascript->call("showBottomBar");
    }
}

void BaseGameStateScreen::showMessage(const Ref<GameSystemStatusMessage>& message) {
    // The three texts are created together in layout, so testing the title covers them all; before
    // the layout a message is dropped.
    if (!message || !mTitle) {
        return;
    }
    mTitle->setText(message->pTitle);
    mMessage->setText(message->pMessage);
    mButtonLabel->setText(message->pLabel);
}

void BaseGameStateScreen::show() {
    const Ref<Overlay>& overlay = Overlay::GetInstance();
    for (const Ref<OverlayItem>& item : {Ref<OverlayItem>(mBackground), Ref<OverlayItem>(mTitle),
                                         Ref<OverlayItem>(mMessage), Ref<OverlayItem>(mButtonLabel)}) {
        if (item) {
            overlay->add(item);
        }
    }
    // A repeated call adds the items again but must not add a second mouse listener, or one press
    // would run the action twice.
    if (!mShown) {
        StageController::getInstance()->mouseDown()->add(Bind(this, &BaseGameStateScreen::onMouseDown));
    }
    mShown = true;
}

// With scale 1.40625 and offsets 240 and 0, the button starts at x 749.0625, y 843.75 and measures
// 421.875 x 118.125.
OverlayRect BaseGameStateScreen::buttonBounds() const {
    return {mOffsetX + STATE_BUTTON_X * mScale, mOffsetY + STATE_BUTTON_Y * mScale, STATE_BUTTON_WIDTH * mScale,
            STATE_BUTTON_HEIGHT * mScale};
}

void BaseGameStateScreen::press(double stageX, double stageY) {
    const OverlayRect button = buttonBounds();
    // The left and top edges belong to the button, the right and bottom ones do not. Nothing
    // happens while the screen is hidden.
    if (mShown && stageX >= button.x && stageX < button.x + button.width && stageY >= button.y &&
        stageY < button.y + button.height) {
        // The action may hide the screen and drop its last other reference; this one keeps it
        // alive until the action returns.
        Ref<BaseGameStateScreen> self(this);
        onButtonPressed();
    }
}

void BaseGameStateScreen::onMouseDown(const StageEvent& event) {
    press(event.stageX, event.stageY);
}

void BaseGameStateScreen::hide() {
    const Ref<Overlay>& overlay = Overlay::GetInstance();
    for (const Ref<OverlayItem>& item : {Ref<OverlayItem>(mBackground), Ref<OverlayItem>(mTitle),
                                         Ref<OverlayItem>(mMessage), Ref<OverlayItem>(mButtonLabel)}) {
        if (item) {
            overlay->remove(item);
        }
    }
    if (mShown) {
        // Removal relies on a new Bind of the same object and method matching the one that show
        // added.
        StageController::getInstance()->mouseDown()->remove(Bind(this, &BaseGameStateScreen::onMouseDown));
    }
    mShown = false;
    const bool inLogin = SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_LOGIN;
    // The bar that layout asked for stays when no scene exists yet or the login scene is current.
    if (BaseScene::current() && !inLogin && ApplicationStateHandler::javascript) {
        ApplicationStateHandler::javascript->call("hideBottomBar");
    }
}

}  // namespace tl
