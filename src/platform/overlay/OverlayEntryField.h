#pragma once

#include <cstddef>
#include <string>

#include "platform/overlay/Overlay.h"
#include "platform/text/TextRaster.h"

namespace tl {

/// What an entry field shows; the text editor that owns the field keeps it. Offsets are bytes of `text`.
struct EntryFieldState {
    std::string text;
    std::string placeholder;  // shown, greyed, while the text is empty
    size_t caret = 0;
    size_t selectionStart = 0;  // a selection is [start, end); none when they are equal
    size_t selectionEnd = 0;
    bool focused = false;
    bool caretVisible = true;  // the blink phase, set by the editor
    bool password = false;     // each character shows as a dot

    bool operator==(const EntryFieldState&) const = default;
};

/// A one-line text box on the overlay, with its caret and selection, drawn from the state given to it. Long
/// text scrolls so that the caret stays in view.
class OverlayEntryField final : public OverlayItem {
public:
    static constexpr Argb BOX_COLOR = 0xFFFFFFFFu;
    static constexpr Argb BORDER_COLOR = 0xFF9DB4CCu;
    static constexpr Argb FOCUSED_BORDER_COLOR = 0xFF2F8BFFu;
    static constexpr Argb SELECTION_COLOR = 0xFFB9DAFFu;
    static constexpr uint32_t PLACEHOLDER_COLOR = 0x8C9AA8;

    OverlayEntryField();

    void setFormat(const TextFormat& format);
    void setState(const EntryFieldState& state);
    const EntryFieldState& state() const { return mState; }

    void draw(BitmapCanvas& canvas) override;
    Ref<OverlayItem> duplicate() const override;

private:
    /// The text as shown (dots for a password) and an offset of the state's text in it.
    std::string shownText() const;
    size_t shownOffset(size_t offset) const;

    TextFormat mFormat;
    EntryFieldState mState;
    Ref<TextRaster> mRaster;
};

}  // namespace tl
