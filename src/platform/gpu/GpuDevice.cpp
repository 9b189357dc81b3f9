/*
 * Makes an OpenGL ES 3 context current on the calling thread, either on an SDL window or on EGL
 * with no window at all, and hides the difference behind one interface. Both kinds follow the same
 * path: `createContext` asks for version 3.0, makes the context and binds it, and on failure fills
 * `error` and returns false with no context kept. `destroyContext` unbinds before it deletes, may
 * be called repeatedly, and also runs from the destructors. The off-screen kind opens its display
 * on the first creation and keeps it for later ones, so a new context after a loss skips that
 * step.
 */
#include "platform/gpu/GpuDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <cstring>

namespace tl {

namespace {

constexpr int GLES_MAJOR_VERSION = 3;
constexpr int GLES_MINOR_VERSION = 0;

/// A context on the window, through SDL.
class SdlWindowGpuDevice final : public GpuDevice {
public:
    explicit SdlWindowGpuDevice(SDL_Window* window) : mWindow(window) {}
    ~SdlWindowGpuDevice() override { destroyContext(); }

    bool createContext(std::string& error) override {
        // SDL reads these attributes when it creates a context, so they have to be set before
        // `SDL_GL_CreateContext`.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_MAJOR_VERSION);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GLES_MINOR_VERSION);
        mContext = SDL_GL_CreateContext(mWindow);
        if (!mContext) {
            error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
            return false;
        }
        if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
            // The message is taken before the context is dropped, since SDL keeps one current
            // error and the calls in `destroyContext` could replace it.
            error = std::string("the OpenGL ES 3 context cannot be used: ") + SDL_GetError();
            destroyContext();
            return false;
        }
        // Frames are paced by the main loop, not by the display.
        SDL_GL_SetSwapInterval(0);
        return true;
    }

    void destroyContext() override {
        if (mContext) {
            SDL_GL_MakeCurrent(mWindow, nullptr);
            SDL_GL_DeleteContext(mContext);
            mContext = nullptr;
        }
    }

    void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(mWindow, &width, &height); }

    void swap() override { SDL_GL_SwapWindow(mWindow); }

    bool isOffscreen() const override { return false; }

private:
    // Not owned: the destructor still unbinds through it while a context exists, so the window has
    // to outlive this device.
    SDL_Window* mWindow;
    SDL_GLContext mContext = nullptr;
};

/// A context without any surface: every frame goes into the context's own framebuffers.
class EglOffscreenGpuDevice final : public GpuDevice {
public:
    // The display stays initialised for the process: terminating it unloads the driver, and another context
    // would load it again.
    ~EglOffscreenGpuDevice() override { destroyContext(); }

    bool createContext(std::string& error) override {
        if (!openDisplay(error)) {
            return false;
        }
        // The surface type is spelled out because EGL otherwise looks for configurations that can
        // draw into windows, which a display without any need not have.
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // `eglChooseConfig` also succeeds when nothing matches, so the number found is checked as
        // well.
        if (!eglChooseConfig(mDisplay, configAttributes, &config, 1, &found) || found == 0) {
            error = "no OpenGL ES 3 configuration off-screen";
            return false;
        }
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, GLES_MAJOR_VERSION, EGL_CONTEXT_MINOR_VERSION,
                                            GLES_MINOR_VERSION, EGL_NONE};
        mContext = eglCreateContext(mDisplay, config, EGL_NO_CONTEXT, contextAttributes);
        if (mContext == EGL_NO_CONTEXT) {
            error = "no OpenGL ES 3 context off-screen";
            return false;
        }
        // A tiny pbuffer where surfaceless contexts are not offered; nothing is ever drawn into it.
        if (!hasExtension(eglQueryString(mDisplay, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
            const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
            mSurface = eglCreatePbufferSurface(mDisplay, config, pbufferAttributes);
        }
        // Without a pbuffer `mSurface` is still `EGL_NO_SURFACE`, which binds the context with no
        // surface at all.
        if (!eglMakeCurrent(mDisplay, mSurface, mSurface, mContext)) {
            error = "the off-screen OpenGL ES 3 context cannot be used";
            destroyContext();
            return false;
        }
        return true;
    }

    void destroyContext() override {
        if (mContext != EGL_NO_CONTEXT) {
            // EGL puts off destroying a context or surface that is current, so both are unbound
            // first.
            eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(mDisplay, mContext);
            mContext = EGL_NO_CONTEXT;
        }
        if (mSurface != EGL_NO_SURFACE) {
            eglDestroySurface(mDisplay, mSurface);
            mSurface = EGL_NO_SURFACE;
        }
    }

    void drawableSize(int& width, int& height) const override {
        width = 0;
        height = 0;
    }

    void swap() override {}

    bool isOffscreen() const override { return true; }

private:
    static bool hasExtension(const char* list, const char* name) {
        if (!list) {
            return false;
        }
        const size_t length = std::strlen(name);
        // Accepts whole names only, bounded by spaces or the ends of the list. Looking for
        // "EGL_EXT_a" in "EGL_EXT_ab EGL_EXT_a", the first hit is followed by 'b' and refused; the
        // search goes on one character later and takes the second. `at[-1]` is read only past the
        // start of the list.
        for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
            if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) {
                return true;
            }
        }
        return false;
    }

    bool openDisplay(std::string& error) {
        if (mDisplay != EGL_NO_DISPLAY) {
            return true;
        }
        // Without a display this asks for the client's own extensions; EGL returns null where it
        // cannot tell, which `hasExtension` takes as an empty list.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // The extension is checked besides the pointer, as `eglGetProcAddress` may return an
        // address for a function that is not supported.
        if (getPlatformDisplay && hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            mDisplay = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (mDisplay == EGL_NO_DISPLAY) {
            mDisplay = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        }
        EGLint major = 0;
        EGLint minor = 0;
        if (mDisplay == EGL_NO_DISPLAY || !eglInitialize(mDisplay, &major, &minor)) {
            error = "no EGL display for off-screen drawing";
            // Forgotten again, so that a later `createContext` retries instead of taking the
            // display for an open one.
            mDisplay = EGL_NO_DISPLAY;
            return false;
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API)) {
            error = "EGL offers no OpenGL ES";
            return false;
        }
        return true;
    }

    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    EGLContext mContext = EGL_NO_CONTEXT;
    EGLSurface mSurface = EGL_NO_SURFACE;
};

}  // namespace

std::unique_ptr<GpuDevice> GpuDevice::ForWindow(SDL_Window* window) {
    return std::make_unique<SdlWindowGpuDevice>(window);
}

std::unique_ptr<GpuDevice> GpuDevice::Offscreen() {
    return std::make_unique<EglOffscreenGpuDevice>();
}

}  // namespace tl
