#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"

#include <cmath>

#include <fmt/format.h>

#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr int64_t SECONDS_PER_MINUTE = 60;

}  // namespace

BattleTimerDisplayer::BattleTimerDisplayer(const Ref<TextField>& text) : mText(text) {}

int64_t BattleTimerDisplayer::WholeSeconds(double remainingMilliseconds) {
    // Not a number (no report yet) and a negative time (the server ends the round a moment late) both read 0:00.
    const double seconds = std::ceil(remainingMilliseconds / MS_PER_SECOND);
    return seconds > 0 ? static_cast<int64_t>(seconds) : 0;
}

std::string BattleTimerDisplayer::Format(double remainingMilliseconds) {
    const int64_t whole = WholeSeconds(remainingMilliseconds);
    return fmt::format("{}:{:02}", whole / SECONDS_PER_MINUTE, whole % SECONDS_PER_MINUTE);
}

void BattleTimerDisplayer::setRemainingMilliseconds(double value) {
    mRemaining = value;
}

void BattleTimerDisplayer::Update(double /*time*/, double /*deltaTime*/) {
    if (!mText) {
        return;
    }
    // The text is made and laid out again only when a second turns.
    const int64_t seconds = WholeSeconds(mRemaining);
    if (seconds != mShownSeconds) {
        mShownSeconds = seconds;
        mText->setText(Format(mRemaining));
    }
}

void BattleTimerDisplayer::Dispose() {
    mText = nullptr;
}

}  // namespace tl
