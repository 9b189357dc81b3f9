#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace tl {

/// The native side of a GPU context: makes, binds and drops an OpenGL ES 3 context, and shows frames.
///
/// Internal to the GPU layer. One implementation draws into a window through SDL (GLX or EGL, as SDL chooses), the
/// other runs off-screen on an EGL display without any surface (tests and scenarios).
class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    /// Makes the native context and binds it; false with `error` set when there is no OpenGL ES 3.
    virtual bool createContext(std::string& error) = 0;
    virtual void destroyContext() = 0;
    /// The size of the drawable surface in pixels; 0 by 0 off-screen.
    virtual void drawableSize(int& width, int& height) const = 0;
    /// Shows the window's default framebuffer; nothing off-screen.
    virtual void swap() = 0;
    virtual bool isOffscreen() const = 0;

    static std::unique_ptr<GpuDevice> ForWindow(SDL_Window* window);
    static std::unique_ptr<GpuDevice> Offscreen();
};

}  // namespace tl
