/*
 * Edits the text of one input field, kept as UTF-16 with a caret and an anchor; what lies between
 * the two is the selection. Keys, text, compositions and pointer positions come in through the
 * handle methods, which change that state and let refreshField push it to the overlay field as
 * UTF-8 with byte offsets. Listeners hear of a key press before it edits anything and may prevent
 * it; a change event follows once the field is refreshed. Who has the focus is known to
 * TextEntryFocus alone, which hasFocus asks each time.
 */
#include "platform/textinput/TextEntry.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/OverlayEntryField.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/stage/Clipboard.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"

namespace tl {

namespace {

constexpr uint32_t ENTRY_KEY_C = 67;
constexpr uint32_t ENTRY_KEY_V = 86;
constexpr uint32_t ENTRY_KEY_X = 88;
constexpr char16_t ENTRY_LINE_BREAK = u'\n';

bool EntryIsSurrogateTail(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Punctuation counts as part of a word, so "a,b" is passed in one word step.
bool EntryIsWordUnit(char16_t unit) {
    return unit != u' ' && unit != u'\t' && unit != ENTRY_LINE_BREAK;
}

/// The byte offset in the UTF-8 form of the text of a UTF-16 index.
size_t EntryByteOffset(const std::u16string& text, int32_t index) {
    const auto end = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(text.size())));
    // In "a€" index 2 gives byte offset 4, as "€" takes three bytes.
    return Text::FromUtf16(std::u16string_view(text).substr(0, end)).size();
}

/// The UTF-16 index of a byte offset of the UTF-8 form.
int32_t EntryUnitIndex(const std::string& utf8, size_t offset) {
    return Text::Utf16Length(std::string_view(utf8).substr(0, std::min(offset, utf8.size())));
}

/// Line breaks of every kind become one "\n"; a field of one line turns them into spaces.
std::u16string EntryLinesOf(std::u16string text, bool multiline) {
    std::u16string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit == u'\r') {
            // "\r\n" is taken as one break; otherwise a field of one line would get two spaces for
            // it.
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            unit = ENTRY_LINE_BREAK;
        }
        if (unit == ENTRY_LINE_BREAK && !multiline) {
            unit = u' ';
        }
        result += unit;
    }
    return result;
}

}  // namespace

TextEntry::TextEntry(bool multiline)
    : mMultiline(multiline), mView(New<OverlayGroup>()), mField(New<OverlayEntryField>()) {
    mView->addChild(mField);
}

void TextEntry::OnConstructed() {
    // The registration lasts until Dispose takes it back.
    TextEntryFocus::Register(Ref<TextEntry>(this));
    refreshField();
}

// ---- Content --------------------------------------------------------------------------------------------------------

std::string TextEntry::text() const {
    return Text::FromUtf16(mText);
}

// Sets the text from code: neither the restriction nor the length limit applies, and no change
// event is sent. The caret goes to the end and a running composition is dropped.
void TextEntry::setText(std::string_view text) {
    mText = EntryLinesOf(Text::ToUtf16(text), mMultiline);
    mCaret = static_cast<int32_t>(mText.size());
    mAnchor = mCaret;
    mComposition.clear();
    refreshField();
}

void TextEntry::setDisplayAsPassword(bool password) {
    mPassword = password;
    refreshField();
}

void TextEntry::setEditable(bool editable) {
    mEditable = editable;
}

void TextEntry::setMaxChars(int32_t maxChars) {
    // 0 stands for no limit, and a negative count becomes 0. Text already in the field is not
    // shortened.
    mMaxChars = std::max(0, maxChars);
}

void TextEntry::setRestrict(std::string_view rule) {
    mRestriction = TextRestriction(rule);
}

void TextEntry::selectRange(int32_t anchor, int32_t active) {
    const auto length = static_cast<int32_t>(mText.size());
    mAnchor = std::clamp(anchor, 0, length);
    mCaret = std::clamp(active, 0, length);
    refreshField();
}

// ---- Look -----------------------------------------------------------------------------------------------------------

void TextEntry::setFormat(const TextFormat& format) {
    mFormat = format;
    mField->setFormat(format);
}

void TextEntry::setViewport(const OverlayRect& viewport) {
    mViewport = viewport;
    mField->setPosition(viewport.x, viewport.y);
    mField->setSize(viewport.width, viewport.height);
    if (hasFocus()) {
        TextEntryFocus::FollowViewport(*this);
    }
}

void TextEntry::setBorder(double thickness, uint32_t color, double cornerSize) {
    mField->setFrame(thickness, color, cornerSize);
}

void TextEntry::setVisible(bool visible) {
    mVisible = visible;
    mView->setVisible(visible);
    // Hiding gives up the focus; showing the field again does not take it back.
    if (!visible && hasFocus()) {
        removeFocus();
    }
}

Ref<Bitmap> TextEntry::drawToBitmap() const {
    const auto width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(mViewport.width)));
    const auto height = std::max<int32_t>(1, static_cast<int32_t>(std::lround(mViewport.height)));
    // Opaque white underneath, as the field is drawn over the game.
    auto bitmap = New<Bitmap>(width, height, false, 0xFFFFFFFFu);
    BitmapCanvas canvas(*bitmap);
    // The field is placed at its stage position, so shifting by the viewport's corner brings it to
    // the bitmap's origin.
    canvas.pushTransform(-mViewport.x, -mViewport.y);
    mField->draw(canvas);
    canvas.popTransform();
    return bitmap;
}

// ---- Focus ----------------------------------------------------------------------------------------------------------

bool TextEntry::hasFocus() const {
    return TextEntryFocus::Focused().get() == this;
}

void TextEntry::assignFocus() {
    if (mDisposed || hasFocus()) {
        return;
    }
    mCaret = static_cast<int32_t>(mText.size());
    mAnchor = mCaret;
    TextEntryFocus::Give(Ref<TextEntry>(this));
}

void TextEntry::removeFocus() {
    if (hasFocus()) {
        TextEntryFocus::Release(*this);
    }
}

void TextEntry::focusChanged(bool focused) {
    // Keeps the entry alive while listeners run, as one of them may drop the last other reference.
    Ref<TextEntry> self(this);
    mComposition.clear();
    mCaretVisible = true;
    refreshField();
    TextEntryEvent event;
    event.type = focused ? TextEntryEventType::FOCUS_IN : TextEntryEventType::FOCUS_OUT;
    dispatch(event);
}

// ---- Events ---------------------------------------------------------------------------------------------------------

void TextEntry::addEventListener(std::string_view type, const TextEntryListener& listener) {
    // The same listener added twice for one type is kept once, so it runs once per event.
    for (const Subscription& subscription : mListeners) {
        if (subscription.type == type && subscription.listener == listener) {
            return;
        }
    }
    mListeners.push_back({std::string(type), listener});
}

void TextEntry::removeEventListener(std::string_view type, const TextEntryListener& listener) {
    std::erase_if(mListeners, [&](const Subscription& subscription) {
        return subscription.type == type && subscription.listener == listener;
    });
}

bool TextEntry::hasEventListener(std::string_view type) const {
    return std::any_of(mListeners.begin(), mListeners.end(),
                       [&](const Subscription& subscription) { return subscription.type == type; });
}

void TextEntry::dispatch(const TextEntryEvent& event) {
    // A listener may remove listeners or dispose the field: the delivery runs over a copy.
    const std::vector<Subscription> listeners = mListeners;
    // A listener removed during the delivery still receives this event, because the copy holds it.
    for (const Subscription& subscription : listeners) {
        if (subscription.type == event.type) {
            subscription.listener(event);
        }
    }
}

void TextEntry::dispatchChange() {
    TextEntryEvent event;
    event.type = TextEntryEventType::CHANGE;
    dispatch(event);
}

// ---- Editing --------------------------------------------------------------------------------------------------------

bool TextEntry::insert(std::u16string_view typed) {
    // Line ends are unified before the filter runs, so the restriction sees "\n" or a space in
    // place of "\r".
    std::u16string accepted =
        Text::ToUtf16(mRestriction.filter(Text::FromUtf16(EntryLinesOf(std::u16string(typed), mMultiline))));
    const int32_t from = std::min(mAnchor, mCaret);
    const int32_t to = std::max(mAnchor, mCaret);
    if (mMaxChars > 0) {
        // Counts UTF-16 units and gives back what the selection frees: a limit of 10, a text of 8
        // and a selection of 3 leave 10 - 8 + 3 = 5. The floor at 0 matters when setText has put
        // in more than the limit.
        const int32_t room = std::max(0, mMaxChars - static_cast<int32_t>(mText.size()) + (to - from));
        if (static_cast<int32_t>(accepted.size()) > room) {
            auto cut = static_cast<size_t>(room);
            // A character is never split: a pair cut in its middle leaves out its second half too.
            if (cut > 0 && EntryIsSurrogateTail(accepted[cut])) {
                // With room for 3 units, "ab" followed by a pair is cut at the pair's second half,
                // so 2 units remain.
                --cut;
            }
            accepted.resize(cut);
        }
    }
    // With a selection, empty input goes on and removes the selected text, which counts as a
    // change.
    if (accepted.empty() && from == to) {
        return false;
    }
    mText.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), accepted);
    mCaret = from + static_cast<int32_t>(accepted.size());
    mAnchor = mCaret;
    return true;
}

bool TextEntry::deleteSelection() {
    if (!hasSelection()) {
        return false;
    }
    const int32_t from = std::min(mAnchor, mCaret);
    const int32_t to = std::max(mAnchor, mCaret);
    mText.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    mCaret = from;
    mAnchor = from;
    return true;
}

// Clamps the index, so callers may pass -1 or one past the end. An index between the halves of a
// surrogate pair moves forward past the pair; a step to the left must therefore subtract both
// units itself. Without `extend` the anchor follows and the selection is gone.
void TextEntry::moveCaret(int32_t index, bool extend) {
    mCaret = std::clamp(index, 0, static_cast<int32_t>(mText.size()));
    if (mCaret < static_cast<int32_t>(mText.size()) && mCaret > 0 && EntryIsSurrogateTail(mText[mCaret])) {
        ++mCaret;
    }
    if (!extend) {
        mAnchor = mCaret;
    }
}

int32_t TextEntry::wordStartBefore(int32_t index) const {
    // Passwords move by the whole text, so that their words are not given away.
    if (mPassword) {
        return 0;
    }
    int32_t at = index;
    // Passes blanks first and then the word: from 8 in "foo bar " it goes to 7 and stops at 4.
    while (at > 0 && !EntryIsWordUnit(mText[at - 1])) {
        --at;
    }
    while (at > 0 && EntryIsWordUnit(mText[at - 1])) {
        --at;
    }
    return at;
}

int32_t TextEntry::wordEndAfter(int32_t index) const {
    const auto length = static_cast<int32_t>(mText.size());
    if (mPassword) {
        return length;
    }
    int32_t at = index;
    while (at < length && !EntryIsWordUnit(mText[at])) {
        ++at;
    }
    while (at < length && EntryIsWordUnit(mText[at])) {
        ++at;
    }
    return at;
}

// A line break belongs to the line it ends, so an index on the break gives the start of that line.
int32_t TextEntry::lineStartOf(int32_t index) const {
    int32_t at = index;
    while (at > 0 && mText[at - 1] != ENTRY_LINE_BREAK) {
        --at;
    }
    return at;
}

int32_t TextEntry::lineEndOf(int32_t index) const {
    const auto length = static_cast<int32_t>(mText.size());
    int32_t at = index;
    while (at < length && mText[at] != ENTRY_LINE_BREAK) {
        ++at;
    }
    return at;
}

// Moves one line, with just the sign of `lines` deciding the way, and keeps the column as far as
// the new line reaches. Down from 3 in "abcd\nef": the column is 3, the next line starts at 5 and
// ends at 7, so min(8, 7) gives 7. Up from the first line gives 0, down from the last the end of
// the text.
int32_t TextEntry::verticalMove(int32_t index, int32_t lines) const {
    const int32_t column = index - lineStartOf(index);
    int32_t start = lineStartOf(index);
    if (lines < 0) {
        if (start == 0) {
            return 0;
        }
        start = lineStartOf(start - 1);
    } else {
        const int32_t end = lineEndOf(index);
        if (end == static_cast<int32_t>(mText.size())) {
            return end;
        }
        start = end + 1;
    }
    return std::min(start + column, lineEndOf(start));
}

bool TextEntry::copySelection() const {
    // A masked text never leaves the field.
    if (!hasSelection() || mPassword) {
        return false;
    }
    const int32_t from = std::min(mAnchor, mCaret);
    const int32_t to = std::max(mAnchor, mCaret);
    return Clipboard::setText(
        Text::FromUtf16(std::u16string_view(mText).substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
}

/// The field's own reaction to a key; true when the text changed.
bool TextEntry::editKey(const StageEvent& event) {
    const bool shortcut = event.ctrlKey || event.commandKey;
    const bool shift = event.shiftKey;
    // Caret moves, selecting all and copying come first, so that they also work in a field that is
    // not editable. The second switch holds the keys that change the text.
    switch (event.keyCode) {
    case KeyCode::LEFT:
        // Without Shift, a selection collapses to its edge on the side of the arrow instead of
        // moving on by a character.
        if (hasSelection() && !shift) {
            moveCaret(std::min(mAnchor, mCaret), false);
        } else {
            // Steps over a whole surrogate pair: from 3, with a pair at 1 and 2, it goes to 3 - 1
            // - 1 = 1. The test mCaret > 1 comes before the read of the text.
            moveCaret(shortcut ? wordStartBefore(mCaret)
                               : mCaret - 1 - (mCaret > 1 && EntryIsSurrogateTail(mText[mCaret - 1])),
                      shift);
        }
        return false;
    case KeyCode::RIGHT:
        if (hasSelection() && !shift) {
            moveCaret(std::max(mAnchor, mCaret), false);
        } else {
            moveCaret(shortcut ? wordEndAfter(mCaret) : mCaret + 1, shift);
        }
        return false;
    case KeyCode::UP:
        moveCaret(mMultiline ? verticalMove(mCaret, -1) : 0, shift);
        return false;
    case KeyCode::DOWN:
        moveCaret(mMultiline ? verticalMove(mCaret, 1) : static_cast<int32_t>(mText.size()), shift);
        return false;
    case KeyCode::HOME:
        moveCaret(shortcut || !mMultiline ? 0 : lineStartOf(mCaret), shift);
        return false;
    case KeyCode::END:
        moveCaret(shortcut || !mMultiline ? static_cast<int32_t>(mText.size()) : lineEndOf(mCaret), shift);
        return false;
    // A letter without Ctrl or Command does nothing here; typed text is inserted by
    // handleTextInput.
    case KeyCode::A:
        if (shortcut) {
            mAnchor = 0;
            mCaret = static_cast<int32_t>(mText.size());
        }
        return false;
    case ENTRY_KEY_C:
        if (shortcut) {
            copySelection();
        }
        return false;
    default:
        break;
    }
    if (!mEditable) {
        return false;
    }
    switch (event.keyCode) {
    case KeyCode::BACKSPACE:
        // With nothing selected, the character or word to the left is selected and then deleted.
        // At the start of the text the caret cannot move, so nothing is deleted.
        if (!hasSelection()) {
            moveCaret(shortcut ? wordStartBefore(mCaret)
                               : mCaret - 1 - (mCaret > 1 && EntryIsSurrogateTail(mText[mCaret - 1])),
                      true);
        }
        return deleteSelection();
    case KeyCode::DELETE:
        if (!hasSelection()) {
            moveCaret(shortcut ? wordEndAfter(mCaret) : mCaret + 1, true);
        }
        return deleteSelection();
    case KeyCode::ENTER:
        return mMultiline && insert(std::u16string(1, ENTRY_LINE_BREAK));
    case ENTRY_KEY_X:
        // The order matters: text is erased only after the clipboard has taken it, and a masked
        // field cuts nothing because copySelection refuses.
        return shortcut && copySelection() && deleteSelection();
    case ENTRY_KEY_V:
        return shortcut && Clipboard::hasText() && insert(Text::ToUtf16(Clipboard::text()));
    default:
        return false;
    }
}

// ---- Input ----------------------------------------------------------------------------------------------------------

TextEntryEvent TextEntry::KeyEventOf(std::string_view type, const StageEvent& stageEvent) {
    TextEntryEvent event;
    event.type = type;
    event.keyCode = stageEvent.keyCode;
    event.charCode = stageEvent.charCode;
    event.ctrlKey = stageEvent.ctrlKey;
    event.shiftKey = stageEvent.shiftKey;
    event.altKey = stageEvent.altKey;
    event.commandKey = stageEvent.commandKey;
    return event;
}

void TextEntry::handleKeyDown(const StageEvent& stageEvent) {
    Ref<TextEntry> self(this);
    const TextEntryEvent event = KeyEventOf(TextEntryEventType::KEY_DOWN, stageEvent);
    dispatch(event);
    // Kept for the text input that follows the key press: handleTextInput drops that text once.
    // Each key press sets it anew, so an earlier veto does not linger.
    mSwallowText = event.defaultPrevented;
    // While the input method composes, its own keys edit the composition, not the text.
    if (event.defaultPrevented || mDisposed || !hasFocus() || !mComposition.empty()) {
        return;
    }
    const bool changed = editKey(stageEvent);
    mCaretVisible = true;
    refreshField();
    // The change event goes last, when the field already holds the new text, since a listener may
    // change or dispose the entry.
    if (changed) {
        dispatchChange();
    }
}

void TextEntry::handleKeyUp(const StageEvent& stageEvent) {
    dispatch(KeyEventOf(TextEntryEventType::KEY_UP, stageEvent));
}

void TextEntry::handleTextInput(std::string_view text) {
    Ref<TextEntry> self(this);
    // Arriving text takes the place of the composition, which is therefore cleared even when the
    // text itself is dropped.
    mComposition.clear();
    const bool swallowed = mSwallowText;
    mSwallowText = false;
    if (swallowed || !mEditable) {
        refreshField();
        return;
    }
    const bool changed = insert(Text::ToUtf16(text));
    refreshField();
    if (changed) {
        dispatchChange();
    }
}

void TextEntry::handleComposition(std::string_view text, int32_t cursor) {
    if (!mEditable) {
        return;
    }
    mComposition = std::string(text);
    mCompositionCursor = std::max(0, cursor);
    refreshField();
}

bool TextEntry::containsPoint(double stageX, double stageY) const {
    // The left and top edges are inside, the right and bottom ones outside: x 10 with a width of
    // 100 covers 10 up to, but not including, 110.
    return stageX >= mViewport.x && stageY >= mViewport.y && stageX < mViewport.x + mViewport.width &&
           stageY < mViewport.y + mViewport.height;
}

void TextEntry::handlePointer(double stageX, double stageY, bool extend) {
    const size_t offset = mField->indexAtPoint(stageX - mViewport.x, stageY - mViewport.y);
    // The field answers with a byte offset, while the caret is a UTF-16 index. With `extend` the
    // anchor stays and the selection grows to the point.
    moveCaret(EntryUnitIndex(text(), offset), extend);
    mCaretVisible = true;
    refreshField();
}

void TextEntry::setCaretVisible(bool visible) {
    // A refresh converts the whole text, so a call that changes nothing is skipped.
    if (visible != mCaretVisible) {
        mCaretVisible = visible;
        refreshField();
    }
}

// Hands over the complete state at once, so it has to run after a change of text, caret,
// composition, focus or masking for the field to show it. selectionStart is the anchor and may lie
// behind selectionEnd.
void TextEntry::refreshField() {
    EntryFieldState state;
    state.text = text();
    state.caret = EntryByteOffset(mText, mCaret);
    state.selectionStart = EntryByteOffset(mText, mAnchor);
    state.selectionEnd = state.caret;
    state.composition = mComposition;
    state.focused = hasFocus();
    state.caretVisible = mCaretVisible;
    state.password = mPassword;
    state.multiline = mMultiline;
    mField->setState(state);
}

void TextEntry::Dispose() {
    if (mDisposed) {
        return;
    }
    Ref<TextEntry> self(this);
    // Comes while the listeners are still in place and mDisposed is unset, so that they can still
    // hear of the lost focus. Clearing them first would silence it.
    removeFocus();
    mDisposed = true;
    TextEntryFocus::Unregister(*this);
    mListeners.clear();
    if (Ref<OverlayGroup> parent = mView->parent()) {
        parent->removeChild(mView);
    }
}

}  // namespace tl
