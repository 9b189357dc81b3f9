/*
 * Sends a plain text through a chain of options before the base class shows it, and changes the
 * shown text over time. `setText` remembers the localisation key, then abbreviates, masks, starts
 * a count, groups digits and adds the prefix, in that order. `Update` moves a count towards its
 * target and writes through `TextField::setText`, since the class's own version would begin the
 * count anew. `createComposedContents` starts the glyph reveal when glyphs are rebuilt, as a
 * timeline of alpha tweens.
 */
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"

#include <cstdlib>

#include "base/Numbers.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/TweenQuadAlpha.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "plovettecustom/display/QuadBatch.h"

namespace tl {

namespace {

// Counting steps: the largest distance that each step size serves.
struct DynamicTextfieldCountingStep {
    int32_t upToDistance;
    int32_t step;
};
constexpr DynamicTextfieldCountingStep DYNAMIC_TEXTFIELD_COUNTING_STEPS[] = {
    {99, 5}, {999, 55}, {9999, 555}, {99999, 5555}};
constexpr int32_t DYNAMIC_TEXTFIELD_LARGEST_STEP = 55555;

}  // namespace

DynamicTextfield::DynamicTextfield(int32_t width, int32_t height, std::string_view text, std::string_view fontName,
                                   double fontSize, uint32_t color, bool bold, double forceScale)
    : TextField(width, height, text, fontName, fontSize, color, bold, forceScale) {}

void DynamicTextfield::OnConstructed() {
    TextField::OnConstructed();
    LocalizationManager::GetInstance()->Register(Ref<ILocaleListener>(this));
}

void DynamicTextfield::setTypeWriter(bool value) {
    mIsTypeWriter = value;
    if (value) {
        forceRedraw();
    }
}

void DynamicTextfield::setReachValue(bool value) {
    mReachValue = value;
    // With both at 0 a count reads as finished, so the text to count to has to be set before the
    // next `Update`.
    mTargetValue = 0;
    mCurrentValue = 0;
}

void DynamicTextfield::setAppender(std::string_view value) {
    mAppender = value.empty() ? std::nullopt : std::optional<std::string>(value);
}

const Ref<CustomSignal<>>& DynamicTextfield::typeWriterDone() {
    if (!mTypeWriterDone) {
        mTypeWriterDone = CustomSignal<>::getSignal();
    }
    return mTypeWriterDone;
}

int32_t DynamicTextfield::WholeNumberOf(std::string_view text) {
    // A text that is no number counts as 0.
    return ToInt32(TextToNumber(text).value_or(0));
}

std::string DynamicTextfield::maskPassword(std::string_view value) const {
    std::string masked;
    masked.reserve(value.size());
    for (size_t index = 0; index < value.size(); ++index) {
        const auto byte = static_cast<unsigned char>(value[index]);
        if (value[index] == '\n' || value[index] == '\r') {
            masked += value[index];
        } else if ((byte & 0xC0) != 0x80) {
            // One mask character a character, not a byte: continuation bytes of UTF-8 add nothing.
            masked += PASSWORD_REPLACEMENT_CHAR;
        }
    }
    return masked;
}

std::string DynamicTextfield::groupedIfWanted(int32_t value) const {
    return mFormatNumbers ? LocalizationManager::GetInstance()->FormatNumber(value) : std::to_string(value);
}

void DynamicTextfield::setText(std::string_view value) {
    std::string shown(value);
    // Taken from the text as given, because the steps below would make a key unrecognisable.
    mRawUnlocalizedText = getLocaleKey(shown);
    if (mTransformNumbers) {
        shown = StringFormatter::AbbreviateNumber(Value(shown));
    }
    if (mDisplayAsPassword) {
        shown = maskPassword(shown);
    }
    mIsHtmlText = false;
    if (mReachValue) {
        // With "1500" and the prefix "+", the target becomes 1500 and "+0" shows until the first
        // `Update`.
        mTargetValue = WholeNumberOf(shown);
        mCurrentValue = 0;
        shown = "0";
    }
    if (mFormatNumbers) {
        shown = LocalizationManager::GetInstance()->FormatNumber(WholeNumberOf(shown));
    }
    if (mAppender) {
        shown = *mAppender + shown;
    }
    TextField::setText(shown);
}

void DynamicTextfield::setHtmlText(std::string_view value) {
    mRawUnlocalizedText = getLocaleKey(value);
    mIsHtmlText = true;
    TextField::setHtmlText(value);
}

void DynamicTextfield::showDirectly(const std::string& value, bool asHtml) {
    if (asHtml) {
        TextField::setHtmlText(value);
    } else {
        TextField::setText(value);
    }
}

void DynamicTextfield::onLocaleChanged() {
    const bool wasVisible = visible();
    const std::string shown = mIsHtmlText ? htmlText() : text();
    if (mRawUnlocalizedText) {
        std::string translated = localize(*mRawUnlocalizedText);
        if (translated != shown) {
            // The translation is plain text again, so the mask has to be put on anew; the other
            // options are not applied on this path.
            if (mDisplayAsPassword && !mIsHtmlText) {
                translated = maskPassword(translated);
            }
            showDirectly(translated, mIsHtmlText);
        }
    } else {
        const std::string plain = text();
        // Without a key the shown text itself is tried as one; a translation that differs goes
        // through `setText` and its options.
        const std::string translated = localize(plain);
        if (translated != plain && !plain.empty()) {
            setText(translated);
        }
    }
    if (!wasVisible) {
        setVisible(false);
    }
}

int32_t DynamicTextfield::CountingStep(int32_t distance) {
    const int32_t magnitude = std::abs(distance);
    int32_t step = DYNAMIC_TEXTFIELD_LARGEST_STEP;
    for (const DynamicTextfieldCountingStep& entry : DYNAMIC_TEXTFIELD_COUNTING_STEPS) {
        // A distance of 1500 exceeds 999 but not 9999, so the step is 555; -40 gives -5.
        if (magnitude <= entry.upToDistance) {
            step = entry.step;
            break;
        }
    }
    return distance < 0 ? -step : step;
}

void DynamicTextfield::Update(double /*time*/, double /*deltaTime*/) {
    if (!mReachValue || mDisposed) {
        return;
    }
    if (mCurrentValue == mTargetValue) {
        // Ending the count also makes `reachValue` false, and the next text shows whole at once.
        mReachValue = false;
        return;
    }
    const int32_t distance = mTargetValue - mCurrentValue;
    const int32_t step = CountingStep(distance);
    // Counting from 0 to 1500 goes to 555, then by 55 to 1435, then by 5 to 1500: 30 updates,
    // slowing near the end. The comparison stops a last step from overshooting, as 5 would for a
    // distance of 3.
    mCurrentValue = std::abs(step) >= std::abs(distance) ? mTargetValue : mCurrentValue + step;
    std::string shown = groupedIfWanted(mCurrentValue);
    if (mAppender) {
        shown = *mAppender + shown;
    }
    TextField::setText(shown);
}

void DynamicTextfield::createComposedContents() {
    TextField::createComposedContents();
    if (mIsTypeWriter) {
        revealGlyphs();
    }
}

bool DynamicTextfield::StartTypeWriter() {
    // Read before `redraw`, which may itself rebuild the glyphs and start the reveal; starting
    // again would throw that one away.
    const bool stale = requiresRedraw();
    redraw();
    if (stale && mIsTypeWriter && !requiresRedraw()) {
        return static_cast<bool>(mTypeWriterTimeline);  // the rebuild of the glyphs has just started the reveal
    }
    return revealGlyphs();
}

bool DynamicTextfield::revealGlyphs() {
    // The tweens of an earlier reveal act on glyphs by index and would fight with the new ones.
    StopTypeWriter();
    const Ref<QuadBatch>& batch = quadBatch();
    if (drawsNatively() || !batch || batch->pNumQuads == 0) {
        return false;
    }
    const int32_t glyphs = batch->pNumQuads;
    // 49 glyphs appear 20 ms apart, 50 or more 60 ms apart.
    const double step = glyphs >= TYPEWRITER_SLOW_GLYPHS ? TYPEWRITER_SLOW_STEP : TYPEWRITER_STEP;
    Ref<TweenTimeline> timeline = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_PARALLEL);
    for (int32_t glyph = 0; glyph < glyphs; ++glyph) {
        // With a step of 20 the first four glyphs start at 0, 1, 21 and 41 ms.
        const double start = glyph == 0 ? 0 : step * (glyph - 1) + 1;
        // Rising by 1 a millisecond from 0 over `step` ms: fully shown 1 ms after its start, capped at opaque.
        Ref<TweenQuadAlpha> fade = TweenQuadAlpha::Create()->SetQuad(batch, glyph);
        fade->Tween(Ref<Object>(batch), 0, step, step, EasingFunctionLinear::Lerp, start);
        timeline->Append(Ref<ITweenable>(fade));
        if (pUseTypeWriterSound) {
            Ref<TweenPlayDelayedSound> tick = TweenPlayDelayedSound::Create()->Play(SoundConfig::TYPEWRITER_TICK());
            tick->Wait(start);
            timeline->Append(Ref<ITweenable>(tick));
        }
        // Hidden now, or the glyph would show until its own fade begins.
        batch->setQuadAlpha(glyph, 0);
    }
    // The lambda holds a bare `this`, so `Dispose` has to stop the timeline.
    timeline->OnComplete([this](const Value&) { onTypeWriterComplete(); });
    mTypeWriterTimeline = timeline;
    timeline->Start();
    return true;
}

void DynamicTextfield::onTypeWriterComplete() {
    // Cleared before the dispatch, so that a handler can start a new reveal and have it kept.
    mTypeWriterTimeline = nullptr;
    if (mTypeWriterDone && !mTypeWriterDone->isEmpty()) {
        Ref<DynamicTextfield> keepAlive(this);
        mTypeWriterDone->dispatchNone();
    }
}

void DynamicTextfield::StopTypeWriter() {
    if (Ref<TweenTimeline> timeline = std::exchange(mTypeWriterTimeline, nullptr)) {
        timeline->Dispose();
    }
}

void DynamicTextfield::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    StopTypeWriter();
    if (Ref<CustomSignal<>> signal = std::exchange(mTypeWriterDone, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    removeFromParent();
    LocalizationManager::GetInstance()->Unregister(Ref<ILocaleListener>(this));
    dispose();
}

}  // namespace tl
