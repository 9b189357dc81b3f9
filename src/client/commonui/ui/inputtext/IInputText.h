#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/GenericPool.h"
#include "platform/textinput/TextEntry.h"

namespace tl {

class DisplayObjectContainer;
class OverlayItem;

/// A text entry of the platform, laid over the 2D layer at the place where a layout shows an input. Its x and y
/// are written relative to the 2D container that it follows and read back on the platform's stage.
class IInputText : public IDisposable {
public:
    virtual void setBorder(bool value) = 0;
    virtual void setAutoCapitalize(std::string_view value) = 0;
    virtual void setAutoCorrect(bool value) = 0;
    virtual uint32_t color() const = 0;
    virtual void setColor(uint32_t value) = 0;
    virtual bool displayAsPassword() const = 0;
    virtual void setDisplayAsPassword(bool value) = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool value) = 0;
    virtual void setFontName(std::string_view value) = 0;
    virtual void setFontPosture(std::string_view value) = 0;
    virtual void setFontSize(double value) = 0;
    virtual std::string fontWeight() const = 0;
    virtual void setFontWeight(std::string_view value) = 0;
    bool bold() const { return fontWeight() == "bold"; }
    void setBold(bool value) { setFontWeight(value ? "bold" : "normal"); }
    virtual void setLocale(std::string_view value) = 0;
    virtual void setMaxChars(int32_t value) = 0;
    /// The accepted characters in the range syntax; an empty text lifts the restriction.
    virtual void setRestrict(std::string_view value) = 0;
    virtual void setReturnKeyLabel(std::string_view value) = 0;
    virtual int32_t selectionActiveIndex() const = 0;
    virtual int32_t selectionAnchorIndex() const = 0;
    virtual void setSoftKeyboardType(std::string_view value) = 0;
    virtual std::string text() const = 0;
    /// Null is stored as "".
    virtual void setText(const std::optional<std::string>& value) = 0;
    virtual std::string textAlign() const = 0;
    virtual void setTextAlign(std::string_view value) = 0;
    virtual void setVisible(bool value) = 0;
    virtual bool multiline() const = 0;
    virtual double width() const = 0;
    virtual void setWidth(double value) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double value) = 0;
    virtual double x() const = 0;
    virtual void setX(double value) = 0;
    virtual double y() const = 0;
    virtual void setY(double value) = 0;
    virtual void setAlpha(double value) = 0;
    virtual void assignFocus() = 0;
    virtual void removeFocus() = 0;
    virtual void refreshPosition() = 0;
    virtual void selectRange(int32_t anchor, int32_t active) = 0;
    /// What goes on the platform's stage (the overlay) above the 2D layer.
    virtual Ref<OverlayItem> view() const = 0;
    virtual void setPlovetteParent(const Ref<DisplayObjectContainer>& parent) = 0;
    /// "change", "focusIn", "focusOut", "keyDown" and "keyUp" come from the entry field.
    virtual void addEventListener(std::string_view type, const TextEntryListener& listener) = 0;
    virtual void removeEventListener(std::string_view type, const TextEntryListener& listener) = 0;
};

}  // namespace tl
