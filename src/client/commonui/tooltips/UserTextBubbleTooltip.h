#pragma once

#include <string>

#include "base/Callback.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "plovettecustom/text/ITextFieldListener.h"

namespace tl {

class DynamicImage;
class DynamicScale9Image;
class TextField;
class TweenY;

/// The speech bubble of one chat line over a speaker's robot: it pops up, stays, fades out after 4000 ms and goes
/// back to `GlobalPool`. Its colour tells who speaks: VIP members yellow, characters of the game green, others blue.
class UserTextBubbleTooltip final : public DynamicSprite, public ITextFieldListener {
public:
    static constexpr const char* LAYOUT = "chat_room_text_bubble_extra_json_sprite";
    static constexpr double DURATION_MS = 4000;
    static constexpr double POP_UP_END = 0.08;
    static constexpr double FADE_OUT_START = 0.91;
    static constexpr double BODY_MARGIN = 30;  // times the screen's smaller scale
    static constexpr double TEXT_TOP = 10;
    static constexpr double ARROW_OVERLAP = 2;
    static constexpr double MOVE_MS = 500;
    static constexpr double UNTIMED = -1;
    static constexpr const char* MESSAGE_NOT_SET = "MESSAGE_NOT_SET";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// Fills the bubble for one message, resetting whatever an earlier use changed. `text` is markup.
    void SetData(bool vip, bool npc, double time, const std::string& text, bool isSystemMessage = false);
    void setIsLast(bool value);
    /// Called when the laid-out text gives the bubble another height; its owner sets it for the bubble's one use.
    Callback<void()> pHeightChanged;
    double MaxHeight() const { return mMaxHeight; }
    void MoveTo(double y);
    bool isFinished(double time) const;
    const std::string& message() const { return mText; }
    const Ref<DisplayObject>& content() const { return mContent; }
    const Ref<DynamicImage>& arrow() const { return mArrow; }
    const Ref<DynamicScale9Image>& body() const { return mBody; }

    void onSizeChange(TextField& textField, double newWidth, double newHeight) override;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void stopMove();
    void fitText(double textHeight);
    double fullSizeHeight();

    Ref<DynamicScale9Image> mBody;
    Ref<TextField> mMessage;
    Ref<DisplayObject> mContent;
    Ref<DynamicImage> mArrow;
    Ref<TweenY> mMove;
    std::string mText;
    double mStartTime = UNTIMED;
    double mMaxHeight = 0;
};

}  // namespace tl
