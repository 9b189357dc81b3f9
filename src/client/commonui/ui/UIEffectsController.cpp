/*
 * Runs a countdown that starts shine or shake effects on registered objects and then waits for one
 * of them to end. Update counts and calls fireCycle, awaitEnd listens to the done signal of the
 * awaited effect, and onEffectDone starts the next wait. No time is counted while mCurrent is set.
 * In random mode an effect moves from mRegistered to mCurrent, then to mPrevious, and back into
 * the list at a later cycle.
 */
#include "client/commonui/ui/UIEffectsController.h"

#include <algorithm>
#include <utility>

#include "base/CustomSignal.h"
#include "base/Random.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/ui/DisplayObjectEffects.h"

namespace tl {

UIEffectsController::UIEffectsController(int32_t times, int32_t type, bool random)
    : mTimes(times), mType(type), mRandom(random) {}

Ref<DisplayObjectEffects> UIEffectsController::EffectsOf(const Ref<Object>& entity) {
    if (Ref<DynamicButton> button = As<DynamicButton>(entity)) {
        return button->pEffects;
    }
    if (Ref<DynamicScale9Button> button = As<DynamicScale9Button>(entity)) {
        return button->pEffects;
    }
    if (Ref<ItemRenderer> cell = As<ItemRenderer>(entity)) {
        return cell->pEffects;
    }
    return As<DisplayObjectEffects>(entity);
}

void UIEffectsController::Register(const Ref<Object>& entity) {
    Ref<DisplayObjectEffects> effects = EffectsOf(entity);
    if (!effects || std::ranges::find(mRegistered, effects) != mRegistered.end()) {
        return;
    }
    mRegistered.push_back(effects);
}

void UIEffectsController::Unregister(const Ref<Object>& entity) {
    Ref<DisplayObjectEffects> effects = EffectsOf(entity);
    if (!effects) {
        return;
    }
    if (mType == TYPE_SHINE) {
        effects->StopShine();
    } else {
        effects->StopShake();
    }
    std::erase(mRegistered, effects);
    if (mPrevious == effects) {
        mPrevious = nullptr;
    }
    // Its effect was stopped without a signal, so the controller would wait for it for ever: count again.
    if (mCurrent == effects) {
        // The interrupted effect is not taken off mTimes.
        stopAwaiting();
        mCountdown = CYCLE_WAIT_MS;
    }
}

void UIEffectsController::Start() {
    // Does nothing while a wait is running, so repeated calls do not push the next cycle back.
    if (mTimes != 0 && mCountdown == STOPPED) {
        mCountdown = CYCLE_WAIT_MS;
    }
}

void UIEffectsController::Force() {
    mCountdown = 0;
}

void UIEffectsController::Stop() {
    mCountdown = STOPPED;
}

void UIEffectsController::Update(double /*time*/, double deltaTime) {
    if (mCurrent || mCountdown == STOPPED) {
        return;
    }
    mCountdown -= deltaTime;
    if (mCountdown <= 0) {
        // Refilled before the cycle fires, so a remainder of exactly -1 is not left behind to be
        // read as STOPPED, and an empty list simply waits again.
        mCountdown = CYCLE_WAIT_MS;
        fireCycle();
    }
}

void UIEffectsController::fireCycle() {
    Ref<UIEffectsController> keepAlive(this);
    if (!mRandom) {
        if (mRegistered.empty()) {
            return;
        }
        // A copy keeps the loop valid if the list changes while the effects start.
        const std::vector<Ref<DisplayObjectEffects>> playing = mRegistered;
        for (const Ref<DisplayObjectEffects>& effects : playing) {
            playOn(effects);
        }
        // Only the last effect is awaited; its end closes the cycle for all of them.
        awaitEnd(playing.back());
        return;
    }
    if (!mRegistered.empty()) {
        const int32_t index = RandomCustom::Integer(static_cast<int32_t>(mRegistered.size()));
        Ref<DisplayObjectEffects> picked = mRegistered[static_cast<size_t>(index)];
        mRegistered.erase(mRegistered.begin() + index);
        // Listening starts before playing, so an end signalled at once is not missed.
        awaitEnd(picked);
        playOn(picked);
    }
    // The one that played last may be picked again only from the next cycle on.
    if (Ref<DisplayObjectEffects> previous = std::exchange(mPrevious, nullptr)) {
        mRegistered.push_back(previous);
    }
}

void UIEffectsController::playOn(const Ref<DisplayObjectEffects>& effects) {
    if (mType == TYPE_SHINE) {
        effects->Shine();
    } else {
        effects->Shake();
    }
}

void UIEffectsController::awaitEnd(const Ref<DisplayObjectEffects>& effects) {
    mCurrent = effects;
    // A reference, so that a signal created here is stored on the effects themselves.
    Ref<CustomSignal<>>& done = mType == TYPE_SHINE ? effects->pShineDone : effects->pShakeDone;
    if (!done) {
        done = CustomSignal<>::getSignal();
    }
    done->add(Bind(this, &UIEffectsController::onEffectDone));
}

void UIEffectsController::stopAwaiting() {
    if (Ref<DisplayObjectEffects> current = std::exchange(mCurrent, nullptr)) {
        const Ref<CustomSignal<>>& done = mType == TYPE_SHINE ? current->pShineDone : current->pShakeDone;
        if (done) {
            done->remove(Bind(this, &UIEffectsController::onEffectDone));
        }
    }
}

void UIEffectsController::onEffectDone() {
    // Copied first, because stopAwaiting empties mCurrent.
    Ref<DisplayObjectEffects> finished = mCurrent;
    stopAwaiting();
    // In random mode the one that played went out of the list; elsewhere it stays registered.
    if (mRandom && finished && std::ranges::find(mRegistered, finished) == mRegistered.end()) {
        mPrevious = finished;
    }
    mCountdown = CYCLE_WAIT_MS;
    // A count of 2 goes to 1 and then to 0, which stops the controller; -1 is left alone and so
    // does not run out.
    if (mTimes > 0) {
        --mTimes;
        if (mTimes == 0) {
            mCountdown = STOPPED;
        }
    }
}

// Removes the listener but does not stop an effect under way.
void UIEffectsController::Dispose() {
    stopAwaiting();
    mRegistered.clear();
    mPrevious = nullptr;
}

}  // namespace tl
