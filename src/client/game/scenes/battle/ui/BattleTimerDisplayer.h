#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"

namespace tl {

class TextField;

/// The round's clock on the HUD: minutes and seconds of the time left, as "m:ss". It shows what it was last given
/// and counts nothing itself; a time that has passed zero reads "0:00".
class BattleTimerDisplayer final : public virtual Object {
public:
    explicit BattleTimerDisplayer(const Ref<TextField>& text);

    /// The clock's text for a time left in ms: whole seconds rounded up, so that it turns to 0:00 only at the end.
    static std::string Format(double remainingMilliseconds);
    static int64_t WholeSeconds(double remainingMilliseconds);

    void setRemainingMilliseconds(double value);
    double remainingMilliseconds() const { return mRemaining; }
    void Update(double time, double deltaTime);
    void Dispose();

private:
    Ref<TextField> mText;
    double mRemaining = 0;
    int64_t mShownSeconds = -1;
};

}  // namespace tl
