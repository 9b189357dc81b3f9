#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class LoadingScreenCloud;
class PlovetteJSONSprite;
class ProgressBar9Slice;
class Quad;
class TextField;

/// The part of the full loading screen that every showing has: the background in the season's colours, the progress
/// bar with its message, the waiting dots before the first report, the rotating hints and the drifting clouds.
class LoadingScreenBaseDisplayer final : public virtual Object {
public:
    static constexpr double TIME_FOR_DOT = 300;
    static constexpr const char* DOT = ".";
    static constexpr double TIME_FOR_TIP_CHANGE = 3700;

    /// The hints drawn from, filled on first use.
    static const std::vector<std::string>& pValidHints();

    /// Takes its components from the loading screen's built layout.
    void Build(const PlovetteJSONSprite& layout);
    void Show();
    void Reset();
    void Update(double time, double deltaTime);
    /// Shows a hint drawn at random from the whole list; the same one may come twice in a row.
    void UpdateHint();
    /// A loader's report: progress from 0 to 1 and a localisation key of the running step, or empty.
    void UpdateLoadingBarProgress(double progress, const std::string& messageId = "");

private:
    Ref<Quad> mBackground;
    Ref<DisplayObject> mBarContainer;
    Ref<ProgressBar9Slice> mBar;
    Ref<TextField> mBarMessage;
    Ref<DisplayObject> mPreDownloadingContainer;
    Ref<TextField> mFakeDots;
    Ref<TextField> mTipMessage;
    std::vector<Ref<TextField>> mSkyLines;  // take the ink that reads on the sky of the hour
    std::vector<Ref<LoadingScreenCloud>> mClouds;
    int32_t mDotCounter = 0;
    std::string mDots = DOT;
    double mLastDotTime = 0;
    double mHintTimer = 0;
};

}  // namespace tl
