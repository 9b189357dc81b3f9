#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "client/app/INextFrameListener.h"

namespace tl {

class DisplayObject;
class SoundConfig;
class TextField;
class TweenTimeline;

/// One message of the centre banner: a title line and a message line (markup already localised), how long it
/// stays, its fades and the sound at its start.
class EnqueuedMessage final : public virtual Object {
public:
    static constexpr double DEFAULT_TIME = 750;
    static constexpr double DEFAULT_FADE = 500;

    std::optional<std::string> pTitle;
    std::optional<std::string> pMessage;
    double pTime = DEFAULT_TIME;
    double pTweenTimeIn = DEFAULT_FADE;
    double pTweenTimeOut = DEFAULT_FADE;
    Ref<SoundConfig> pSoundConfig;
};

/// The centre banner of the play scenes: one message at a time, faded in, held and faded out, in the order in
/// which they were queued; the next comes up one frame after the previous has gone.
class BattleMessagesDisplayer final : public INextFrameListener {
public:
    BattleMessagesDisplayer(const Ref<TextField>& title, const Ref<TextField>& message,
                            const Ref<DisplayObject>& container);

    /// Whether no message waits; the one on screen does not count.
    bool IsEmpty() const { return mQueue.empty(); }
    void Enqueue(const Ref<EnqueuedMessage>& message);
    void onNextFrame() override;
    void Update(double /*time*/, double /*delta*/) {}
    /// Drops every waiting message and ends the one on screen at once, leaving the banner transparent.
    void ResetQueue();
    void Dispose();

    bool showing() const { return static_cast<bool>(mAnimation); }

private:
    void requestNextFrame();
    void cancelNextFrame();
    void onMessageEnded();

    Ref<TextField> mTitle;
    Ref<TextField> mMessage;
    Ref<DisplayObject> mContainer;
    std::deque<Ref<EnqueuedMessage>> mQueue;
    Ref<TweenTimeline> mAnimation;
    bool mNextFramePending = false;
};

}  // namespace tl
