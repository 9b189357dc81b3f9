#include "platform/stage/StageWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "platform/PlatformDescription.h"
#include "platform/gpu/GpuDriverLoadAhead.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/GameControllers.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/SdlKeyCodes.h"
#include "platform/system/SessionBus.h"

namespace tl {

namespace {

// Lines scrolled by one notch of the wheel, as desktop systems usually scroll.
constexpr int32_t WHEEL_LINES_PER_NOTCH = 3;

// Drivers that draw nowhere: a window on them is no window, unless someone asked for one by name.
constexpr std::string_view HEADLESS_VIDEO_DRIVERS[] = {"offscreen", "dummy", "evdev"};

bool HasDisplayServer() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && display[0]) || (wayland && wayland[0]);
}

/// The session bus's address as the video starts, from then until the GL driver's load beside it has ended.
std::optional<NoSessionBusScope>& NoBusWhileTheVideoStarts() {
    static std::optional<NoSessionBusScope> scope;
    return scope;
}

/// Set once the GL library has loaded: the video's start is then whole, until the video starts again.
bool sVideoFinished = false;

/// Waits for the GL driver's load that the video's start began, then puts the environment back.
void EndDriverLoad() {
    GpuDriverLoadAhead::Wait();
    NoBusWhileTheVideoStarts().reset();
}

/// Starts the video, with the GL driver's library loading beside it until `FinishSdlVideo`; nothing once started.
bool BeginSdlVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    const char* requestedDriver = std::getenv("SDL_VIDEODRIVER");
    const bool driverRequested = requestedDriver && requestedDriver[0];
    if (!driverRequested && !HasDisplayServer()) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // On X11, SDL makes the OpenGL ES context through GLX where GLX offers one and through EGL otherwise. GLX is
    // left to choose on purpose: with a software rasteriser it shows each frame through shared memory, where EGL
    // sends the frame's pixels to the display server over its socket, 3 MB a frame at 1024 by 768.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    sVideoFinished = false;
    // The video looks for the session bus as it starts, once for the process: where none can be found, it is told
    // so rather than starting a child process to look.
    NoBusWhileTheVideoStarts().emplace();
    // The events come first, as the video would start them: their start loads the message-bus library, and a
    // library that loads while the driver does waits for it. The video's start then runs beside the driver's load,
    // which is waited for before the environment is put back.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        NoBusWhileTheVideoStarts().reset();
        return false;
    }
    GpuDriverLoadAhead::Start();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        EndDriverLoad();
        SDL_Quit();
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    for (std::string_view headless : HEADLESS_VIDEO_DRIVERS) {
        if (!driverRequested && driver == headless) {
            error = "no display: the system offers only the " + std::string(driver) + " video driver";
            EndDriverLoad();
            SDL_Quit();
            return false;
        }
    }
    return true;
}

/// Loads the GL library, once the driver's load has ended, and starts the game controllers; once a process.
bool FinishSdlVideo(std::string& error) {
    if (sVideoFinished) {
        return true;
    }
    // The GL library's load below takes the driver, which then is in the process.
    EndDriverLoad();
    // Loaded once for the process, so that closing a window does not unload the driver under a new one. An X display
    // without GLX still draws through EGL, which SDL takes only when told so as its video starts.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            SDL_Quit();
            return false;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            LogWarn("the OpenGL ES library does not load: {}", SDL_GetError());
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarn("game controllers are not available: {}", SDL_GetError());
    }
    sVideoFinished = true;
    return true;
}

void FillModifiers(StageEvent& event) {
    const SDL_Keymod modifiers = SDL_GetModState();
    event.ctrlKey = (modifiers & KMOD_CTRL) != 0;
    event.shiftKey = (modifiers & KMOD_SHIFT) != 0;
    event.altKey = (modifiers & KMOD_ALT) != 0;
    event.commandKey = (modifiers & KMOD_GUI) != 0;
}

struct MouseButtonEvents {
    uint8_t button;
    std::string_view down;
    std::string_view up;
    std::string_view click;
};

constexpr MouseButtonEvents MOUSE_BUTTON_EVENTS[] = {
    {SDL_BUTTON_LEFT, StageEventType::MOUSE_DOWN, StageEventType::MOUSE_UP, StageEventType::CLICK},
    {SDL_BUTTON_MIDDLE, StageEventType::MIDDLE_MOUSE_DOWN, StageEventType::MIDDLE_MOUSE_UP,
     StageEventType::MIDDLE_CLICK},
    {SDL_BUTTON_RIGHT, StageEventType::RIGHT_MOUSE_DOWN, StageEventType::RIGHT_MOUSE_UP, StageEventType::RIGHT_CLICK},
};

/// Asks the windows made from now on for a framebuffer like the GPU context's back buffer, or for SDL's least.
void RequestWindowFramebuffer(bool likeTheBackBuffer) {
    const int channelBits = likeTheBackBuffer ? 8 : 3;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, likeTheBackBuffer ? 8 : 2);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, likeTheBackBuffer ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, likeTheBackBuffer ? 24 : 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, likeTheBackBuffer ? 8 : 0);
}

/// The stage's size for `options`: as asked, or narrowed to the first screen's usable area when it is a default.
std::pair<int32_t, int32_t> StageSizeOnScreen(const StageWindowOptions& options) {
    SDL_Rect usable;
    if (!options.fitScreen || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {options.stageWidth, options.stageHeight};
    }
    return {std::min(options.stageWidth, usable.w), std::min(options.stageHeight, usable.h)};
}

}  // namespace

bool StageWindow::StartVideo(std::string& error) {
    return BeginSdlVideo(error);
}

Ref<StageWindow> StageWindow::Open(const StageWindowOptions& options, std::string& error) {
    if (!BeginSdlVideo(error) || !FinishSdlVideo(error)) {
        return nullptr;
    }
    PlatformDescription::DetectScreen();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const std::pair<int32_t, int32_t> stageSize = StageSizeOnScreen(options);
    auto create = [&options, flags, stageSize] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageSize.first,
                                stageSize.second, flags);
    };
    // A framebuffer with the channels, depth and stencil of the GPU context's own back buffer lets frames be drawn
    // straight into the window; a system that offers none gets a plain window, and frames are copied into it.
    RequestWindowFramebuffer(true);
    SDL_Window* window = create();
    if (!window) {
        RequestWindowFramebuffer(false);
        window = create();
    }
    if (!window) {
        error = std::string("the window cannot open: ") + SDL_GetError();
        return nullptr;
    }
    // With a keyboard of its own the window takes text all the time, so that what the player types in the moment
    // before a field takes the focus is not lost; an on-screen keyboard shows only while a field asks for it.
    if (SDL_HasScreenKeyboardSupport() == SDL_TRUE) {
        SDL_StopTextInput();
    } else {
        SDL_StartTextInput();
    }
    auto stage = New<Stage>(stageSize.first, stageSize.second);
    auto stageWindow = New<StageWindow>(window, stage);
    stage->setHost(stageWindow);
    return stageWindow;
}

StageWindow::StageWindow(SDL_Window* window, const Ref<Stage>& stage) : mWindow(window), mStage(stage) {
    updateLetterbox();
}

void StageWindow::windowSize(int32_t& width, int32_t& height) const {
    int w = 0;
    int h = 0;
    if (mWindow) {
        SDL_GetWindowSize(mWindow, &w, &h);
    }
    width = w;
    height = h;
}

void StageWindow::resizeWindow(int32_t width, int32_t height) {
    if (mWindow) {
        SDL_SetWindowSize(mWindow, width, height);
        updateLetterbox();
    }
}

void StageWindow::setIcon(const Bitmap& picture) {
    if (!mWindow || picture.disposed()) {
        return;
    }
    // The system takes colours that are not premultiplied.
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(picture.width()) * picture.height());
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            pixels.push_back(picture.getPixel32(x, y));
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width(), picture.height(), 32,
                                                              picture.width() * static_cast<int>(sizeof(uint32_t)),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        LogWarn("the window keeps the system's icon: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(mWindow, surface);
    SDL_FreeSurface(surface);
}

void StageWindow::updateLetterbox() {
    int32_t width = 0;
    int32_t height = 0;
    windowSize(width, height);
    mLetterbox = Letterbox::Fit(mStage->stageWidth(), mStage->stageHeight(), width, height);
}

bool StageWindow::pollEvent(StageEvent& event) {
    SDL_Event sdlEvent;
    while (mPending.empty() && !mDisposed && SDL_PollEvent(&sdlEvent)) {
        translate(sdlEvent);
    }
    if (mPending.empty()) {
        return false;
    }
    event = std::move(mPending.front());
    mPending.pop_front();
    return true;
}

void StageWindow::applyDefaultAction(const StageEvent& event) {
    if (event.defaultPrevented) {
        return;
    }
    if (event.type == StageEventType::KEY_DOWN && event.keyCode == KeyCode::ESCAPE &&
        mStage->displayState() != StageDisplayState::Normal) {
        mStage->setDisplayState(StageDisplayState::Normal);
    }
}

void StageWindow::push(StageEvent event) {
    mPending.push_back(std::move(event));
}

StageEvent StageWindow::pointerEvent(std::string_view type, double windowX, double windowY) const {
    StageEvent event;
    event.type = type;
    event.stageX = mLetterbox.toStageX(windowX);
    event.stageY = mLetterbox.toStageY(windowY);
    event.buttonDown = (mButtonsDown & SDL_BUTTON_LMASK) != 0;
    FillModifiers(event);
    return event;
}

void StageWindow::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: {
        StageEvent exiting;
        exiting.type = StageEventType::EXITING;
        push(exiting);
        mQuitRequested = true;
        break;
    }
    case SDL_WINDOWEVENT:
        translateWindowEvent(event);
        break;
    case SDL_MOUSEMOTION: {
        StageEvent move = pointerEvent(StageEventType::MOUSE_MOVE, event.motion.x, event.motion.y);
        mStage->setMousePosition(move.stageX, move.stageY);
        push(move);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        translateMouseButton(event, true);
        break;
    case SDL_MOUSEBUTTONUP:
        translateMouseButton(event, false);
        break;
    case SDL_MOUSEWHEEL: {
        StageEvent wheel = pointerEvent(StageEventType::MOUSE_WHEEL, 0, 0);
        wheel.stageX = mStage->mouseX();
        wheel.stageY = mStage->mouseY();
        const int32_t notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        wheel.delta = notches * WHEEL_LINES_PER_NOTCH;
        push(wheel);
        break;
    }
    case SDL_KEYDOWN:
        translateKey(event, true);
        break;
    case SDL_KEYUP:
        translateKey(event, false);
        break;
    case SDL_TEXTINPUT: {
        StageEvent text;
        text.type = StageEventType::TEXT_INPUT;
        text.text = event.text.text;
        push(text);
        break;
    }
    case SDL_TEXTEDITING: {
        StageEvent editing;
        editing.type = StageEventType::TEXT_EDITING;
        editing.text = event.edit.text;
        editing.selectionStart = event.edit.start;
        editing.selectionLength = event.edit.length;
        push(editing);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        translateTouch(event);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        GameControllers::GetInstance()->handleSdlEvent(event);
        break;
    default:
        break;
    }
}

void StageWindow::translateWindowEvent(const SDL_Event& event) {
    auto simple = [this](std::string_view type) {
        StageEvent stageEvent;
        stageEvent.type = type;
        stageEvent.stageX = mStage->mouseX();
        stageEvent.stageY = mStage->mouseY();
        push(stageEvent);
    };
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        updateLetterbox();
        // The window manager may have changed the display state itself.
        const bool fullScreen = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN) != 0;
        if (fullScreen != (mStage->displayState() != StageDisplayState::Normal)) {
            mStage->displayStateChanged(fullScreen ? StageDisplayState::FullScreen : StageDisplayState::Normal);
        }
        simple(StageEventType::RESIZE);
        break;
    }
    case SDL_WINDOWEVENT_ENTER:
        simple(StageEventType::MOUSE_OVER);
        simple(StageEventType::ROLL_OVER);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        simple(StageEventType::MOUSE_OUT);
        simple(StageEventType::ROLL_OUT);
        simple(StageEventType::MOUSE_LEAVE);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Keys typed before this reach no field: whoever drives the window from outside waits for this line.
        LogInfo("window: it has the keyboard's focus");
        simple(StageEventType::FOCUS_IN);
        simple(StageEventType::ACTIVATE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        simple(StageEventType::FOCUS_OUT);
        simple(StageEventType::DEACTIVATE);
        break;
    default:
        break;
    }
}

void StageWindow::translateMouseButton(const SDL_Event& event, bool down) {
    for (const auto& entry : MOUSE_BUTTON_EVENTS) {
        if (entry.button != event.button.button) {
            continue;
        }
        const uint32_t mask = SDL_BUTTON(entry.button);
        const bool wasDown = (mButtonsDown & mask) != 0;
        mButtonsDown = down ? (mButtonsDown | mask) : (mButtonsDown & ~mask);
        StageEvent stageEvent = pointerEvent(down ? entry.down : entry.up, event.button.x, event.button.y);
        mStage->setMousePosition(stageEvent.stageX, stageEvent.stageY);
        push(stageEvent);
        // A click is a press and a release of the same button on the stage.
        if (!down && wasDown) {
            stageEvent.type = entry.click;
            push(stageEvent);
        }
    }
}

void StageWindow::translateKey(const SDL_Event& event, bool down) {
    StageEvent key;
    key.type = down ? StageEventType::KEY_DOWN : StageEventType::KEY_UP;
    key.keyCode = KeyCodeOfSdlKey(event.key.keysym.sym, event.key.keysym.scancode);
    key.charCode = CharCodeOfSdlKey(event.key.keysym.sym, event.key.keysym.mod);
    key.repeat = event.key.repeat != 0;
    const uint16_t modifiers = event.key.keysym.mod;
    key.ctrlKey = (modifiers & KMOD_CTRL) != 0;
    key.shiftKey = (modifiers & KMOD_SHIFT) != 0;
    key.altKey = (modifiers & KMOD_ALT) != 0;
    key.commandKey = (modifiers & KMOD_GUI) != 0;
    push(key);
}

void StageWindow::translateTouch(const SDL_Event& event) {
    const int64_t finger = event.tfinger.fingerId;
    auto found = mTouchIds.find(finger);
    if (found == mTouchIds.end()) {
        if (event.type != SDL_FINGERDOWN) {
            return;
        }
        found = mTouchIds.emplace(finger, mNextTouchId++).first;
        if (!mPrimaryFinger) {
            mPrimaryFinger = finger;
        }
    }
    int32_t width = 0;
    int32_t height = 0;
    windowSize(width, height);
    const std::string_view type = event.type == SDL_FINGERDOWN ? StageEventType::TOUCH_BEGIN
                                  : event.type == SDL_FINGERUP ? StageEventType::TOUCH_END
                                                               : StageEventType::TOUCH_MOVE;
    StageEvent touch = pointerEvent(type, event.tfinger.x * width, event.tfinger.y * height);
    touch.touchPointID = found->second;
    touch.isPrimaryTouchPoint = mPrimaryFinger == finger;
    touch.pressure = event.tfinger.pressure;
    push(touch);
    if (event.type == SDL_FINGERUP) {
        mTouchIds.erase(found);
        if (mPrimaryFinger == finger) {
            mPrimaryFinger.reset();
        }
    }
}

bool StageWindow::requestDisplayState(StageDisplayState state) {
    if (!mWindow) {
        return false;
    }
    const uint32_t flags = state == StageDisplayState::Normal ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(mWindow, flags) != 0) {
        LogWarn("the display state cannot change: {}", SDL_GetError());
        return false;
    }
    updateLetterbox();
    return true;
}

void StageWindow::startTextInput(const GpuRect& area) {
    SDL_Rect rectangle;
    rectangle.x = mLetterbox.offsetX + static_cast<int>(area.x * mLetterbox.scale);
    rectangle.y = mLetterbox.offsetY + static_cast<int>(area.y * mLetterbox.scale);
    rectangle.w = static_cast<int>(area.width * mLetterbox.scale);
    rectangle.h = static_cast<int>(area.height * mLetterbox.scale);
    SDL_SetTextInputRect(&rectangle);
    SDL_StartTextInput();
}

void StageWindow::stopTextInput() {
    if (SDL_HasScreenKeyboardSupport() == SDL_TRUE) {
        SDL_StopTextInput();
    }
}

bool StageWindow::isTextInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

void StageWindow::dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    mPending.clear();
    mStage->setHost(nullptr);
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
}

}  // namespace tl
