#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/commonui/ui/inputtext/IInputText.h"
#include "platform/overlay/Overlay.h"

namespace tl {

class OverlayGroup;
class OverlayPicture;
class TextEntry;

/// The entry of the installed and mobile editions: the platform's own entry field at a viewport over the 2D
/// layer, whose height follows its font and number of lines. Its viewport stays inside the platform's limits.
class NativeText : public IInputText {
public:
    static constexpr double VIEWPORT_MIN = -8192;
    static constexpr double VIEWPORT_MAX = 8191;
    static constexpr std::string_view FONT_PROBE = "QQQ";
    /// From the space to the last spacing modifier letter.
    static constexpr std::string_view DEFAULT_RESTRICTION = "\u0020-\u02FF";

    explicit NativeText(uint32_t numberOfLines = 1);

    void setBorder(bool value) override;
    void setBorderColor(uint32_t value);
    double borderThickness() const { return mBorderThickness; }
    void setBorderThickness(double value);
    double borderCornerSize() const { return mBorderCornerSize; }
    void setBorderCornerSize(double value);
    void setAutoCapitalize(std::string_view) override {}
    void setAutoCorrect(bool) override {}
    uint32_t color() const override;
    void setColor(uint32_t value) override;
    bool displayAsPassword() const override;
    void setDisplayAsPassword(bool value) override;
    bool editable() const override;
    void setEditable(bool value) override;
    void setFontName(std::string_view value) override;
    void setFontPosture(std::string_view value) override;
    void setFontSize(double value) override;
    std::string fontWeight() const override;
    void setFontWeight(std::string_view value) override;
    void setLocale(std::string_view) override {}
    void setMaxChars(int32_t value) override;
    void setRestrict(std::string_view value) override;
    void setReturnKeyLabel(std::string_view) override {}
    int32_t selectionActiveIndex() const override;
    int32_t selectionAnchorIndex() const override;
    void setSoftKeyboardType(std::string_view) override {}
    std::string text() const override;
    void setText(const std::optional<std::string>& value) override;
    std::string textAlign() const override;
    void setTextAlign(std::string_view value) override;
    void setVisible(bool value) override;
    bool multiline() const override;
    double width() const override { return mWidth; }
    void setWidth(double value) override;
    double height() const override { return mHeight; }
    /// The height follows the font and the number of lines; a written one is ignored.
    void setHeight(double) override {}
    /// From the platform's own stage: how the field's box follows the font, the lines and the border.
    virtual void layOut();
    double x() const override { return mStageX; }
    void setX(double value) override;
    double y() const override { return mStageY; }
    void setY(double value) override;
    void setAlpha(double value) override { mAlpha = value; }
    double alpha() const { return mAlpha; }
    void assignFocus() override;
    void removeFocus() override;
    void refreshPosition() override;
    void selectRange(int32_t anchor, int32_t active) override;
    Ref<OverlayItem> view() const override;
    void setPlovetteParent(const Ref<DisplayObjectContainer>& parent) override;
    void addEventListener(std::string_view type, const TextEntryListener& listener) override;
    void removeEventListener(std::string_view type, const TextEntryListener& listener) override;

    /// Replaces the live field by a still picture of it, and back.
    void freeze();
    void unfreeze();
    bool frozen() const { return static_cast<bool>(mFrozen); }

    /// The field's viewport on the platform's stage, as the last layout pass placed it.
    const OverlayRect& viewport() const;
    const Ref<TextEntry>& entry() const { return mEntry; }

    void Dispose() override;

protected:
    struct Listener {
        std::string type;
        TextEntryListener listener;
    };

    /// Converts a local coordinate into one on the platform's stage through the followed container's parent.
    double stageCoordinate(double local, bool horizontal) const;
    double fontHeight();
    OverlayRect computeViewport();
    void onContainerMoved();

    Ref<TextEntry> mEntry;
    Ref<OverlayGroup> mView;
    Ref<OverlayPicture> mFrozen;
    Weak<DisplayObjectContainer> mPlovetteParent;
    std::vector<Listener> mListeners;
    uint32_t mNumberOfLines;
    double mWidth = 0;
    double mHeight = 0;
    double mLocalX = 0;
    double mLocalY = 0;
    double mStageX = 0;
    double mStageY = 0;
    double mAlpha = 1;
    double mBorderThickness = 0;
    uint32_t mBorderColor = 0;
    double mBorderCornerSize = 0;
    double mFontHeight = -1;  // -1 until measured in a layout pass
    bool mDisposed = false;
};

}  // namespace tl
