#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DisplayObjectContainer;
class DynamicParticleSystem;
class PlovetteJSONSprite;
class TweenTimeline;
struct Particle;

/// The celebration behind a popup that gives something: its rays pop out one after another and keep turning, the
/// main content grows in, a jingle plays, and confetti sways down once all of that has arrived. It works on three
/// components of the popup's layout: "beams_container" (required; its children are the rays), "main_container"
/// and "confeti_particle" (both optional).
class VipPopupBaseEffect final : public virtual Object {
public:
    static constexpr const char* BEAMS = "beams_container";
    static constexpr const char* MAIN = "main_container";
    static constexpr const char* CONFETTI = "confeti_particle";
    /// Radians the rays turn a millisecond, clockwise on the screen.
    static constexpr double BEAMS_SPEED = 0.0001;
    static constexpr double RAY_GROW_MS = 500;
    static constexpr double RAY_STAGGER_MS = 50;
    static constexpr double MAIN_WAIT_MS = 500;
    static constexpr double MAIN_GROW_MS = 250;

    explicit VipPopupBaseEffect(const Ref<PlovetteJSONSprite>& layout, bool sounds = true);

    /// Runs the entry; `done` (may be empty) is called once the main content has grown in.
    void Start(const Callback<void()>& done = nullptr);
    void Update(double time, double deltaTime);
    void Dispose();

    bool running() const { return mTimeline != nullptr; }

private:
    /// Each falling piece sways sideways with its age.
    static void SwayConfetti(std::vector<Particle*>& particles, int32_t count);
    void onEntered();

    Ref<DisplayObjectContainer> mBeams;
    Ref<DisplayObject> mMain;
    Ref<DynamicParticleSystem> mConfetti;
    Ref<TweenTimeline> mTimeline;
    Callback<void()> mDone;
    bool mSounds;
};

}  // namespace tl
