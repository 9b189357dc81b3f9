#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Value.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"

namespace tl {

class RobotAvatar;
class TextField;

/// A number that floats up over the play view and fades: health gained or damage taken, in its text field's colour.
/// At its end it leaves its container and goes back to its pool.
class BattleDamageNotification : public PlovetteJSONSprite, public IPoolable {
public:
    using Finished = Callback<void(const Ref<BattleDamageNotification>&)>;
    using Pool = GenericPool<BattleDamageNotification>;

    static constexpr double LIFE_MS = 1200;
    static constexpr double RISE = 90;
    static constexpr double POP_MS = 120;
    static constexpr double POP_SCALE = 1.35;
    static constexpr double FADE_SHARE = 0.4;

    /// Built from a text field's layout object; `kind` is 0 for health and 1 for damage.
    BattleDamageNotification(Value textLayout, int32_t kind);
    void OnConstructed() override;

    void Show(const std::string& text, const Finished& onFinished);

    void initialize() override;
    void release() override {}
    std::string_view getClass() const override { return "BattleDamageNotification"; }

    /// The pool it came from, set by whoever takes it; not owned.
    Pool* pPool = nullptr;
    int32_t kind() const { return mKind; }
    const Ref<TextField>& textField() const { return mText; }
    bool isShowing() const { return mShowing; }

protected:
    /// The float of one frame; the layout's `Update` runs it.
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;
    /// Where the number starts, in its container; the plain numbers keep the layout's place.
    virtual void place(double rise, double progress);
    double mElapsed = 0;
    /// The text field's place in the layout object.
    double mStartX = 0;
    double mStartY = 0;

private:
    void finish();

    Value mTextLayout;
    int32_t mKind;
    Ref<TextField> mText;
    Finished mOnFinished;
    bool mShowing = false;
};

/// The damage the own robot deals, over the robot it hit, following that robot on screen while it floats.
class BattleEnemyDamageNotification final : public BattleDamageNotification {
public:
    using BattleDamageNotification::BattleDamageNotification;

    void SetEnemy(const Ref<RobotAvatar>& robot);
    void release() override;

protected:
    void place(double rise, double progress) override;
    void OnDispose() override;

private:
    Weak<RobotAvatar> mEnemy;
};

}  // namespace tl
