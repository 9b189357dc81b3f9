/*
 * Plays the entry of a celebration on components found in a popup's layout. The constructor looks
 * the components up and prepares them, Start builds one timeline from the rays and the main
 * content, and onEntered starts the confetti when that timeline completes. Update turns the rays'
 * container and has to be called each frame by the owner. mTimeline is set only while the entry
 * runs, which is what running() reports.
 */
#include "client/game/components/ui/popups/VipPopupBaseEffect.h"

#include <cmath>
#include <utility>

#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/particles/Particle.h"

namespace tl {

namespace {

/// Moves an object's pivot to its middle without moving it on the screen, so that it grows and turns in place.
void PivotAtMiddle(DisplayObject& object) {
    const double halfWidth = (object.forceWidth() > 0 ? object.forceWidth() : object.width()) / 2;
    const double halfHeight = (object.forceHeight() > 0 ? object.forceHeight() : object.height()) / 2;
    // A scale of zero would make the divisions below meaningless, so such an object keeps its
    // pivot and place.
    if (object.scaleX() == 0 || object.scaleY() == 0) {
        return;
    }
    object.setPivotX(halfWidth / object.scaleX());
    object.setPivotY(halfHeight / object.scaleY());
    object.setX(object.x() + halfWidth);
    object.setY(object.y() + halfHeight);
}

}  // namespace

VipPopupBaseEffect::VipPopupBaseEffect(const Ref<PlovetteJSONSprite>& layout, bool sounds) : mSounds(sounds) {
    if (!layout) {
        return;
    }
    mBeams = layout->GetComponentByName<DisplayObjectContainer>(BEAMS);
    if (mBeams) {
        // Done here, while the rays still have the layout's scale: Start sets them to 0, and
        // PivotAtMiddle would then leave them alone.
        for (const Ref<DisplayObject>& ray : mBeams->pChildren) {
            PivotAtMiddle(*ray);
        }
    }
    mMain = layout->GetComponentByName<DisplayObject>(MAIN);
    mConfetti = layout->GetComponentByName<DynamicParticleSystem>(CONFETTI);
    if (mConfetti) {
        mConfetti->setCustomParticleFunction(&VipPopupBaseEffect::SwayConfetti);
    }
}

void VipPopupBaseEffect::SwayConfetti(std::vector<Particle*>& particles, int32_t count) {
    for (int32_t index = 0; index < count; ++index) {
        Particle& particle = *particles[static_cast<size_t>(index)];
        // Each call adds between -1 and 1 to x: a new particle, at time 0, moves by 1, and one at
        // time pi by -1.
        particle.x += std::cos(particle.currentTime);
    }
}

void VipPopupBaseEffect::Start(const Callback<void()>& done) {
    // No container, as after Dispose, means no entry, and `done` is not called.
    if (!mBeams) {
        return;
    }
    // A second Start drops the running entry, so two timelines never scale the same objects.
    if (mTimeline) {
        mTimeline->Dispose();
    }
    mDone = done;
    if (mMain) {
        mMain->setScale(0);
    }
    if (mSounds) {
        Soma::GetInstance()->PlaySound(SoundConfig::CELEBRATION_JINGLE());
        Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_LAP_FINISHED());
    }
    if (mConfetti) {
        mConfetti->Stop(true);
    }
    std::vector<Ref<ITweenable>> parts;
    for (int32_t index = 0; index < mBeams->pNumChildren; ++index) {
        const Ref<DisplayObject>& ray = mBeams->pChildren[static_cast<size_t>(index)];
        ray->setScale(0);
        // The delay grows with the index: ray 0 waits 0 ms and ray 3 waits 150 ms before its 500
        // ms of growing.
        parts.push_back(
            TweenScale::Create()->Tween(Ref<Object>(ray), 0, 1, RAY_GROW_MS, nullptr, index * RAY_STAGGER_MS));
    }
    Ref<TweenTimeline> main = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // The steps of this chain follow one another: 500 ms of waiting and 250 ms of growing put
    // `done` at 750 ms, or at 500 ms in a layout without main content.
    main->Append(TweenDelay::Create()->Wait(MAIN_WAIT_MS));
    if (mMain) {
        main->Append(TweenScale::Create()->Tween(Ref<Object>(mMain), 0, 1, MAIN_GROW_MS));
    }
    Ref<VipPopupBaseEffect> self(this);
    main->Append(TweenCallback::Create()->Call([self](const Value&) {
        // mDone is emptied before the call, so it runs once and may itself call Start or Dispose.
        if (Callback<void()> done = std::exchange(self->mDone, nullptr)) {
            done();
        }
    }));
    parts.push_back(main);
    mTimeline = TweenTimeline::Create()->SetPrepare(false)->Append(parts);
    mTimeline->OnComplete([self](const Value&) { self->onEntered(); });
    mTimeline->Start();
}

void VipPopupBaseEffect::onEntered() {
    mTimeline = nullptr;
    if (mConfetti) {
        mConfetti->Start();
    }
}

void VipPopupBaseEffect::Update(double /*time*/, double deltaTime) {
    if (mBeams) {
        mBeams->setRotation(mBeams->rotation() + BEAMS_SPEED * deltaTime);
    }
}

void VipPopupBaseEffect::Dispose() {
    // The member is cleared first, so running() is already false while the timeline is being
    // disposed.
    if (Ref<TweenTimeline> timeline = std::exchange(mTimeline, nullptr)) {
        timeline->Dispose();
    }
    mDone = nullptr;
    mBeams = nullptr;
    mMain = nullptr;
    mConfetti = nullptr;
}

}  // namespace tl
