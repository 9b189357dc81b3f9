#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "client/commonui/ui/battle/BattleDamageNotification.h"

namespace tl {

class RobotAvatar;
class Sprite;

/// The numbers that float up over a play view: health the own robot gains (green, "+"), damage it takes (red, "-")
/// and damage it deals to another robot (yellow, over that robot). Each number finishes on its own.
class FloatingTextNotificationDisplayer final : public virtual Object {
public:
    static constexpr int32_t KIND_HEALTH = 0;
    static constexpr int32_t KIND_DAMAGE = 1;

    explicit FloatingTextNotificationDisplayer(const Ref<Sprite>& container);

    void ShowHealth(int32_t value);
    void ShowDamage(int32_t value);
    void ShowEnemyDamage(int32_t value, const Ref<RobotAvatar>& enemy);
    /// Updates every number on screen, the newest first.
    void Update(double time, double deltaTime);
    void Dispose();

    int32_t activeCount() const { return static_cast<int32_t>(mActive.size()); }
    const std::vector<Ref<BattleDamageNotification>>& active() const { return mActive; }

    /// The text layout objects of the three kinds of number.
    static Value HealthTextLayout();
    static Value DamageTextLayout();
    static Value EnemyDamageTextLayout();

private:
    Ref<BattleDamageNotification> take(BattleDamageNotification::Pool& pool, const std::string& text);
    void onFinished(const Ref<BattleDamageNotification>& notification);

    Ref<Sprite> mContainer;
    std::unique_ptr<BattleDamageNotification::Pool> mHealthPool;
    std::unique_ptr<BattleDamageNotification::Pool> mDamagePool;
    std::unique_ptr<BattleDamageNotification::Pool> mEnemyPool;
    std::vector<Ref<BattleDamageNotification>> mActive;
};

}  // namespace tl
