#pragma once

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

class Stage;
class TextEntry;

/// What the focus owner asks of the window: the input method shows its candidates near the field that holds the
/// focus. Where typing needs an on-screen keyboard, text flows only while a field holds the focus; elsewhere it
/// flows all the time, so that keys typed just before a field takes the focus can still reach it.
class ITextInputHost : public virtual Object {
public:
    virtual void startTextInput(const GpuRect& area) = 0;
    virtual void stopTextInput() = 0;
};

/// The one owner of the keyboard focus among entry fields. It listens to the stage and hands the focused field
/// its keys, typed and composed text, and the pointer; a press on another shown field moves the focus there, a
/// press anywhere else takes it away. It never stops an event: every other listener of the stage (the 3D engine's
/// key state among them) still sees Enter and every other key.
///
/// A field often takes the focus a frame or two after what asked for it: the tap on a field that shows only its
/// 2D copy, the Enter that opens the chat. What the player types from that press or that Enter on, while no field
/// holds the focus, is kept for a few frames and handed to the field that takes the focus then, so that a player
/// who types at once loses nothing. Keys typed without such a start are the game's alone.
class TextEntryFocus final {
public:
    /// Starts listening to the stage; a stage attached before is let go. The host may be null (in tests).
    static void Attach(const Ref<Stage>& stage, const Ref<ITextInputHost>& host);
    static void Detach();

    /// The field that holds the focus, or null.
    static Ref<TextEntry> Focused();

    /// Called by the fields themselves.
    static void Give(const Ref<TextEntry>& entry);
    static void Release(const TextEntry& entry);
    static void Register(const Ref<TextEntry>& entry);
    static void Unregister(const TextEntry& entry);
    /// The focused field moved: the input method follows it.
    static void FollowViewport(const TextEntry& entry);
};

}  // namespace tl
