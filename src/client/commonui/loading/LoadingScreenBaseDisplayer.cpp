/*
 * Drives the parts of the loading screen that are common to all its areas: sky, clouds, progress
 * bar, waiting dots and hints. Build finds the widgets in the layout and must run before the other
 * methods have anything to act on. Show then sets colours and starting state, Update moves clouds,
 * dots and hints with time, and UpdateLoadingBarProgress replaces the waiting part with real
 * progress. A widget the layout lacks stays null and is skipped.
 */
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"

#include <cmath>

#include "base/Random.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/loading/LoadingScreenCloud.h"
#include "client/commonui/ui/ProgressBar9Slice.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/seasons/SeasonManager.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr int32_t LOADING_DOTS_MAX = 2;
// The lines that stand on the sky itself: dark ink on the pale lower sky of the day, white on the night's.
constexpr uint32_t SKY_INK_DARK = 0x1F3552;
constexpr uint32_t SKY_INK_LIGHT = 0xFFFFFF;
// The sky's lower edge is drawn by its last two vertices.
constexpr size_t SKY_LOWER_VERTEX = 2;

/// The relative luminance of a colour (0xRRGGBB), 0 for black to 1 for white.
double RelativeLuminance(uint32_t colour) {
    // Weights for red, green and blue; they add up to 1, so white gives 1.
    constexpr double WEIGHTS[] = {0.2126, 0.7152, 0.0722};
    double sum = 0;
    for (int32_t channel = 0; channel < 3; ++channel) {
        // The shift runs 16, 8, 0, so 0x1F3552 splits into 0x1F, 0x35 and 0x52, each scaled to 0
        // to 1.
        const double value = static_cast<double>(colour >> (16 - 8 * channel) & 0xFF) / 255;
        // Undoes the sRGB curve before weighting, since luminance adds up only in linear light;
        // very dark values use the straight part of the curve.
        sum += WEIGHTS[channel] * (value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double ContrastRatio(uint32_t first, uint32_t second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The added 0.05 keeps the divisor above zero. White and black give 1.05 / 0.05 = 21, equal
    // colours give 1, and the order of the arguments does not matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// The ink that reads best on a sky whose lower edge has this colour.
uint32_t SkyInkFor(uint32_t lowerSky) {
    // On a white sky the dark ink scores about 12.4 against 1 for white; on a black sky it scores
    // about 1.7 against 21. The choice flips near a sky luminance of 0.25, and a tie takes the
    // dark ink.
    return ContrastRatio(SKY_INK_DARK, lowerSky) >= ContrastRatio(SKY_INK_LIGHT, lowerSky) ? SKY_INK_DARK
                                                                                           : SKY_INK_LIGHT;
}

}  // namespace

const std::vector<std::string>& LoadingScreenBaseDisplayer::pValidHints() {
    // Written out because the key numbers have gaps. UpdateHint takes its range from the list's
    // size, so a key can be added or removed here alone, as long as one remains.
    static const std::vector<std::string> hints = {
        "KT_LOADING_SCREEN_HINT_01", "KT_LOADING_SCREEN_HINT_02", "KT_LOADING_SCREEN_HINT_03",
        "KT_LOADING_SCREEN_HINT_04", "KT_LOADING_SCREEN_HINT_05", "KT_LOADING_SCREEN_HINT_06",
        "KT_LOADING_SCREEN_HINT_08", "KT_LOADING_SCREEN_HINT_10", "KT_LOADING_SCREEN_HINT_12",
        "KT_LOADING_SCREEN_HINT_13", "KT_LOADING_SCREEN_HINT_15", "KT_LOADING_SCREEN_HINT_16",
        "KT_LOADING_SCREEN_HINT_17", "KT_LOADING_SCREEN_HINT_19", "KT_LOADING_SCREEN_HINT_20",
        "KT_LOADING_SCREEN_HINT_22", "KT_LOADING_SCREEN_HINT_23",
    };
    return hints;
}

void LoadingScreenBaseDisplayer::Build(const PlovetteJSONSprite& layout) {
    mBackground = layout.GetComponentByName<Quad>("background");
    mBarContainer = layout.GetComponentByName<DisplayObject>("progress_bar_container");
    mBar = layout.GetComponentByName<ProgressBar9Slice>("progress_bar");
    mBarMessage = layout.GetComponentByName<TextField>("progress_bar_message");
    mPreDownloadingContainer = layout.GetComponentByName<DisplayObject>("pre_downloading_container");
    mFakeDots = layout.GetComponentByName<TextField>("pre_downloading_fake_dots");
    mTipMessage = layout.GetComponentByName<TextField>("tip_message");
    // Emptied first, as the clouds are below, so that building again does not keep widgets of the
    // earlier layout.
    mSkyLines.clear();
    for (const char* name : {"progress_bar_message", "pre_downloading_message", "pre_downloading_fake_dots"}) {
        if (Ref<TextField> line = layout.GetComponentByName<TextField>(name)) {
            mSkyLines.push_back(std::move(line));
        }
    }
    std::vector<PlovetteJSONSprite::Component> clouds;
    layout.GetComponentsByClass(ClassOf<Object>::Of<LoadingScreenCloud>(), clouds);
    mClouds.clear();
    for (const PlovetteJSONSprite::Component& cloud : clouds) {
        mClouds.push_back(As<LoadingScreenCloud>(cloud));
    }
    if (mBackground && ApplicationStateHandler::screen) {
        // The sky covers the whole stage, whatever its shape; layouts measure in the reference screen's pixels.
        mBackground->setWidth(ApplicationStateHandler::screen->stageWidth);
        mBackground->setHeight(ApplicationStateHandler::screen->stageHeight);
    }
    if (mBarMessage) {
        mBarMessage->setVisible(false);
    }
    if (mBarContainer) {
        mBarContainer->setVisible(true);
    }
}

void LoadingScreenBaseDisplayer::Show() {
    if (mBackground) {
        const SeasonManager::LoadingColors& colors = SeasonManager::GetInstance()->GetLoadingScreenColors();
        // The season's colours need at least four entries, one per vertex. The ink is then chosen
        // from vertex 2 alone, so the other lower corner has no say in it.
        for (int32_t vertex = 0; vertex < 4; ++vertex) {
            mBackground->setVertexColor(vertex, colors[static_cast<size_t>(vertex)]);
        }
        const uint32_t ink = SkyInkFor(colors[SKY_LOWER_VERTEX]);
        for (const Ref<TextField>& line : mSkyLines) {
            line->setColor(ink);
        }
    }
    if (mBarMessage) {
        mBarMessage->setVisible(false);
        mBarMessage->setText("");
    }
    for (const Ref<DisplayObject>& part : {mBarContainer, mPreDownloadingContainer}) {
        if (part) {
            part->setVisible(true);
        }
    }
    mDotCounter = 0;
    mDots = DOT;
    // Starts the wait at this show; with the time of an earlier one the dots would step on the
    // next update.
    mLastDotTime = DeltaTime::pLastTime;
    UpdateHint();
}

void LoadingScreenBaseDisplayer::UpdateHint() {
    if (!mTipMessage) {
        return;
    }
    const std::vector<std::string>& hints = pValidHints();
    // With 17 hints the upper bound is 16, the last index; the cast below cuts off a fraction, so
    // a draw of 3.7 takes hint 3.
    const auto last = static_cast<double>(hints.size() - 1);
    const auto drawn = static_cast<size_t>(RandomCustom::NumberBetween(0, last));
    mTipMessage->setText(localize(hints[drawn]));
}

void LoadingScreenBaseDisplayer::Update(double time, double deltaTime) {
    for (const Ref<LoadingScreenCloud>& cloud : mClouds) {
        cloud->Update(time, deltaTime);
    }
    if (mPreDownloadingContainer && mPreDownloadingContainer->visible() && time - mLastDotTime > TIME_FOR_DOT) {
        mLastDotTime = time;
        mDotCounter = mDotCounter >= LOADING_DOTS_MAX ? 0 : mDotCounter + 1;
        // The counter runs 0, 1, 2 and back to 0, which gives one, two, three and again one copy
        // of DOT.
        mDots = mDotCounter == 0 ? std::string(DOT) : mDots + DOT;
        if (mFakeDots) {
            mFakeDots->setText(mDots);
        }
    }
    mHintTimer += deltaTime;
    if (mHintTimer >= TIME_FOR_TIP_CHANGE) {
        // Set to 0 without carrying the surplus over, so one long frame changes the hint once, not
        // several times.
        mHintTimer = 0;
        UpdateHint();
    }
}

void LoadingScreenBaseDisplayer::UpdateLoadingBarProgress(double progress, const std::string& messageId) {
    // The waiting part stays hidden until the next Show, which also stops the dots in Update.
    if (mPreDownloadingContainer) {
        mPreDownloadingContainer->setVisible(false);
    }
    if (mBarContainer) {
        mBarContainer->setVisible(progress > 0);
    }
    // At 0 the bar is hidden and keeps its last ratio.
    if (progress > 0 && mBar) {
        mBar->setRatio(progress);
    }
    if (!mBarMessage) {
        return;
    }
    // Hidden first, so that an empty id, a missing locale or an empty translation leaves no
    // earlier message on screen.
    mBarMessage->setVisible(false);
    if (messageId.empty() || !LocalizationManager::GetInstance()->pCurrentLocale) {
        return;
    }
    const std::string text = localize(messageId);
    if (!text.empty()) {
        mBarMessage->setText(text);
        mBarMessage->setVisible(true);
    }
}

void LoadingScreenBaseDisplayer::Reset() {
    // Only the bar and the clouds need this; Show sets the colours, message, dots and hint afresh.
    if (mBar) {
        mBar->Reset();
    }
    for (const Ref<LoadingScreenCloud>& cloud : mClouds) {
        cloud->Reset();
    }
}

}  // namespace tl
