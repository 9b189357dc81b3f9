#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/app/state/Context3DHandler.h"

namespace tl {

class FilterTextInput;
class IRedifyableTextInputComponent;
class UserBehaviorResult;

/// The client's front of the moderation of one text that others will see: it refuses locally what must never
/// leave the client (the player's password, a password word, characters outside the allowed set, an empty
/// text), reuses the answer already received for the same text, and otherwise asks the platform's moderation,
/// locking the text input while it waits. The answer is delivered once the GPU context is ready.
class BaseTextModerationProcess : public IContext3DListener {
public:
    static constexpr size_t CACHE_SIZE = 10;

    /// `textfield` may be null; `context` names where the text is used and travels with the request.
    BaseTextModerationProcess(Ref<IRedifyableTextInputComponent> textfield, std::string text, std::string context);

    /// Runs the moderation; the callback hears one result.
    void Execute(const Callback<void(const Ref<UserBehaviorResult>&)>& callback);
    /// Forgets every cached answer: no answer survives a change of player.
    static void ClearCache();

    void OnContext3DReady() override;
    void OnConstructed() override;

protected:
    /// Fills the request record; the base puts in the player's name and the text.
    virtual void Configure();

    Ref<IRedifyableTextInputComponent> mTextfield;
    std::string mText;
    Ref<FilterTextInput> mInput;

private:
    static std::deque<Ref<UserBehaviorResult>>& Cache();
    std::optional<std::string> cacheKey() const;
    Ref<UserBehaviorResult> cached() const;
    void answer(const Ref<UserBehaviorResult>& result);
    /// Delivers once the GPU context is ready; at once in a program without one.
    void deliverWhenReady();

    Callback<void(const Ref<UserBehaviorResult>&)> mCallback;
    Ref<UserBehaviorResult> mResult;
};

/// The chat log's moderation of one chat line, when no game-room connection is ready to judge it.
class ModerateChatMessageProcess final : public BaseTextModerationProcess {
public:
    /// `location` is the moderation location of the scene the chat belongs to.
    ModerateChatMessageProcess(Ref<IRedifyableTextInputComponent> textfield, std::string text, std::string location);
};

}  // namespace tl
