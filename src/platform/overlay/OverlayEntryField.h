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
    bool caretVisible = true;      // the blink phase, set by the editor
    bool password = false;         // each character shows as a dot
    bool multiline = false;        // lines break at "\n" and wrap at the box's width
    std::string composition;       // what the input method is composing, shown underlined at the caret
    size_t compositionCursor = 0;  // the caret inside the composition, in characters

    bool operator==(const EntryFieldState&) const = default;
};

/// A text box on the overlay, of one line or several, with its caret, selection and the input method's
/// composition, drawn from the state given to it. Long text scrolls so that the caret stays in view.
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
    /// A frame of that thickness, colour and corner size instead of the usual one; 0 keeps the usual frame.
    void setFrame(double thickness, uint32_t color, double cornerSize);
    /// The byte offset of the state's text nearest to a point of the box (the item's own coordinates).
    size_t indexAtPoint(double x, double y);

    void draw(BitmapCanvas& canvas) override;
    Ref<OverlayItem> duplicate() const override;

private:
    /// The text as shown (dots for a password) and an offset of the state's text in it.
    std::string shownText() const;
    size_t shownOffset(size_t offset) const;
    /// Where the text area lies and how far it scrolls, from the raster laid out for the present state.
    struct Layout {
        double left = 0;  // the raster's left and top in the item's group
        double top = 0;
        double areaX = 0;
        double areaY = 0;
        double areaWidth = 0;
        double areaHeight = 0;
        double lineHeight = 0;
        bool placeholder = false;
    };
    Layout layOut();
    void drawSelection(BitmapCanvas& canvas, const Layout& layout);
    void drawComposition(BitmapCanvas& canvas, const Layout& layout, size_t caret);

    TextFormat mFormat;
    EntryFieldState mState;
    Ref<TextRaster> mRaster;
    double mFrameThickness = 0;
    uint32_t mFrameColor = 0;
    double mFrameCorner = 0;
};

}  // namespace tl
