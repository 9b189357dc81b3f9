/*
 * Floats a text up from its start, enlarging it briefly and fading it, then takes it off its
 * container and hands it back to its pool. Show starts the clock, OnUpdate turns the elapsed time
 * into rise, alpha and scale, and finish ends the float. The virtual place does the moving: the
 * base moves only the text inside the sprite, while the enemy version also moves the whole sprite
 * to the robot's head on screen.
 */
#include "client/commonui/ui/battle/BattleDamageNotification.h"

#include <algorithm>
#include <utility>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {
constexpr double ENEMY_NUMBER_LIFT = 1.1;
}  // namespace

BattleDamageNotification::BattleDamageNotification(Value textLayout, int32_t kind)
    : mTextLayout(std::move(textLayout)), mKind(kind) {}

void BattleDamageNotification::OnConstructed() {
    PlovetteJSONSprite::OnConstructed();
    Generate(Value::MakeMap({{"children", Value::MakeList({mTextLayout})}}));
    // The layout was wrapped as an only child and is found again by its own name; its place
    // becomes the origin of the float.
    mText = GetComponentByName<TextField>(mTextLayout.get("name").asText());
    if (mText) {
        mStartX = mText->x();
        mStartY = mText->y();
    }
    touchable = false;
    setVisible(false);
}

void BattleDamageNotification::initialize() {
    mElapsed = 0;
    mShowing = false;
    mOnFinished = nullptr;
}

void BattleDamageNotification::Show(const std::string& text, const Finished& onFinished) {
    mOnFinished = onFinished;
    mElapsed = 0;
    mShowing = true;
    if (mText) {
        mText->setText(text);
    }
    setAlpha(1);
    // Made visible before place, because the enemy version of place hides a number whose screen
    // point has a negative z.
    setVisible(true);
    place(0, 0);
}

void BattleDamageNotification::OnUpdate(double /*time*/, double deltaTime) {
    if (!mShowing) {
        return;
    }
    mElapsed += deltaTime;
    const double progress = std::min(1.0, mElapsed / LIFE_MS);
    // Rises fast at first and slows, fading over the last part of its life.
    const double eased = 1 - (1 - progress) * (1 - progress);
    // At 600 ms progress is 0.5 and eased is 0.75, so the text is 67.5 of 90 units up.
    place(RISE * eased, progress);
    const double fadeStart = 1 - FADE_SHARE;
    // Full until 720 ms; at 960 ms progress is 0.8 and alpha is 0.2 / 0.4 = 0.5.
    setAlpha(progress < fadeStart ? 1 : std::max(0.0, (1 - progress) / FADE_SHARE));
    if (mText) {
        // Shrinks from 1.35 to 1 within 120 ms; at 60 ms the scale is 1.175.
        const double pop = std::min(1.0, mElapsed / POP_MS);
        mText->setScale(1 + (POP_SCALE - 1) * (1 - pop));
    }
    if (progress >= 1) {
        finish();
    }
}

void BattleDamageNotification::place(double rise, double /*progress*/) {
    if (mText) {
        // Scaled about the text's centre, which rises from the layout's place.
        const double scale = mText->scaleX();
        // Dividing by the scale gives the unscaled width: 135 at 1.35 is 100, so the text shifts
        // by 100 * -0.35 / 2 = -17.5 to stay centred.
        mText->setX(mStartX + mText->width() / scale * (1 - scale) / 2);
        mText->setY(mStartY - rise);
    }
}

void BattleDamageNotification::finish() {
    // Held until the return, since leaving the container may drop the last other reference.
    Ref<BattleDamageNotification> self(this);
    mShowing = false;
    setVisible(false);
    removeFromParent();
    if (Finished callback = std::exchange(mOnFinished, nullptr)) {
        callback(self);
    }
    // The pool is read after the callback, so a number disposed of there has none to go back to.
    if (Pool* pool = std::exchange(pPool, nullptr)) {
        pool->release(self);
    }
}

void BattleDamageNotification::OnDispose() {
    mOnFinished = nullptr;
    pPool = nullptr;
    mShowing = false;
    mText = nullptr;
    PlovetteJSONSprite::OnDispose();
}

void BattleEnemyDamageNotification::SetEnemy(const Ref<RobotAvatar>& robot) {
    mEnemy = robot;
    place(0, 0);
}

void BattleEnemyDamageNotification::place(double rise, double progress) {
    BattleDamageNotification::place(rise, progress);
    Ref<RobotAvatar> enemy = mEnemy.lock();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Without a live robot, camera or screen the sprite keeps its last place, while the text goes
    // on rising inside it.
    if (!enemy || enemy->disposed() || !camera || !screen) {
        return;
    }
    // Over the robot's head, wherever the robot goes while the number floats.
    Vec3 head = enemy->position();
    head.y += enemy->GetHighestYBasedOnData() * ENEMY_NUMBER_LIFT;
    Vec3 onScreen;
    Utils::GetScreenCoords(
        head, camera,
        GpuRect{0, 0, static_cast<int32_t>(screen->stageWidth), static_cast<int32_t>(screen->stageHeight)}, onScreen);
    if (onScreen.z < 0) {
        setVisible(false);
        return;
    }
    const Ref<TextField>& text = textField();
    const double width = text ? text->width() : 0;
    // The text sits at mStartX inside the sprite, so that is taken off: screen x 500, width 100
    // and mStartX 20 give 430, and the text spans 450 to 550.
    setX(onScreen.x - width / 2 - mStartX);
    setY(onScreen.y - mStartY);
}

void BattleEnemyDamageNotification::release() {
    mEnemy = nullptr;
}

void BattleEnemyDamageNotification::OnDispose() {
    mEnemy = nullptr;
    BattleDamageNotification::OnDispose();
}

}  // namespace tl
