/*
 * Wraps the platform's text entry in an overlay group and keeps it placed over a moving 2D
 * container. Most setters pass straight to the entry, while those that change size, place or
 * border store their value and run layOut, which measures the font, derives the height and sets
 * the entry's viewport. Position is kept twice, as the local value last written and as the stage
 * value computed from it, so a move of the container can recompute the second from the first.
 * Freezing swaps the entry for a picture of itself within the same group.
 */
#include "client/commonui/ui/inputtext/NativeText.h"

#include <algorithm>
#include <cmath>

#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/text/TextRaster.h"
#include "platform/textinput/TextEntry.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

namespace {

// Room that the platform's field keeps above and below its lines.
constexpr double NATIVE_TEXT_HEIGHT_PADDING = 4;
// Takes more than the two border sides from the width: at thickness 2 a width of 200 leaves 200 -
// 5 = 195 for the field.
constexpr double NATIVE_TEXT_BORDER_WIDTH_FACTOR = 2.5;

struct NativeTextAlignName {
    TextAlign align;
    std::string_view name;
};

constexpr NativeTextAlignName NATIVE_TEXT_ALIGNS[] = {
    {TextAlign::Left, "left"},
    {TextAlign::Center, "center"},
    {TextAlign::Right, "right"},
};

/// Halves go up, as the platform rounds its viewport.
double NativeTextRound(double value) {
    // 197.5 gives 198 and -2.5 gives -2.
    return std::floor(value + 0.5);
}

}  // namespace

NativeText::NativeText(uint32_t numberOfLines)
    : mEntry(New<TextEntry>(numberOfLines > 1)), mView(New<OverlayGroup>()),
      mNumberOfLines(std::max<uint32_t>(1, numberOfLines)) {
    // The default restriction holds until setRestrict replaces it.
    mEntry->setRestrict(DEFAULT_RESTRICTION);
    mView->addChild(mEntry->view());
    // During construction this runs the layout of this class, even when a derived class overrides
    // it.
    layOut();
}

// ---- Look ---------------------------------------------------------------------------------------------------------

void NativeText::setBorder(bool value) {
    // The border takes the text's colour of this moment; a later colour leaves it as it is.
    if (value) {
        mBorderThickness = 1;
        mBorderColor = color();
        layOut();
    }
}

void NativeText::setBorderColor(uint32_t value) {
    // At thickness 0 the colour is only stored; it is drawn once a thickness is set.
    mBorderColor = value;
    layOut();
}

void NativeText::setBorderThickness(double value) {
    mBorderThickness = std::max(0.0, value);
    layOut();
}

void NativeText::setBorderCornerSize(double value) {
    mBorderCornerSize = std::max(0.0, value);
    layOut();
}

uint32_t NativeText::color() const {
    return mEntry->format().color;
}

void NativeText::setColor(uint32_t value) {
    // The format is read, changed in one field and written back whole, so the other settings
    // survive. The other format setters work the same way.
    TextFormat format = mEntry->format();
    // Only the low 24 bits are kept: 0xFF112233 becomes 0x112233.
    format.color = value & 0xFFFFFF;
    mEntry->setFormat(format);
}

bool NativeText::displayAsPassword() const {
    return mEntry->displayAsPassword();
}

void NativeText::setDisplayAsPassword(bool value) {
    mEntry->setDisplayAsPassword(value);
}

bool NativeText::editable() const {
    return mEntry->editable();
}

void NativeText::setEditable(bool value) {
    mEntry->setEditable(value);
}

void NativeText::setFontName(std::string_view value) {
    TextFormat format = mEntry->format();
    format.font = std::string(value);
    mEntry->setFormat(format);
}

void NativeText::setFontPosture(std::string_view value) {
    TextFormat format = mEntry->format();
    format.italic = value == "italic";
    mEntry->setFormat(format);
}

void NativeText::setFontSize(double value) {
    TextFormat format = mEntry->format();
    format.size = std::max(1.0, value);
    mEntry->setFormat(format);
    // The height and the viewport both depend on the font size, so they are worked out again.
    layOut();
}

std::string NativeText::fontWeight() const {
    // After disposal the entry is no longer asked and the plain weight is reported.
    if (mDisposed) {
        return "normal";
    }
    return mEntry->format().bold ? "bold" : "normal";
}

void NativeText::setFontWeight(std::string_view value) {
    TextFormat format = mEntry->format();
    format.bold = value == "bold";
    mEntry->setFormat(format);
}

void NativeText::setMaxChars(int32_t value) {
    mEntry->setMaxChars(value);
}

void NativeText::setRestrict(std::string_view value) {
    mEntry->setRestrict(value);
}

int32_t NativeText::selectionActiveIndex() const {
    return mEntry->selectionActiveIndex();
}

int32_t NativeText::selectionAnchorIndex() const {
    return mEntry->selectionAnchorIndex();
}

std::string NativeText::text() const {
    return mEntry->text();
}

void NativeText::setText(const std::optional<std::string>& value) {
    mEntry->setText(value.value_or(""));
}

std::string NativeText::textAlign() const {
    for (const NativeTextAlignName& entry : NATIVE_TEXT_ALIGNS) {
        if (entry.align == mEntry->format().align) {
            return std::string(entry.name);
        }
    }
    return "left";
}

void NativeText::setTextAlign(std::string_view value) {
    TextFormat format = mEntry->format();
    for (const NativeTextAlignName& entry : NATIVE_TEXT_ALIGNS) {
        // An unknown name matches no row and leaves the alignment as it was.
        if (entry.name == value) {
            format.align = entry.align;
        }
    }
    mEntry->setFormat(format);
}

void NativeText::setVisible(bool value) {
    // Only the field: a border drawn around it stays.
    mEntry->setVisible(value);
}

bool NativeText::multiline() const {
    return mEntry->multiline();
}

void NativeText::setWidth(double value) {
    // Fractions are dropped and negative widths become 0: 120.8 gives 120.
    mWidth = std::max(0.0, std::floor(value));
    layOut();
}

// ---- Placement ----------------------------------------------------------------------------------------------------

double NativeText::stageCoordinate(double local, bool horizontal) const {
    // Without a container, or with one that has no parent yet, the local value serves as the stage
    // value. The addedToStage listener set in setPlovetteParent recomputes it later.
    Ref<DisplayObjectContainer> container = mPlovetteParent.lock();
    if (!container) {
        return local;
    }
    Ref<DisplayObjectContainer> parent = container->pParent.lock();
    if (!parent) {
        return local;
    }
    // The container's own x and y are in its parent's space, so the parent converts them.
    const Point converted = parent->localToGlobal(Point{container->x(), container->y()});
    double offset = 0;
    if (const Ref<Plovette>& layer = Plovette::current()) {
        offset = horizontal ? layer->viewPort().x : layer->viewPort().y;
    }
    // The local value is added unscaled: local 10, container at 100 on the 2D stage and a layer
    // viewport starting at 20 give 130.
    return local + (horizontal ? converted.x : converted.y) + offset;
}

void NativeText::setX(double value) {
    mLocalX = value;
    mStageX = stageCoordinate(value, true);
    layOut();
}

void NativeText::setY(double value) {
    mLocalY = value;
    mStageY = stageCoordinate(value, false);
    layOut();
}

void NativeText::refreshPosition() {
    // Writing the stored local values again recomputes the stage ones; feeding back stage values
    // would add the container's offset twice.
    setY(mLocalY);
    setX(mLocalX);
}

void NativeText::setPlovetteParent(const Ref<DisplayObjectContainer>& parent) {
    // The old container's signals must be dropped before the reference is replaced, or its moves
    // would go on placing this entry.
    if (Ref<DisplayObjectContainer> previous = mPlovetteParent.lock()) {
        previous->positionChangedSignal()->remove(Bind(this, &NativeText::onContainerMoved));
        previous->addedToStageSignal()->remove(Bind(this, &NativeText::onContainerMoved));
    }
    mPlovetteParent = Weak<DisplayObjectContainer>(parent);
    if (parent) {
        parent->positionChangedSignal()->add(Bind(this, &NativeText::onContainerMoved));
        parent->addedToStageSignal()->add(Bind(this, &NativeText::onContainerMoved));
    }
}

void NativeText::onContainerMoved() {
    refreshPosition();
}

double NativeText::fontHeight() {
    // A negative value means not measured yet. The probe is a separate raster with a fixed text,
    // so the height depends on the font and not on what the user typed.
    if (mFontHeight < 0) {
        auto probe = New<TextRaster>();
        TextFormat format = mEntry->format();
        format.align = TextAlign::Left;
        probe->setFormat(format);
        probe->setText(FONT_PROBE);
        const TextLineMetrics metrics = probe->lineMetrics(0);
        mFontHeight = metrics.ascent + metrics.descent;
    }
    return mFontHeight;
}

OverlayRect NativeText::computeViewport() {
    const double h = fontHeight();
    const double lines = mNumberOfLines;
    OverlayRect viewport;
    viewport.x = mStageX + mBorderThickness;
    viewport.y = mStageY + mBorderThickness;
    viewport.width = NativeTextRound(mWidth - NATIVE_TEXT_BORDER_WIDTH_FACTOR * mBorderThickness);
    // With a font height of 24, a size of 20 and 2 lines this gives (48 - 20) * 2 = 56.
    viewport.height = NativeTextRound((2 * h - mEntry->format().size) * lines);
    // The platform takes no viewport beyond its limits: it moves, never shrinks.
    if (viewport.x < VIEWPORT_MIN) {
        viewport.x = VIEWPORT_MIN;
    } else if (viewport.x + viewport.width > VIEWPORT_MAX) {
        viewport.x = VIEWPORT_MAX - viewport.width;
    }
    if (viewport.y < VIEWPORT_MIN) {
        viewport.y = VIEWPORT_MIN;
    } else if (viewport.y + viewport.height > VIEWPORT_MAX) {
        viewport.y = VIEWPORT_MAX - viewport.height;
    }
    return viewport;
}

void NativeText::layOut() {
    if (mDisposed) {
        return;
    }
    // Drops the cached font height so that this pass measures the current format; computeViewport
    // below then reuses the new value.
    mFontHeight = -1;
    // A font height of 24 with 2 lines and a border of 1 gives 48 + 2 + 4 = 54.
    mHeight = std::floor(fontHeight() * mNumberOfLines + 2 * mBorderThickness + NATIVE_TEXT_HEIGHT_PADDING);
    mEntry->setViewport(computeViewport());
    if (mBorderThickness > 0) {
        mEntry->setBorder(mBorderThickness, mBorderColor, mBorderCornerSize);
    }
}

const OverlayRect& NativeText::viewport() const {
    return mEntry->viewport();
}

// ---- Focus and events ---------------------------------------------------------------------------------------------

void NativeText::assignFocus() {
    mEntry->assignFocus();
}

void NativeText::removeFocus() {
    mEntry->removeFocus();
}

void NativeText::selectRange(int32_t anchor, int32_t active) {
    mEntry->selectRange(anchor, active);
}

Ref<OverlayItem> NativeText::view() const {
    return mView;
}

void NativeText::addEventListener(std::string_view type, const TextEntryListener& listener) {
    std::erase_if(mListeners, [&](const Listener& entry) { return entry.type == type; });
    mListeners.push_back({std::string(type), listener});
    mEntry->addEventListener(type, listener);
}

void NativeText::removeEventListener(std::string_view type, const TextEntryListener& listener) {
    std::erase_if(mListeners, [&](const Listener& entry) { return entry.type == type; });
    mEntry->removeEventListener(type, listener);
}

// ---- Freezing -----------------------------------------------------------------------------------------------------

void NativeText::freeze() {
    // A second freeze would stack another picture, so it is ignored.
    if (mFrozen || mDisposed) {
        return;
    }
    const OverlayRect viewport = computeViewport();
    // The picture is taken before the field is hidden below, and it takes the field's computed
    // place and size.
    mFrozen = New<OverlayPicture>(mEntry->drawToBitmap());
    mFrozen->setPosition(viewport.x, viewport.y);
    mFrozen->setSize(viewport.width, viewport.height);
    mView->addChild(mFrozen);
    mEntry->view()->setVisible(false);
}

void NativeText::unfreeze() {
    if (!mFrozen) {
        return;
    }
    mView->removeChild(mFrozen);
    mFrozen = nullptr;
    // Goes back to the visibility that the entry itself records, so a field that was hidden
    // through setVisible does not reappear.
    mEntry->view()->setVisible(mEntry->visible());
}

void NativeText::Dispose() {
    if (mDisposed) {
        return;
    }
    // Holds this object alive to the end of the method, since the steps below let go of objects
    // that may hold the last reference to it.
    Ref<NativeText> self(this);
    for (const Listener& entry : mListeners) {
        // Goes to the entry directly, because this class's own removeEventListener would erase
        // from the list that the loop is walking.
        mEntry->removeEventListener(entry.type, entry.listener);
    }
    mListeners.clear();
    // Passing null only disconnects the container's signals, so a later move no longer reaches
    // this object.
    setPlovetteParent(nullptr);
    mEntry->Dispose();
    mView->removeChildren();
    mFrozen = nullptr;
    if (Ref<OverlayGroup> parent = mView->parent()) {
        parent->removeChild(mView);
    }
    mDisposed = true;
}

}  // namespace tl
