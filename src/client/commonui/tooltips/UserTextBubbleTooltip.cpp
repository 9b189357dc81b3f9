/*
 * Shows one chat message and animates it purely from the time elapsed since its start. SetData
 * stores the message and resets the look, and OnUpdate then derives scale and alpha from the clock
 * on each update. Separately, the text field reports its laid-out height through onSizeChange, and
 * fitText sizes the body around it and tells the owner when the full height changed. SetData may
 * come before the layout's parts exist, so each part is checked for null.
 */
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"

#include <cmath>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/utils/Utils.h"
#include "client/utils/tween/PropertyTweens.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Body and arrow pictures are paired so that they change colour together.
struct BubbleLook {
    const char* body;
    const char* arrow;
};

constexpr BubbleLook VIP_BUBBLE = {"speech_bubble_yellow", "speech_bubble_yellow_arrow"};
constexpr BubbleLook NPC_BUBBLE = {"speech_bubble_green", "speech_bubble_green_arrow"};
constexpr BubbleLook PLAYER_BUBBLE = {"speech_bubble_blue", "speech_bubble_blue_arrow"};

}  // namespace

void UserTextBubbleTooltip::OnComponentsCreated() {
    mBody = GetComponentByName<DynamicScale9Image>("color_background");
    mMessage = GetComponentByName<TextField>("message_text");
    mContent = GetComponentByName<DisplayObject>("content");
    mArrow = GetComponentByName<DynamicImage>("arrow");
    if (mMessage) {
        // Set before the text, so that the size report for this first text reaches fitText.
        mMessage->listener = Ref<ITextFieldListener>(this);
        mMessage->setHtmlText(mText.empty() ? std::string(MESSAGE_NOT_SET) : mText);
    }
}

void UserTextBubbleTooltip::SetData(bool vip, bool npc, double time, const std::string& text, bool isSystemMessage) {
    // The owner's bubbles load their layout ahead; one whose layout is still on its way keeps the message and
    // shows it when its parts are made.
    mText = text;
    mStartTime = time;
    // VIP wins when both flags are set.
    const BubbleLook& look = vip ? VIP_BUBBLE : npc ? NPC_BUBBLE : PLAYER_BUBBLE;
    if (mBody) {
        mBody->Load(look.body);
    }
    if (mArrow) {
        mArrow->Load(look.arrow);
        mArrow->setVisible(true);
    }
    if (mContent) {
        mContent->setScale(1);
        mContent->setAlpha(1);
    }
    if (mMessage) {
        mMessage->setItalic(isSystemMessage);
        mMessage->setHtmlText(text);
    }
    // A timed bubble stays transparent until OnUpdate first runs, or it could flash at full size
    // before popping up. Its arrow waits for setIsLast. An untimed one keeps the full look set
    // above.
    if (mStartTime != UNTIMED) {
        if (mContent) {
            mContent->setAlpha(0);
        }
        if (mArrow) {
            mArrow->setVisible(false);
        }
    }
}

void UserTextBubbleTooltip::onSizeChange(TextField& /*textField*/, double /*newWidth*/, double newHeight) {
    fitText(newHeight);
}

// The arrow stays put and the body grows upwards from it. At scale 1, with the arrow at y 100 and
// text 40.6 high, the body is 70 high at y 32, so it ends at 102, overlapping the arrow by 2, and
// the text sits at y 42.
void UserTextBubbleTooltip::fitText(double textHeight) {
    if (!mBody || !mArrow || !mMessage) {
        return;
    }
    const double scale = ApplicationStateHandler::ScreenMinScale();
    const double bodyHeight = std::floor(textHeight + BODY_MARGIN * scale);
    mBody->setHeight(bodyHeight);
    mBody->setY(mArrow->y() - bodyHeight + ARROW_OVERLAP * scale);
    mMessage->setY(mBody->y() + TEXT_TOP * scale);
    // The new height is stored before the callback, so an owner reading MaxHeight there gets the
    // current value. An unchanged height is not reported.
    const double previous = std::exchange(mMaxHeight, fullSizeHeight());
    if (mMaxHeight != previous && pHeightChanged) {
        pHeightChanged();
    }
}

// A text may be laid out while the bubble still pops up: the owner stacks the other bubbles by this one's height at
// full size, not by its small size of the moment, or they would cover it once it has grown.
double UserTextBubbleTooltip::fullSizeHeight() {
    if (!mContent) {
        return height();
    }
    // Content is scaled evenly here, so scaleX stands for both axes.
    const double growth = mContent->scaleX();
    mContent->setScale(1);
    const double whole = height();
    mContent->setScale(growth);
    return whole;
}

void UserTextBubbleTooltip::setIsLast(bool value) {
    if (mArrow) {
        mArrow->setVisible(value);
    }
}

// Starts from the present y, so a move that interrupts another goes on from where the bubble is;
// stopping the old one keeps two tweens from fighting over y.
void UserTextBubbleTooltip::MoveTo(double y) {
    stopMove();
    mMove = TweenY::Create();
    mMove->Tween(Ref<Object>(this), this->y(), y, MOVE_MS);
    mMove->Start();
}

void UserTextBubbleTooltip::stopMove() {
    if (Ref<TweenY> move = std::exchange(mMove, nullptr)) {
        move->Dispose();
    }
}

bool UserTextBubbleTooltip::isFinished(double time) const {
    return (time - mStartTime) / DURATION_MS >= 1;
}

void UserTextBubbleTooltip::OnUpdate(double time, double /*deltaTime*/) {
    if (mStartTime == UNTIMED || !mContent) {
        return;
    }
    // The pop-up takes the first 320 ms and the fade starts after 3640 ms, leaving 360 ms. At 160
    // ms the step's input is 0.5, and at 3820 ms it is 0.5 again on the way out. Each branch sets
    // both scale and alpha, so a long frame that skips a phase leaves nothing half done.
    const double progress = (time - mStartTime) / DURATION_MS;
    if (progress < POP_UP_END) {
        mContent->setScale(Utils::SmootherStep(0, 1, progress / POP_UP_END));
        mContent->setAlpha(1);
    } else if (progress <= FADE_OUT_START) {
        mContent->setScale(1);
        mContent->setAlpha(1);
    } else {
        mContent->setScale(1);
        mContent->setAlpha(Utils::SmootherStep(0, 1, (1 - progress) / (1 - FADE_OUT_START)));
    }
}

void UserTextBubbleTooltip::OnDispose() {
    stopMove();
    if (mMessage) {
        // The text field refers back to this bubble; clearing that keeps later size reports from
        // reaching it.
        mMessage->listener = nullptr;
    }
    DynamicSprite::OnDispose();
}

}  // namespace tl
