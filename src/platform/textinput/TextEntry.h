#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Ref.h"
#include "platform/overlay/Overlay.h"
#include "platform/text/TextRaster.h"
#include "platform/textinput/TextRestriction.h"

namespace tl {

class Bitmap;
class OverlayEntryField;
class OverlayGroup;
struct StageEvent;

/// The names of an entry field's events.
struct TextEntryEventType {
    /// After every edit of the text by the player.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    /// A key went down or up while the field had the focus; preventing a key down keeps the field from acting
    /// on it (no character, tab or line break is put in).
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";
};

/// One event of an entry field, as its listeners receive it.
struct TextEntryEvent {
    std::string_view type;
    uint32_t keyCode = 0;
    uint32_t charCode = 0;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    bool commandKey = false;

    mutable bool defaultPrevented = false;
    void preventDefault() const { defaultPrevented = true; }
};

using TextEntryListener = Callback<void(const TextEntryEvent&)>;

/// The client's own text entry field: an editor drawn on the overlay, above the GPU layer, at a viewport in stage
/// pixels. It has a caret, a selection, the clipboard, the input method's composition, masking, one or several
/// lines, a longest length and a set of accepted characters, which also hold for pasted text.
///
/// Keys and text reach it only while it holds the focus, which one field at a time holds (`TextEntryFocus`).
/// Indexes are UTF-16 units, as the limits that players meet are.
class TextEntry final : public IDisposable {
public:
    explicit TextEntry(bool multiline = false);
    void OnConstructed() override;

    // ---- Content ------------------------------------------------------------------------------------------------

    std::string text() const;
    /// Replaces the text without a change event, as a program does; the caret goes to the end.
    void setText(std::string_view text);
    bool multiline() const { return mMultiline; }

    bool displayAsPassword() const { return mPassword; }
    void setDisplayAsPassword(bool password);
    bool editable() const { return mEditable; }
    void setEditable(bool editable);
    /// The longest text the player can make, in UTF-16 units; 0 for no limit. Text set by a program is kept whole.
    int32_t maxChars() const { return mMaxChars; }
    void setMaxChars(int32_t maxChars);
    const std::string& restrict() const { return mRestriction.rule(); }
    void setRestrict(std::string_view rule);

    int32_t selectionAnchorIndex() const { return mAnchor; }
    int32_t selectionActiveIndex() const { return mCaret; }
    /// Selects from `anchor` to `active`, where the caret stands; both are clamped to the text.
    void selectRange(int32_t anchor, int32_t active);
    /// What the input method is composing, shown at the caret until it is committed.
    const std::string& composition() const { return mComposition; }

    // ---- Look ---------------------------------------------------------------------------------------------------

    const TextFormat& format() const { return mFormat; }
    void setFormat(const TextFormat& format);
    const OverlayRect& viewport() const { return mViewport; }
    void setViewport(const OverlayRect& viewport);
    /// A border of its own instead of the field's usual frame; a thickness of 0 keeps the usual one.
    void setBorder(double thickness, uint32_t color, double cornerSize);
    bool visible() const { return mVisible; }
    /// Hiding the field that holds the focus takes the focus from it.
    void setVisible(bool visible);
    /// The group that shows the field on the overlay; its owner puts it there.
    const Ref<OverlayGroup>& view() const { return mView; }
    /// The field as it looks now, drawn into a bitmap of its viewport's size.
    Ref<Bitmap> drawToBitmap() const;

    // ---- Focus --------------------------------------------------------------------------------------------------

    bool hasFocus() const;
    /// Takes the focus, also while hidden; the caret goes to the end of the text.
    void assignFocus();
    void removeFocus();

    // ---- Events -------------------------------------------------------------------------------------------------

    /// One listener per type and callback; adding it twice keeps one.
    void addEventListener(std::string_view type, const TextEntryListener& listener);
    void removeEventListener(std::string_view type, const TextEntryListener& listener);
    bool hasEventListener(std::string_view type) const;

    // ---- Input, from the focus owner ----------------------------------------------------------------------------

    void handleKeyDown(const StageEvent& event);
    void handleKeyUp(const StageEvent& event);
    void handleTextInput(std::string_view text);
    void handleComposition(std::string_view text, int32_t cursor);
    /// A press at a stage point inside the viewport: the caret goes there; with `extend` the selection grows.
    void handlePointer(double stageX, double stageY, bool extend);
    bool containsPoint(double stageX, double stageY) const;
    /// The caret blinks while the field has the focus.
    void setCaretVisible(bool visible);

    /// Gives the focus up, leaves the overlay and drops every listener; idempotent.
    void Dispose() override;
    bool disposed() const { return mDisposed; }

private:
    friend class TextEntryFocus;

    struct Subscription {
        std::string type;
        TextEntryListener listener;
    };

    /// The field's event of a key that the stage reported.
    static TextEntryEvent KeyEventOf(std::string_view type, const StageEvent& stageEvent);
    void dispatch(const TextEntryEvent& event);
    void dispatchChange();
    void focusChanged(bool focused);
    /// Puts text in place of the selection, filtered by the accepted characters and cut to the longest length.
    bool insert(std::u16string_view text);
    bool deleteSelection();
    bool hasSelection() const { return mAnchor != mCaret; }
    void moveCaret(int32_t index, bool extend);
    int32_t wordStartBefore(int32_t index) const;
    int32_t wordEndAfter(int32_t index) const;
    int32_t lineStartOf(int32_t index) const;
    int32_t lineEndOf(int32_t index) const;
    int32_t verticalMove(int32_t index, int32_t lines) const;
    bool copySelection() const;
    bool editKey(const StageEvent& event);
    void refreshField();

    std::u16string mText;
    int32_t mCaret = 0;
    int32_t mAnchor = 0;
    std::string mComposition;
    int32_t mCompositionCursor = 0;
    bool mMultiline;
    bool mPassword = false;
    bool mEditable = true;
    bool mVisible = true;
    bool mCaretVisible = true;
    bool mDisposed = false;
    // A key down whose default a listener prevented swallows the character that the same key types.
    bool mSwallowText = false;
    int32_t mMaxChars = 0;
    TextRestriction mRestriction;
    TextFormat mFormat;
    OverlayRect mViewport;
    std::vector<Subscription> mListeners;
    Ref<OverlayGroup> mView;
    Ref<OverlayEntryField> mField;
};

}  // namespace tl
