/*
 * Shows floating numbers drawn from three pools, one for each look. The Show methods format the
 * text and call take, which starts a number, adds it to the container and lists it in mActive.
 * Update drives the listed numbers, and a number leaves the list when it reports its end to
 * onFinished.
 */
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"

#include <algorithm>
#include <string>

#include "client/game/components/avatar/RobotAvatar.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

constexpr double NUMBER_Y = 600;
constexpr double NUMBER_HEIGHT = 40;
constexpr double NUMBER_FONT_SIZE = 30;
constexpr double ENEMY_NUMBER_WIDTH = 150;

// Holds what the three layouts share; each caller adds its own width settings.
Value NumberLayout(const char* name, const char* color) {
    return Value::MakeMap({{"name", Value(name)},
                           {"type", Value("textfield")},
                           {"x", Value(0.0)},
                           {"y", Value(NUMBER_Y)},
                           {"color", Value(color)},
                           {"height", Value(NUMBER_HEIGHT)},
                           {"fontSize", Value(NUMBER_FONT_SIZE)}});
}

}  // namespace

Value FloatingTextNotificationDisplayer::HealthTextLayout() {
    Value layout = NumberLayout("health_text", "0x00ff00");
    layout.set("percentWidth", Value(1.0));
    return layout;
}

Value FloatingTextNotificationDisplayer::DamageTextLayout() {
    Value layout = NumberLayout("damage_text", "0xff0000");
    layout.set("percentWidth", Value(1.0));
    return layout;
}

Value FloatingTextNotificationDisplayer::EnemyDamageTextLayout() {
    // Shares the name damage_text with the own-damage layout and differs from it in colour and
    // width.
    Value layout = NumberLayout("damage_text", "0XFFFF00");
    layout.set("width", Value(ENEMY_NUMBER_WIDTH));
    layout.set("autoScale", Value(true));
    return layout;
}

FloatingTextNotificationDisplayer::FloatingTextNotificationDisplayer(const Ref<Sprite>& container)
    : mContainer(container), mHealthPool(std::make_unique<BattleDamageNotification::Pool>(
                                 [] { return New<BattleDamageNotification>(HealthTextLayout(), KIND_HEALTH); })),
      mDamagePool(std::make_unique<BattleDamageNotification::Pool>(
          [] { return New<BattleDamageNotification>(DamageTextLayout(), KIND_DAMAGE); })),
      mEnemyPool(std::make_unique<BattleDamageNotification::Pool>([]() -> Ref<BattleDamageNotification> {
          // The pool deals in the base type, hence the spelled-out return type of the factory;
          // ShowEnemyDamage casts back to the derived one.
          return New<BattleEnemyDamageNotification>(EnemyDamageTextLayout(), KIND_DAMAGE);
      })) {}

// The sign is prefixed as text, so the value is a magnitude: 25 shows "+25", and zero shows
// nothing.
void FloatingTextNotificationDisplayer::ShowHealth(int32_t value) {
    if (value != 0) {
        take(*mHealthPool, "+" + std::to_string(value));
    }
}

void FloatingTextNotificationDisplayer::ShowDamage(int32_t value) {
    if (value != 0) {
        take(*mDamagePool, "-" + std::to_string(value));
    }
}

void FloatingTextNotificationDisplayer::ShowEnemyDamage(int32_t value, const Ref<RobotAvatar>& enemy) {
    // Checked before take, so that a missing or disposed enemy uses up no pooled number.
    if (value == 0 || !enemy || enemy->disposed()) {
        return;
    }
    Ref<BattleDamageNotification> number = take(*mEnemyPool, std::to_string(value));
    // The enemy is attached only after take, when the number has already been started and added to
    // the container.
    if (Ref<BattleEnemyDamageNotification> overEnemy = As<BattleEnemyDamageNotification>(number)) {
        overEnemy->SetEnemy(enemy);
    }
}

Ref<BattleDamageNotification> FloatingTextNotificationDisplayer::take(BattleDamageNotification::Pool& pool,
                                                                      const std::string& text) {
    Ref<BattleDamageNotification> number = pool.instantiate();
    // Ties the number to the pool it came from, before Show starts it.
    number->pPool = &pool;
    number->Show(text, Bind(this, &FloatingTextNotificationDisplayer::onFinished));
    if (mContainer) {
        mContainer->addChild(number);
    }
    mActive.push_back(number);
    return number;
}

void FloatingTextNotificationDisplayer::onFinished(const Ref<BattleDamageNotification>& notification) {
    // May run from inside a number's own Update, while the loop in Update is still walking
    // mActive.
    std::erase(mActive, notification);
}

void FloatingTextNotificationDisplayer::Update(double time, double deltaTime) {
    // Keeps the displayer alive should a callback release the last outside reference during the
    // walk.
    Ref<FloatingTextNotificationDisplayer> self(this);
    // A number may finish and leave the list during the walk.
    for (size_t index = mActive.size(); index > 0; --index) {
        // Of three numbers, if updating the last removes two, the size drops to 1: index 2 then
        // fails this test and is skipped, and index 1 reaches the one left.
        if (index - 1 < mActive.size()) {
            // A copy, since onFinished may erase the list's own reference while the number is
            // still updating.
            Ref<BattleDamageNotification> number = mActive[index - 1];
            number->Update(time, deltaTime);
        }
    }
}

void FloatingTextNotificationDisplayer::Dispose() {
    for (std::unique_ptr<BattleDamageNotification::Pool>* pool : {&mHealthPool, &mDamagePool, &mEnemyPool}) {
        if (*pool) {
            (*pool)->dispose();
            pool->reset();
        }
    }
    // Moved out first, so that an onFinished call during the loop erases from mActive and not from
    // the vector being walked.
    std::vector<Ref<BattleDamageNotification>> active = std::move(mActive);
    for (const Ref<BattleDamageNotification>& number : active) {
        number->removeFromParent();
        number->Dispose();
    }
    mContainer = nullptr;
}

}  // namespace tl
