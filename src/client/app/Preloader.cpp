/*
 * Runs the start-up screen as a small state machine driven by enter-frame events. It waits until
 * the stage has a size, builds the overlay group, sets the bar to 25 percent and creates the main
 * class, whose progress reports then move the bar by direct calls. When the main class asks it to
 * finish, the live elements are flattened into one bitmap that fades out by the frame clock, after
 * which the object disposes itself and leaves the dispatcher.
 */
#include "client/app/Preloader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/Tessaloom.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/utils/display/NativeDisplayUtils.h"
#include "client/utils/easing/Easing.h"
#include "platform/PlatformDescription.h"
#include "platform/TimingLog.h"
#include "platform/frame/StageController.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayGroup.h"
#include "platform/overlay/OverlayPicture.h"
#include "platform/overlay/OverlayProgressBar.h"
#include "platform/overlay/OverlayText.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

constexpr double PRELOADER_STAGE_FRAME_RATE = 60;
/// The timing log's name for the drawing of the background, the bar and the version label.
constexpr const char* PRELOADER_SET_UP_STEP = "preloader-set-up";
// The bar at the reference size; the layout scales it.
constexpr double PRELOADER_BAR_WIDTH = 520;
constexpr double PRELOADER_BAR_HEIGHT = 34;
constexpr double PRELOADER_LABEL_FONT_SIZE = 14;
constexpr double PRELOADER_LABEL_MARGIN_MOBILE = 20;
constexpr double PRELOADER_LABEL_MARGIN = 5;
constexpr double PRELOADER_LABEL_TOP = 5;
// The top byte is alpha: the track is about 75 percent opaque, the fill fully opaque.
constexpr Argb PRELOADER_BAR_TRACK = 0xC0132A47u;
constexpr Argb PRELOADER_BAR_FILL = 0xFFFFD23Fu;

// A bright sky over green rolling voxel hills, drawn at the background's reference size.
constexpr int32_t PRELOADER_PICTURE_WIDTH = 1366;
constexpr int32_t PRELOADER_PICTURE_HEIGHT = 1024;
constexpr double PRELOADER_BLOCK = 64;

// Builds the skyline from columns of 64-pixel blocks, each an edge-coloured square with a smaller
// face over it. 1366 / 64 rounds up to 22 columns, the last of which runs past the right edge.
void DrawPreloaderHills(BitmapCanvas& canvas) {
    const double width = PRELOADER_PICTURE_WIDTH;
    const double height = PRELOADER_PICTURE_HEIGHT;
    const int32_t columns = static_cast<int32_t>(std::ceil(width / PRELOADER_BLOCK));
    for (int32_t column = 0; column < columns; ++column) {
        // Two slow waves give a friendly skyline of block columns.
        const double wave = std::sin(column * 0.45) * 1.4 + std::sin(column * 0.17 + 1.3) * 1.1;
        // The two waves stay between -2.5 and 2.5, so a column is 2 to 7 blocks high. Column 0 has
        // a wave of about 1.06, and 3 + round(2.56) gives 6 blocks.
        const int32_t blocks = 3 + static_cast<int32_t>(std::lround(wave + 1.5));
        const double x = column * PRELOADER_BLOCK;
        for (int32_t row = 0; row < blocks; ++row) {
            const double y = height - (row + 1) * PRELOADER_BLOCK;
            const bool top = row == blocks - 1;
            const Argb face = top ? 0xFF5BC236u : ((row + column) % 2 == 0 ? 0xFFB07A45u : 0xFFA36E3Bu);
            const Argb edge = top ? 0xFF3F9A22u : 0xFF7E5530u;
            canvas.fillRect(x, y, PRELOADER_BLOCK, PRELOADER_BLOCK, edge);
            // The face is inset 3 pixels at the left, right and top but 7 at the bottom, which
            // leaves a heavier lower edge.
            canvas.fillRect(x + 3, y + 3, PRELOADER_BLOCK - 6, PRELOADER_BLOCK - 10, face);
        }
    }
}

// Everything scales with size: at 90 the body is a bar 216 wide and 63 high with fully round ends,
// and two circles rise over its upper edge.
void DrawPreloaderCloud(BitmapCanvas& canvas, double x, double y, double size) {
    constexpr Argb CLOUD = 0xF2FFFFFFu;
    canvas.fillRoundedRect(x, y + size * 0.35, size * 2.4, size * 0.7, size * 0.35, CLOUD);
    canvas.fillCircle(x + size * 0.7, y + size * 0.4, size * 0.42, CLOUD);
    canvas.fillCircle(x + size * 1.4, y + size * 0.3, size * 0.55, CLOUD);
}

}  // namespace

Preloader::Preloader(const Ref<Stage>& stage, Ref<Bitmap> background)
    : mStage(stage), mBackgroundPicture(std::move(background)) {}

void Preloader::OnConstructed() {
    // Stage set-up: no scaling, black behind everything, 60 frames a second; then wait for a size.
    mStage->setFrameRate(PRELOADER_STAGE_FRAME_RATE);
    // Dispose undoes this registration, so the preloader stays on the dispatcher until the fade
    // has ended or the client exits.
    StageController::getInstance()->enterFrameNoClosure()->add(Ref<IEnterFrameListener>(this));
}

// Maps progress into the slice that starts at base: 3 of 8 with base 25 and span 50 gives 25 +
// 18.75, truncated to 43. A total that is zero, negative or not a number counts as finished and
// gives the end of the slice.
int32_t Preloader::BarPercent(double current, double total, int32_t base, int32_t span) {
    if (!(total > 0)) {
        return std::min(100, base + span);
    }
    const double percent = std::trunc(base + current / total * span);
    return static_cast<int32_t>(std::clamp(percent, 0.0, 100.0));
}

void Preloader::onEnterFrame(double elapsed) {
    switch (mPhase) {
    case Phase::WaitingForStage:
        if (mStage->stageWidth() != 0 && mStage->stageHeight() != 0) {
            onStageReady();
            // The installed program is all here at once, so its download's frame is this one: the main class starts
            // its queue, whose first requests then go out while this frame is drawn and shown, not a frame later.
            onDownloadFrame();
        }
        break;
    case Phase::Downloading:
        onDownloadFrame();
        break;
    case Phase::Fading:
        onFadeFrame();
        break;
    // Nothing to do per frame here: in Started, the main class moves the bar through its reports.
    case Phase::Started:
    case Phase::Disposed:
        break;
    }
}

void Preloader::onStageReady() {
    const uint32_t setUpStep = TimingLog::BeginStep(PRELOADER_SET_UP_STEP);
    OSConfig::Initialize();
    mContainer = New<OverlayGroup>();
    // Hidden until layout has placed the children, so that they are not drawn at their initial
    // positions.
    mContainer->setVisible(false);
    Ref<Bitmap> picture = std::exchange(mBackgroundPicture, nullptr);
    mBackground = New<OverlayPicture>(picture ? picture : DrawBackground());
    mBackground->setSmoothing(true);
    mBar = New<OverlayGroup>();
    auto fill = New<OverlayProgressBar>();
    // showBarFrame finds the fill again by this name, as no member refers to it.
    fill->setName(CHILDREN_NAME_BAR_ANIMATION);
    fill->setColors(PRELOADER_BAR_TRACK, PRELOADER_BAR_FILL);
    fill->setSize(PRELOADER_BAR_WIDTH, PRELOADER_BAR_HEIGHT);
    mBar->addChild(fill);
    mContainer->addChild(mBackground);
    mContainer->addChild(mBar);
    Overlay::GetInstance()->add(mContainer);
    showBarFrame(0);
    // Needs the container, background and bar to exist, and sets mScale and the size from which
    // the version label is built afterwards.
    layout();
    Version::Initialize();
    createVersionLabel();
    LogInfo("preloader shown, version {}", Version::BuildVersion);
    mPhase = Phase::Downloading;
    TimingLog::EndStep(PRELOADER_SET_UP_STEP, setUpStep);
}

void Preloader::layout() {
    const PlatformDescription& platform = PlatformDescription::Current();
    double width = mStage->stageWidth();
    double height = mStage->stageHeight();
    if (OSConfig::IsRealMobile()) {
        width = platform.screenResolutionX;
        height = platform.screenResolutionY;
    }
    // The longer side is taken as the width, so a portrait size of 768 by 1024 is still laid out
    // as 1024 by 768.
    mWidth = std::max(width, height);
    mHeight = std::min(width, height);
    if (mWidth == mLastWidth && mHeight == mLastHeight) {
        return;
    }
    mLastWidth = mWidth;
    mLastHeight = mHeight;
    // The smaller ratio makes the bar fit both ways: 1366 by 768 gives min(1.33, 1) = 1.
    mScale = std::min(mWidth / REFERENCE_WIDTH, mHeight / REFERENCE_HEIGHT);
    // The background covers the screen, centred.
    const double cover = std::max(mWidth / BACKGROUND_WIDTH, mHeight / BACKGROUND_HEIGHT);
    // For 1366 by 768 the cover factor is max(0.5, 0.375) = 0.5, so the picture becomes 1366 by
    // 1024 and is placed at y = -128, cropped equally above and below.
    const double pictureWidth = BACKGROUND_WIDTH * cover;
    const double pictureHeight = BACKGROUND_HEIGHT * cover;
    mBackground->setPosition((mWidth - pictureWidth) / 2, (mHeight - pictureHeight) / 2);
    mBackground->setSize(pictureWidth, pictureHeight);
    mBar->setScale(mScale);
    mBar->setPosition((mWidth - PRELOADER_BAR_WIDTH * mScale) / 2, mHeight - BAR_BOTTOM_DISTANCE * mScale);
    mContainer->setVisible(true);
}

// Measures the text in a screen-sized box first, so that a tight box does not limit the result,
// then shrinks the box to the text and puts it in the top right corner.
void Preloader::createVersionLabel() {
    TextFormat format;
    format.font = "Verdana";
    format.size = PRELOADER_LABEL_FONT_SIZE * mScale;
    format.color = 0x000000;
    format.bold = true;
    mVersionLabel = New<OverlayText>();
    mVersionLabel->setFormat(format);
    mVersionLabel->setWordWrap(false);
    mVersionLabel->setSize(mWidth, mHeight);
    mVersionLabel->setText("Version " + Version::BuildVersion);
    // A line that sizes itself keeps a small gutter round its text, so that no glyph's edge is cut off.
    constexpr double LABEL_GUTTER = 4;
    const double textWidth = std::ceil(mVersionLabel->textWidth()) + LABEL_GUTTER;
    const double textHeight = std::ceil(mVersionLabel->textHeight()) + LABEL_GUTTER;
    const bool mobile = OSConfig::IsRealMobile();
    const double margin = (mobile ? PRELOADER_LABEL_MARGIN_MOBILE : PRELOADER_LABEL_MARGIN) * mScale;
    mVersionLabel->setSize(textWidth, textHeight);
    mVersionLabel->setPosition(mWidth - margin - textWidth, PRELOADER_LABEL_TOP * mScale);
    mContainer->addChild(mVersionLabel);
}

void Preloader::onDownloadFrame() {
    if (!mToldPageLoaded) {
        mToldPageLoaded = true;
        if (OSConfig::IsWeb() && ApplicationStateHandler::javascript) {
            ApplicationStateHandler::javascript->call("gameLoaded");
        }
    }
    layout();
    // The installed program is all here at once: the download is complete on the first frame.
    constexpr double LOADED_BYTES = 1;
    constexpr double TOTAL_BYTES = 1;
    UpdateBar(LOADED_BYTES, TOTAL_BYTES, 0, FIRST_FRAME_PERCENT);
    if (LOADED_BYTES / TOTAL_BYTES * FIRST_FRAME_PERCENT >= FIRST_FRAME_PERCENT) {
        // Set before the main class is made: creating it starts the queue, and a phase set by
        // anything that follows from that must not be overwritten here.
        mPhase = Phase::Started;
        createMainClass();
    }
}

void Preloader::createMainClass() {
    Ref<Preloader> self(this);
    mMainClass = New<Tessaloom>(self);
}

// Once the live elements are released there is no bar, and later reports are ignored.
void Preloader::UpdateBar(double current, double total, int32_t base, int32_t span) {
    if (mBar) {
        showBarFrame(BarPercent(current, total, base, span));
    }
}

void Preloader::showBarFrame(int32_t frame) {
    if (auto fill = As<OverlayAnimation>(NativeDisplayUtils::getChildByName(mBar, CHILDREN_NAME_BAR_ANIMATION))) {
        fill->gotoAndStop(frame);
    }
}

// Fills 25 to 75 percent: 6 of 12 steps show 50.
void Preloader::BaseInitializationNodeFinished(int32_t current, int32_t total) {
    UpdateBar(current, total, FIRST_FRAME_PERCENT, BASE_INITIALIZATION_PERCENT);
}

// Fills 75 to 100 percent: 1 of 10 resources gives 77.5, shown as 77.
void Preloader::BaseResourceNodeFinished(int32_t current, int32_t total) {
    UpdateBar(current, total, FIRST_FRAME_PERCENT + BASE_INITIALIZATION_PERCENT, BASE_RESOURCES_PERCENT);
}

// A repeated call is ignored while the fade runs or after disposal, so the fade cannot start over.
void Preloader::FinishPreloading() {
    if (mDisposed || mPhase == Phase::Fading) {
        return;
    }
    // The sizes are 0 until the first layout, and the bitmap gets at least one pixel each way.
    const int32_t width = std::max(1, static_cast<int32_t>(mWidth));
    const int32_t height = std::max(1, static_cast<int32_t>(mHeight));
    Ref<Bitmap> picture = New<Bitmap>(width, height, false, 0xFF000000u);
    {
        BitmapCanvas canvas(*picture);
        if (mContainer && mContainer->visible()) {
            mContainer->draw(canvas);
        }
    }
    // Only now, since the snapshot is drawn from the live elements; it takes their place on the
    // overlay within the same call.
    releaseLiveElements();
    mSnapshot = New<OverlayPicture>(picture);
    mSnapshot->setSmoothing(true);
    mSnapshot->setSize(width, height);
    Overlay::GetInstance()->add(mSnapshot);
    // A negative start means not yet timed. The first fade frame sets it, so long work between
    // this call and that frame does not shorten the fade.
    mFadeStart = -1;
    mPhase = Phase::Fading;
    LogInfo("preloader fading out");
}

void Preloader::onFadeFrame() {
    const double now = DeltaTime::pLastTime;
    if (mFadeStart < 0) {
        mFadeStart = now;
    }
    // Capped at the duration, so a long frame ends the fade at its final value instead of running
    // the easing past its range.
    const double elapsed = std::min(now - mFadeStart, FADE_DURATION_MS);
    const double alpha = EasingFunctionQuintic::Out(0, elapsed, 1, 0, FADE_DURATION_MS);
    mSnapshot->setAlpha(std::max(0.0, alpha));
    if (elapsed >= FADE_DURATION_MS || alpha <= 0) {
        Dispose();
    }
}

// Serves both the start of the fade and Dispose, and does nothing to the overlay the second time.
// The background, bar and label are children of the container, so they leave the overlay with it.
void Preloader::releaseLiveElements() {
    if (mContainer) {
        NativeDisplayUtils::stopAllChilds(mContainer);
        NativeDisplayUtils::removeChilds(mContainer);
        Overlay::GetInstance()->remove(mContainer);
    }
    mContainer = nullptr;
    mBackground = nullptr;
    mBar = nullptr;
    mVersionLabel = nullptr;
}

// Called at the end of the fade and at exit, so it copes with live elements, with a snapshot or
// with neither.
void Preloader::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    mPhase = Phase::Disposed;
    StageController::getInstance()->enterFrameNoClosure()->remove(Ref<IEnterFrameListener>(this));
    if (mSnapshot) {
        Overlay::GetInstance()->remove(mSnapshot);
        mSnapshot = nullptr;
    }
    releaseLiveElements();
}

// Paints from back to front: sky, clouds, hills. The picture has half the width and height that
// layout assumes, 1366 by 1024 against 2732 by 2048, so its proportions match.
Ref<Bitmap> Preloader::DrawBackground() {
    Ref<Bitmap> picture = New<Bitmap>(PRELOADER_PICTURE_WIDTH, PRELOADER_PICTURE_HEIGHT, false, 0xFF000000u);
    BitmapCanvas canvas(*picture);
    canvas.fillVerticalGradient(0, 0, PRELOADER_PICTURE_WIDTH, PRELOADER_PICTURE_HEIGHT,
                                {{0, 0xFF3E9BF0u}, {0.65, 0xFF8FD3FFu}, {1, 0xFFCDEEFFu}});
    DrawPreloaderCloud(canvas, 140, 150, 90);
    DrawPreloaderCloud(canvas, 860, 90, 70);
    DrawPreloaderCloud(canvas, 560, 330, 55);
    DrawPreloaderHills(canvas);
    return picture;
}

}  // namespace tl
