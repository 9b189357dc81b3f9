#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"
#include "client/managers/localization/ILocaleListener.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

class TweenTimeline;

/// The text field of layouts: it shows the current locale's text again after a change of locale, and can reveal
/// its glyphs one by one, count up to a number, group or abbreviate numbers, put a prefix in front and mask a
/// password. The number, prefix and mask options act on texts set after them.
class DynamicTextfield final : public TextField, public IDisposable, public IUpdateable, public ILocaleListener {
public:
    static constexpr const char* PASSWORD_REPLACEMENT_CHAR = "*";

    DynamicTextfield(int32_t width, int32_t height, std::string_view text, std::string_view fontName = "Verdana",
                     double fontSize = 12, uint32_t color = 0, bool bold = false, double forceScale = -1);
    void OnConstructed() override;

    /// Whether each revealed glyph ticks.
    bool pUseTypeWriterSound = true;

    /// Reveals the text glyph by glyph each time the glyphs are rebuilt.
    void setTypeWriter(bool value);
    /// Texts set afterwards are shown as whole numbers grouped by the locale's separator.
    void setFormatNumbers(bool value) { mFormatNumbers = value; }
    void setTransformNumbers(bool value) { mTransformNumbers = value; }
    void setDisplayAsPassword(bool value) { mDisplayAsPassword = value; }
    bool reachValue() const { return mReachValue; }
    /// Counts the next text up from 0; either value resets the count.
    void setReachValue(bool value);
    /// A prefix for every value shown; empty means none.
    void setAppender(std::string_view value);
    /// Dispatched when a reveal has completed; taken from the pool on first read.
    const Ref<CustomSignal<>>& typeWriterDone();
    bool hasTypeWriterDone() const { return static_cast<bool>(mTypeWriterDone); }

    /// Shows a text through the number, mask and prefix options, remembering its localisation key.
    void setText(std::string_view value) override;
    void setHtmlText(std::string_view value) override;

    /// (Re)starts the reveal on the glyphs of the text set last, laying them out first when they are stale. Returns
    /// whether a reveal runs: a natively drawn text, or one without glyphs, shows whole at once and is never said done.
    bool StartTypeWriter();
    /// Stops a reveal where it is, without the done notice.
    void StopTypeWriter();
    /// One counting step while counting.
    void Update(double time, double deltaTime) override;
    void onLocaleChanged() override;
    void Dispose() override;

protected:
    void createComposedContents() override;

private:
    static constexpr double TYPEWRITER_STEP = 20;
    static constexpr double TYPEWRITER_SLOW_STEP = 60;
    static constexpr int32_t TYPEWRITER_SLOW_GLYPHS = 50;

    std::string maskPassword(std::string_view value) const;
    std::string groupedIfWanted(int32_t value) const;
    void showDirectly(const std::string& value, bool asHtml);
    bool revealGlyphs();
    void onTypeWriterComplete();
    static int32_t CountingStep(int32_t distance);
    static int32_t WholeNumberOf(std::string_view text);

    Ref<CustomSignal<>> mTypeWriterDone;
    bool mFormatNumbers = false;
    bool mTransformNumbers = false;
    bool mDisplayAsPassword = false;
    bool mIsHtmlText = false;
    std::optional<std::string> mRawUnlocalizedText;
    Ref<TweenTimeline> mTypeWriterTimeline;
    bool mIsTypeWriter = false;
    std::optional<std::string> mAppender;
    bool mReachValue = false;
    int32_t mTargetValue = 0;
    int32_t mCurrentValue = 0;
    bool mDisposed = false;
};

}  // namespace tl
