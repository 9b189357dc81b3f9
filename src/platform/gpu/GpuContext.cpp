/*
 * Runs the game's drawing on OpenGL ES 3: it makes the context, creates buffers, textures and
 * programs, sets the drawing state and brings finished frames to the window. A frame is drawn
 * either straight into the window or into a back buffer that is copied there, and `present`
 * chooses again after each swap. Current bindings are mirrored in members to skip repeated calls,
 * so whatever binds past these mirrors must put the binding back or reset them. After a loss every
 * GL name is void; `restore` runs `start` again and then tells the listeners to rebuild.
 */
#include "platform/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "base/Log.h"
#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/ShaderLibrary.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Letterbox.h"
#include "platform/stage/StageWindow.h"

namespace tl {

namespace {

// Indexed by the numeric value of `BlendFactor`, so the order here must follow the enum's.
constexpr GLenum GL_BLEND_FACTORS[] = {
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
};
// Indexed by `CompareMode`, for the depth test and both stencil faces alike.
constexpr GLenum GL_COMPARE_MODES[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// Indexed by `StencilAction`, in the enum's order.
constexpr GLenum GL_STENCIL_ACTIONS[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                         GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// Indexed by `TriangleFace`. The `GL_NONE` entry only holds a place: both users of the table
// return before they would look up `None`.
constexpr GLenum GL_FACES[] = {GL_NONE, GL_FRONT, GL_BACK, GL_FRONT_AND_BACK};

// How one vertex attribute is read: its number of components, their type, and whether whole
// numbers are scaled to the range 0 to 1.
struct GpuAttributeLayout {
    GLint size;
    GLenum type;
    GLboolean normalized;
};
// Indexed by `VertexFormat`. The normalized byte entry packs four components into one 4-byte
// value: a byte of 255 reaches the shader as 1.0 and one of 51 as 0.2.
constexpr GpuAttributeLayout GL_ATTRIBUTE_LAYOUTS[] = {
    {1, GL_FLOAT, GL_FALSE}, {2, GL_FLOAT, GL_FALSE},        {3, GL_FLOAT, GL_FALSE},
    {4, GL_FLOAT, GL_FALSE}, {4, GL_UNSIGNED_BYTE, GL_TRUE},
};

// Vertex sizes and offsets are counted in values of this size, a float or four packed bytes. A
// vertex of 5 values therefore takes 20 bytes.
constexpr int32_t GPU_BYTES_PER_VALUE = 4;
constexpr const char* FLIP_UNIFORM = "tl_FlipY";
constexpr const char* SOFTWARE_RENDERERS[] = {"llvmpipe", "softpipe", "swrast", "Software"};

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // `glGetString` gives null when it fails, and a `std::string` must not be built from null.
    return text ? text : "";
}

// Returns the shader's name, or 0 with the driver's message in `log`. `log` is left alone on
// success, so one string can serve both stages.
GLuint CompileShaderStage(GLenum stage, const std::string& text, std::string_view name, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    // The null length array means that the text ends at its zero byte. OpenGL copies the text
    // during this call.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::array<char, 4096> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage of " + std::string(name) + ": " +
              message.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Lists what the linked program really uses. Uniforms that the linker dropped are absent, and
// `setProgramConstants` later passes over them in silence.
std::vector<GpuProgram::Uniform> ReadUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<GpuProgram::Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        GpuProgram::Uniform uniform;
        uniform.name = name.data();
        // OpenGL reports an array under the name of its first element. The suffix is cut so that
        // callers use the plain name: "uWeights[0]" becomes "uWeights", and `size` holds the
        // element count.
        if (uniform.name.ends_with("[0]")) {
            uniform.name.resize(uniform.name.size() - 3);
        }
        uniform.location = glGetUniformLocation(program, name.data());
        uniform.type = type;
        uniform.size = size;
        uniforms.push_back(std::move(uniform));
    }
    return uniforms;
}

// Samplers named uTextureN read unit N, so that shaders need no binding calls.
void BindSamplerUnits(GLuint program, const std::vector<GpuProgram::Uniform>& uniforms) {
    // `glUniform1i` writes to the program in use, so the new one is put in use here; the caller
    // brings the former one back.
    glUseProgram(program);
    for (const auto& uniform : uniforms) {
        // Nine characters are the prefix and a single digit, so "uTexture3" gives '3' - '0' = 3 as
        // its unit.
        if (uniform.type == GL_SAMPLER_2D && uniform.name.size() == 9 && uniform.name.starts_with("uTexture")) {
            glUniform1i(uniform.location, uniform.name[8] - '0');
        }
    }
}

}  // namespace

// Returns null with the reason in `error` when the context cannot start. The stage learns of the
// context last, once the back buffer has been given the stage's size.
Ref<GpuContext> GpuContext::CreateForWindow(const Ref<StageWindow>& window, std::string& error) {
    auto context = New<GpuContext>(GpuDevice::ForWindow(window->sdlWindow()));
    if (!context->start(error)) {
        context->dispose();
        return nullptr;
    }
    context->configureBackBuffer(window->stage()->stageWidth(), window->stage()->stageHeight());
    window->stage()->setGpuContext(context);
    return context;
}

Ref<GpuContext> GpuContext::CreateOffscreen(std::string& error) {
    auto context = New<GpuContext>(GpuDevice::Offscreen());
    if (!context->start(error)) {
        context->dispose();
        return nullptr;
    }
    return context;
}

GpuContext::GpuContext(std::unique_ptr<GpuDevice> device) : mDevice(std::move(device)) {}

GpuContext::~GpuContext() = default;

bool GpuContext::isOffscreen() const {
    return mDevice->isOffscreen();
}

// Brings up a fresh GL context, both at creation and in `restore`. Default state comes before the
// choice of a back buffer, because that choice applies the scissor again from `mScissor`, which
// must be cleared by then. Each failure after the context was made destroys it again.
bool GpuContext::start(std::string& error) {
    if (!mDevice->createContext(error)) {
        return false;
    }
    // A new context has nothing bound, whatever the mirrors still say from an earlier one.
    forgetBindings();
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        error = "the GPU offers no OpenGL ES 3 (" + GlString(GL_VERSION) + ")";
        mDevice->destroyContext();
        return false;
    }
    readFacts();
    applyDefaultState();
    // Asked once per context; `chooseBackBuffer` below already relies on the answer.
    mWindowFramebufferFits = windowFramebufferFits();
    if (!chooseBackBuffer()) {
        error = "the GPU cannot make a back buffer";
        mDevice->destroyContext();
        return false;
    }
    return true;
}

void GpuContext::readFacts() {
    mDriverInfo = GlString(GL_VENDOR) + " " + GlString(GL_RENDERER) + " (" + GlString(GL_VERSION) + ")";
    const std::string renderer = GlString(GL_RENDERER);
    // Taken as hardware unless the renderer's name contains one of the known software names. The
    // answer decides whether `flush` and the shading fence do anything.
    mRenderMode = "hardware";
    for (const char* software : SOFTWARE_RENDERERS) {
        if (renderer.find(software) != std::string::npos) {
            mRenderMode = "software";
        }
    }
    GLint textureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSize);
    GLint renderbufferSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferSize);
    // The driver's limit is rounded down to one of two steps. A GPU between the two gets the lower
    // one, so the program meets only two texture limits.
    mMaxTextureSize = textureSize >= STANDARD_TEXTURE_LIMIT ? STANDARD_TEXTURE_LIMIT : BASELINE_TEXTURE_LIMIT;
    mProfile = mMaxTextureSize == STANDARD_TEXTURE_LIMIT ? "standard" : "baseline";
    // The back buffer is made of renderbuffers, so their limit counts too; the smaller of the two
    // wins.
    mMaxBackBufferSize = std::min<int32_t>(renderbufferSize, mMaxTextureSize);
}

// Sets GL state and the members that mirror it together. They must agree, because the stencil
// functions and the scissor are sent again later from the members alone.
void GpuContext::applyDefaultState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // Blending stays on throughout. The factors one and zero write the source unchanged, so
    // `setBlendFactors` only has to change factors.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    mCulling = TriangleFace::None;
    mScissor.reset();
    mStencilCompareFront = CompareMode::Always;
    mStencilCompareBack = CompareMode::Always;
    mStencilReference = 0;
    mStencilReadMask = 0xFF;
    applyStencilFunctions();
    glStencilMask(0xFF);
}

// Makes a colour buffer and a joint depth and stencil buffer of the current back buffer size, and
// leaves the new framebuffer bound. The return value tells whether the driver can draw into it.
bool GpuContext::buildBackBuffer() {
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, renderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, mBackBufferWidth, mBackBufferHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mBackBufferWidth, mBackBufferHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    // The names are stored before the check, so `destroyBackBuffer` can free them even if the
    // framebuffer is incomplete.
    mBackBufferFramebuffer = framebuffer;
    mBackBufferColor = renderbuffers[0];
    mBackBufferDepthStencil = renderbuffers[1];
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Tells whether the window's own framebuffer has the same formats as the one `buildBackBuffer`
// makes. Alpha is compared as well, since blend factors may read the destination's alpha, and a
// window without it would give other colours.
bool GpuContext::windowFramebufferFits() {
    if (mDevice->isOffscreen()) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto bits = [](GLenum attachment, GLenum size) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &value);
        return value;
    };
    const bool fits = bits(GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
                      bits(GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
                      bits(GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 &&
                      bits(GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) == 8 &&
                      bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) == 24 &&
                      bits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) == 8;
    // A window without depth or stencil has no such attachment to ask about, and the question leaves an error.
    for (int pending = 0; pending < 8 && glGetError() != GL_NO_ERROR; ++pending) {
    }
    return fits;
}

// Drawing straight into the window leaves no step in which to scale, so the sizes must be equal. A
// back buffer of 800 by 600 in a drawable of 1600 by 1200 takes the copy instead.
bool GpuContext::showsPixelForPixel() const {
    if (!mWindowFramebufferFits) {
        return false;
    }
    int drawableWidth = 0;
    int drawableHeight = 0;
    mDevice->drawableSize(drawableWidth, drawableHeight);
    return drawableWidth == mBackBufferWidth && drawableHeight == mBackBufferHeight;
}

// Picks the window or a separate buffer for the coming frames. The separate buffer is freed when
// the window serves and built only when there is none, so a repeated call with nothing changed
// merely applies the target again. False means that a newly built buffer is incomplete.
bool GpuContext::chooseBackBuffer() {
    mDrawsIntoWindow = showsPixelForPixel();
    bool complete = true;
    if (mDrawsIntoWindow) {
        destroyBackBuffer();
    } else if (mBackBufferFramebuffer == 0) {
        complete = buildBackBuffer();
    }
    applyViewportAndFlip();
    return complete;
}

void GpuContext::destroyBackBuffer() {
    // The names are set to 0 below, which makes a second call do nothing.
    if (mBackBufferFramebuffer == 0) {
        return;
    }
    GLuint framebuffer = mBackBufferFramebuffer;
    GLuint renderbuffers[2] = {mBackBufferColor, mBackBufferDepthStencil};
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, renderbuffers);
    mBackBufferFramebuffer = 0;
    mBackBufferColor = 0;
    mBackBufferDepthStencil = 0;
}

// Resizes the back buffer and makes it the target again. A size outside the range is logged and
// the present buffer stays in use.
void GpuContext::configureBackBuffer(int32_t width, int32_t height) {
    if (!usable()) {
        return;
    }
    const int32_t limit = mMaxBackBufferSize;
    if (width < 1 || height < 1 || width > limit || height > limit) {
        LogError("a back buffer of {} by {} is outside 1 to {}", width, height, limit);
        return;
    }
    // `chooseBackBuffer` builds only when there is no buffer, so without this the old one would
    // live on at its old size.
    destroyBackBuffer();
    mBackBufferWidth = width;
    mBackBufferHeight = height;
    mRenderTexture = nullptr;
    chooseBackBuffer();
}

int32_t GpuContext::renderTargetWidth() const {
    return mRenderTexture ? mRenderTexture->width() : mBackBufferWidth;
}

int32_t GpuContext::renderTargetHeight() const {
    return mRenderTexture ? mRenderTexture->height() : mBackBufferHeight;
}

void GpuContext::bindTarget() {
    // A render texture already has its framebuffer here: `setRenderToTexture` makes it before it
    // sets `mRenderTexture`.
    GLuint framebuffer = mRenderTexture ? mRenderTexture->mFramebuffer : backBufferFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Applies everything that depends on the current target: framebuffer, viewport, winding, scissor
// and rasterising. Every change of target has to end here, or the state would still belong to the
// previous one.
void GpuContext::applyViewportAndFlip() {
    bindTarget();
    const int32_t width = mRenderTexture ? mRenderTexture->width() : mBackBufferWidth;
    const int32_t height = mRenderTexture ? mRenderTexture->height() : mBackBufferHeight;
    glViewport(0, 0, width, height);
    // Drawing into a texture flips y, which turns the winding round.
    glFrontFace(mRenderTexture ? GL_CCW : GL_CW);
    // The stored rectangle counts from the top, and its GL position depends on the target's
    // height, so it is converted anew for each target.
    setScissorRectangle(mScissor);
    applyRasterising();
}

// Concerns only the back buffer: drawing into textures goes on as usual. The wish is stored even
// while the context is unusable, and `applyViewportAndFlip` applies it later.
void GpuContext::setRasterisesBackBuffer(bool rasterises) {
    mRasterisesBackBuffer = rasterises;
    if (usable()) {
        applyRasterising();
    }
}

void GpuContext::applyRasterising() {
    // Discarding drops a clear as well as the triangles, before any pixel is touched.
    if (!mRenderTexture && !mRasterisesBackBuffer) {
        glEnable(GL_RASTERIZER_DISCARD);
    } else {
        glDisable(GL_RASTERIZER_DISCARD);
    }
}

// Keeps track of whether the back buffer's pixels can be read. One discarded draw or clear marks
// them as missing, and only a rasterised clear of the whole buffer lifts the mark; a rasterised
// draw does not, as it may leave gaps. `drawToPixels` refuses to read while the mark stands.
void GpuContext::noteBackBufferDrawn(bool clearsAll) {
    if (mRenderTexture) {
        return;
    }
    if (!mRasterisesBackBuffer) {
        mBackBufferUnrasterised = true;
    } else if (clearsAll) {
        mBackBufferUnrasterised = false;
    }
}

// Clears the buffers named in `mask`; the values given for the others are ignored. An active
// scissor still limits the area.
void GpuContext::clear(float red, float green, float blue, float alpha, float depth, uint32_t stencil, uint32_t mask) {
    if (!usable()) {
        return;
    }
    GLbitfield bits = 0;
    if (mask & CLEAR_COLOR) {
        bits |= GL_COLOR_BUFFER_BIT;
        glClearColor(red, green, blue, alpha);
    }
    if (mask & CLEAR_DEPTH) {
        bits |= GL_DEPTH_BUFFER_BIT;
        glClearDepthf(depth);
    }
    if (mask & CLEAR_STENCIL) {
        bits |= GL_STENCIL_BUFFER_BIT;
        glClearStencil(static_cast<GLint>(stencil));
    }
    // A clear reaches the whole buffer whatever the write masks of the last draws (the 2D layer draws with depth
    // writes off, a mask with colour writes off); the masks come back as they were.
    GLboolean colorWrites[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLboolean depthWrites = GL_TRUE;
    GLint stencilWrites = ~0;
    glGetBooleanv(GL_COLOR_WRITEMASK, colorWrites);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilWrites);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glClear(bits);
    // Under a scissor only a part is cleared, so that does not count as a clear of everything.
    noteBackBufferDrawn((mask & CLEAR_COLOR) && !mScissor);
    glColorMask(colorWrites[0], colorWrites[1], colorWrites[2], colorWrites[3]);
    glDepthMask(depthWrites);
    glStencilMask(static_cast<GLuint>(stencilWrites));
}

// Ends the frame. The frame's counts are handed over first, so they are right even when there is
// no window to show anything in.
void GpuContext::present() {
    mPresentedFrameCounts = mFrameCounts;
    mFrameCounts = {};
    // True when `beginShowing` has already copied the frame, in which case only the swap is left
    // to do.
    const bool inWindow = std::exchange(mShowingBegun, false);
    dropShadingFence();
    if (!usable() || mDevice->isOffscreen()) {
        return;
    }
    if (!inWindow && !mDrawsIntoWindow) {
        copyFrameIntoWindow();
    }
    mDevice->swap();
    // The window may have changed its size meanwhile: the next frame is drawn where it shows as it should.
    chooseBackBuffer();
}

// Optional first half of `present`: it gets the frame into the window early, so that a software
// renderer can shade it while the program does other work. A second call before the present does
// nothing.
void GpuContext::beginShowing() {
    if (mShowingBegun || !usable() || mDevice->isOffscreen()) {
        return;
    }
    mShowingBegun = true;
    if (!mDrawsIntoWindow) {
        copyFrameIntoWindow();
        // The replies taken until the present may draw (a picture of the game's own screen): their draws go to the
        // frame's target, as ever, and not over the frame in the window.
        applyViewportAndFlip();
    }
    if (mRenderMode == "software") {
        // The fence marks the end of the frame's commands. The flush must follow it, because
        // `waitUntilShaded` asks for no flush of its own and a fence still queued might not be
        // reached.
        mShadingFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    }
}

// False only when the time ran out with the frame still being shaded. Without a fence there is
// nothing to wait for, and a wait that fails also counts as done, so a caller that loops does not
// hang on it.
bool GpuContext::waitUntilShaded(double timeoutMs) {
    if (!mShadingFence || !usable()) {
        return true;
    }
    constexpr double NANOSECONDS_A_MILLISECOND = 1e6;
    // OpenGL counts nanoseconds: 2.5 ms become 2,500,000. A negative time becomes 0, which only
    // looks and does not wait.
    const auto timeout = static_cast<GLuint64>(std::max(0.0, timeoutMs) * NANOSECONDS_A_MILLISECOND);
    const GLenum waited = glClientWaitSync(static_cast<GLsync>(mShadingFence), 0, timeout);
    if (waited == GL_TIMEOUT_EXPIRED) {
        return false;
    }
    dropShadingFence();
    return true;
}

void GpuContext::dropShadingFence() {
    // The member is emptied in every case, but the GL object is deleted only while its context can
    // be used.
    if (void* fence = std::exchange(mShadingFence, nullptr); fence && usable()) {
        glDeleteSync(static_cast<GLsync>(fence));
    }
}

// Hands the commands so far to a software renderer, so that it can begin on them before the frame
// is complete. On hardware it does nothing.
void GpuContext::flush() {
    if (usable() && mRenderMode == "software") {
        glFlush();
        ++mFrameCounts.handOvers;
    }
}

// Scales the back buffer into the window with its proportions kept. It leaves the framebuffers,
// viewport and scissor changed, so both callers apply the target again afterwards.
void GpuContext::copyFrameIntoWindow() {
    int drawableWidth = 0;
    int drawableHeight = 0;
    mDevice->drawableSize(drawableWidth, drawableHeight);
    const Letterbox box = Letterbox::Fit(mBackBufferWidth, mBackBufferHeight, drawableWidth, drawableHeight);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // An active scissor would cut off the bars and the copy alike.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // The frame covers the whole window unless it was resized out of the stage's proportions; only then are there
    // bars to paint black. A software rasteriser pays for every pixel of a clear and of a filtered copy.
    if (box.hasBars(drawableWidth, drawableHeight)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mBackBufferFramebuffer);
    // The window's rows count from the bottom, the letterbox's from the top.
    const int32_t bottom = drawableHeight - box.offsetY - box.height;
    // A copy at equal size needs no filtering and keeps each pixel exactly; only a scaled one is
    // smoothed.
    const GLenum filter = box.isUnscaled(mBackBufferWidth, mBackBufferHeight) ? GL_NEAREST : GL_LINEAR;
    // In a drawable 601 high, a box 500 high with `offsetY` 50 starts at row 601 - 50 - 500 = 51
    // from the bottom and ends at 551.
    glBlitFramebuffer(0, 0, mBackBufferWidth, mBackBufferHeight, box.offsetX, bottom, box.offsetX + box.width,
                      bottom + box.height, GL_COLOR_BUFFER_BIT, filter);
}

// Null for an unusable context or a size below 1, so callers have to check the result. The new
// buffer has storage but no defined contents until it is filled.
Ref<GpuVertexBuffer> GpuContext::createVertexBuffer(int32_t numVertices, int32_t valuesPerVertex) {
    if (!usable() || numVertices <= 0 || valuesPerVertex <= 0) {
        return nullptr;
    }
    GLuint name = 0;
    glGenBuffers(1, &name);
    bindArrayBuffer(name);
    // The count is widened before it is multiplied, so the product is not formed in 32 bits where
    // pointers have 64. 1000 vertices of 5 values take 20,000 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(numVertices) * valuesPerVertex * GPU_BYTES_PER_VALUE, nullptr,
                 GL_DYNAMIC_DRAW);
    auto buffer = New<GpuVertexBuffer>(Ref<GpuContext>(this), name, numVertices, valuesPerVertex);
    countMade(*buffer, &GpuObjectCounts::buffers);
    return buffer;
}

Ref<GpuIndexBuffer> GpuContext::createIndexBuffer(int32_t numIndices) {
    if (!usable() || numIndices <= 0) {
        return nullptr;
    }
    GLuint name = 0;
    glGenBuffers(1, &name);
    bindIndexBuffer(name);
    // An index takes 16 bits, so one buffer can address vertices 0 to 65535.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(numIndices) * sizeof(uint16_t), nullptr,
                 GL_DYNAMIC_DRAW);
    auto buffer = New<GpuIndexBuffer>(Ref<GpuContext>(this), name, numIndices);
    countMade(*buffer, &GpuObjectCounts::buffers);
    return buffer;
}

// Makes an RGBA texture with its full chain of smaller levels. The size is checked before the
// context, so a wrong size is logged even while the context is lost.
Ref<GpuTexture> GpuContext::createTexture(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || !std::has_single_bit(static_cast<uint32_t>(width)) ||
        !std::has_single_bit(static_cast<uint32_t>(height)) || width > mMaxTextureSize || height > mMaxTextureSize) {
        LogError("a texture of {} by {} is not a power of two up to {}", width, height, mMaxTextureSize);
        return nullptr;
    }
    if (!usable()) {
        return nullptr;
    }
    // One level for each halving down to 1: for 256 by 64 the larger side gives `bit_width(256)` =
    // 9 levels, numbered 0 to 8.
    const int levels = std::bit_width(static_cast<uint32_t>(std::max(width, height)));
    GLuint name = 0;
    glGenTextures(1, &name);
    // Making a texture must not change what the next draw samples, so the active unit gets its
    // texture back below.
    const uint32_t drawn = boundTexture();
    bindTexture(name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    bindTexture(drawn);
    auto texture = New<GpuTexture>(Ref<GpuContext>(this), name, width, height, false);
    countMade(*texture, &GpuObjectCounts::textures);
    return texture;
}

// Accepts sides that are no power of two, but makes a single level. Two channels take half the
// memory of four.
Ref<GpuTexture> GpuContext::createRectangleTexture(int32_t width, int32_t height, TextureChannels channels) {
    if (width <= 0 || height <= 0 || width > mMaxTextureSize || height > mMaxTextureSize) {
        LogError("a rectangle texture of {} by {} is outside 1 to {}", width, height, mMaxTextureSize);
        return nullptr;
    }
    if (!usable()) {
        return nullptr;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    const uint32_t drawn = boundTexture();
    bindTexture(name);
    glTexStorage2D(GL_TEXTURE_2D, 1, channels == TextureChannels::RedGreen ? GL_RG8 : GL_RGBA8, width, height);
    bindTexture(drawn);
    auto texture = New<GpuTexture>(Ref<GpuContext>(this), name, width, height, true);
    countMade(*texture, &GpuObjectCounts::textures);
    return texture;
}

void GpuContext::copyTextureLevel(const GpuTexture& from, int32_t fromLevel, const GpuRect& part, GpuTexture& to,
                                  int32_t toLevel, int32_t x, int32_t y) {
    // Both textures must belong to this context: a name from another one could denote a different
    // object here.
    if (!usable() || !from.checkUsableIn(*this, "copyTextureLevel") || !to.checkUsableIn(*this, "copyTextureLevel")) {
        return;
    }
    // The level is read as the colour of a framebuffer of its own, which the copy reads its texels from as stored.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.mHandle, fromLevel);
    const uint32_t drawn = boundTexture();
    bindTexture(to.mHandle);
    glCopyTexSubImage2D(GL_TEXTURE_2D, toLevel, x, y, part.x, part.y, part.width, part.height);
    bindTexture(drawn);
    glDeleteFramebuffers(1, &framebuffer);
    // Deleting the framebuffer set the read binding back to 0. This binds the current target again
    // for reading as well as drawing.
    bindTarget();
}

GpuPixels GpuContext::readTextureLevel(const GpuTexture& texture, int32_t level) {
    GpuPixels pixels;
    // A level exists while at least one side is still above 0 after the shift. A texture of 256 by
    // 64 has level 8 (1 and 0) but not level 9 (0 and 0). The bound of 31 keeps the shift within
    // an `int32_t`.
    const bool hasLevel = level >= 0 && level < 31 && (level == 0 || !texture.isRectangle()) &&
                          ((texture.width() >> level) > 0 || (texture.height() >> level) > 0);
    if (!usable() || !texture.checkUsableIn(*this, "readTextureLevel") || !hasLevel) {
        return pixels;
    }
    // A side that has shrunk to nothing counts as 1: level 7 of 256 by 64 is 2 by 1.
    pixels.width = std::max(1, texture.width() >> level);
    pixels.height = std::max(1, texture.height() >> level);
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.mHandle, level);
    // A row of four-byte pixels is a multiple of 4 long, so no padding is added and the vector's
    // size fits exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    glDeleteFramebuffers(1, &framebuffer);
    // As in `copyTextureLevel`, the deleted framebuffer left the read binding at 0.
    bindTarget();
    return pixels;
}

// Looks up a built-in shader by name and compiles it with the given defines. An unknown name is
// logged and gives null.
Ref<GpuProgram> GpuContext::createProgram(std::string_view shaderName,
                                          std::initializer_list<std::string_view> defines) {
    const auto source = ShaderLibrary::Find(shaderName);
    if (!source) {
        LogError("no built-in shader is called \"{}\"", shaderName);
        return nullptr;
    }
    return createProgramFromSource(shaderName, *source,
                                   std::span<const std::string_view>(defines.begin(), defines.size()));
}

// Builds both stages from one source text with the same defines. Every failure frees what was made
// so far, logs the driver's message and returns null.
Ref<GpuProgram> GpuContext::createProgramFromSource(std::string_view name, std::string_view source,
                                                    std::span<const std::string_view> defines) {
    if (!usable()) {
        return nullptr;
    }
    std::string log;
    GLuint vertex = CompileShaderStage(GL_VERTEX_SHADER, ShaderLibrary::Assemble(source, true, defines), name, log);
    // The fragment stage is tried only after the vertex stage has compiled, so `log` holds the
    // message of the stage that failed.
    GLuint fragment =
        vertex ? CompileShaderStage(GL_FRAGMENT_SHADER, ShaderLibrary::Assemble(source, false, defines), name, log) : 0;
    if (!vertex || !fragment) {
        // Either stage may have failed here; `glDeleteShader` ignores a name of 0.
        glDeleteShader(vertex);
        LogError("shader does not compile: {}", log);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 4096> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        LogError("shader {} does not link: {}", name, message.data());
        glDeleteProgram(program);
        return nullptr;
    }
    auto uniforms = ReadUniforms(program);
    BindSamplerUnits(program, uniforms);
    // `BindSamplerUnits` put the new program in use. The current one comes back, so creating a
    // program between two draws changes nothing for them.
    glUseProgram(mProgram && mProgram->isValid() ? mProgram->mHandle : 0);
    auto made = New<GpuProgram>(Ref<GpuContext>(this), program, std::move(uniforms));
    made->setLabel(std::string(name));
    countMade(*made, &GpuObjectCounts::programs);
    return made;
}

// Null takes the program out of use, after which `drawTriangles` does nothing. A program that
// fails the check is refused and the former one stays current.
void GpuContext::setProgram(const Ref<GpuProgram>& program) {
    if (!usable()) {
        return;
    }
    if (program && !program->checkUsableIn(*this, "setProgram")) {
        return;
    }
    mProgram = program;
    ++mFrameCounts.programChanges;
    glUseProgram(program ? program->mHandle : 0);
}

// Writes to the current program, so `setProgram` must come first. The values stay with that
// program and need not be sent again after a change of programs.
void GpuContext::setProgramConstants(const GpuUniformName& name, std::span<const float> values) {
    if (!usable() || !mProgram || !mProgram->checkUsableIn(*this, "setProgramConstants")) {
        return;
    }
    const GpuProgram::Uniform* uniform = mProgram->uniform(name);
    // Compilers drop uniforms that have no effect, so an unknown name is not treated as an error.
    if (!uniform) {
        return;
    }
    // Counts whole elements and never more than the uniform holds. Ten floats for an array of four
    // `vec4` give 10 / 4 = 2 elements, and the last two floats are left out.
    auto elements = [&](int32_t width) {
        return std::min<GLsizei>(uniform->size, static_cast<GLsizei>(values.size() / width));
    };
    switch (uniform->type) {
    case GL_FLOAT:
        glUniform1fv(uniform->location, elements(1), values.data());
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(uniform->location, elements(2), values.data());
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(uniform->location, elements(3), values.data());
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(uniform->location, elements(4), values.data());
        break;
    case GL_FLOAT_MAT4:
        // Without transposing, the 16 values are read column by column.
        glUniformMatrix4fv(uniform->location, elements(16), GL_FALSE, values.data());
        break;
    case GL_FLOAT_MAT3:
        glUniformMatrix3fv(uniform->location, elements(9), GL_FALSE, values.data());
        break;
    default:
        LogError("uniform {} is not made of floats", name.text());
    }
}

// Ties one shader input to a buffer. A null buffer, or one that fails the check, switches the
// input off, so it no longer reads from the buffer set before.
void GpuContext::setVertexBufferAt(int32_t index, const Ref<GpuVertexBuffer>& buffer, int32_t offset,
                                   VertexFormat format) {
    if (!usable() || index < 0 || index >= MAX_VERTEX_ATTRIBUTES) {
        return;
    }
    if (!buffer || !buffer->checkUsableIn(*this, "setVertexBufferAt")) {
        glDisableVertexAttribArray(index);
        return;
    }
    const GpuAttributeLayout& layout = GL_ATTRIBUTE_LAYOUTS[static_cast<int>(format)];
    // `glVertexAttribPointer` records the array buffer bound at that moment, so the binding must
    // precede it.
    bindArrayBuffer(buffer->mHandle);
    glEnableVertexAttribArray(index);
    const auto stride = static_cast<GLsizei>(buffer->valuesPerVertex() * GPU_BYTES_PER_VALUE);
    // The offset counts values, not bytes: an offset of 3 starts at byte 12.
    const auto start = static_cast<uintptr_t>(offset) * GPU_BYTES_PER_VALUE;
    glVertexAttribPointer(index, layout.size, layout.type, layout.normalized, stride,
                          reinterpret_cast<const void*>(start));
}

void GpuContext::setTextureAt(int32_t sampler, const Ref<GpuTexture>& texture, TextureSampling sampling) {
    if (!usable() || sampler < 0 || sampler >= MAX_SAMPLERS) {
        return;
    }
    // Both the binding and the parameters below act on the active unit, so it is chosen first.
    activateTextureUnit(sampler);
    if (!texture || !texture->checkUsableIn(*this, "setTextureAt")) {
        bindTexture(0);
        return;
    }
    bindTexture(texture->mHandle);
    // Sampling parameters belong to the texture object and not to the unit, so they are sent only
    // when they change. One texture set on two samplers is read by both with the sampling given
    // last.
    if (texture->mSampling == sampling) {
        return;
    }
    texture->mSampling = sampling;
    const bool linear = sampling.filter == TextureSampling::Filter::Linear;
    GLenum minFilter = linear ? GL_LINEAR : GL_NEAREST;
    // Only textures with smaller levels may use a mipmap filter; rectangle textures have one level
    // and keep the plain filter.
    if (!texture->isRectangle() && sampling.mip == TextureSampling::Mip::Nearest) {
        minFilter = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    } else if (!texture->isRectangle() && sampling.mip == TextureSampling::Mip::Linear) {
        minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
    // Rectangle textures never repeat, as on every profile of the runtime the game was made for.
    const bool repeat = sampling.wrap == TextureSampling::Wrap::Repeat && !texture->isRectangle();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuContext::setBlendFactors(BlendFactor source, BlendFactor destination) {
    if (!usable()) {
        return;
    }
    glBlendFunc(GL_BLEND_FACTORS[static_cast<int>(source)], GL_BLEND_FACTORS[static_cast<int>(destination)]);
}

void GpuContext::setDepthTest(bool depthMask, CompareMode passCompareMode) {
    if (!usable()) {
        return;
    }
    // An always-passing test that writes nothing is no test at all.
    if (!depthMask && passCompareMode == CompareMode::Always) {
        glDisable(GL_DEPTH_TEST);
    } else {
        // OpenGL writes no depth while the test is off, so writing depth needs it on even when
        // every pixel passes.
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(depthMask ? GL_TRUE : GL_FALSE);
    glDepthFunc(GL_COMPARE_MODES[static_cast<int>(passCompareMode)]);
}

// Front and back mean the same for every target, because `applyViewportAndFlip` turns the winding
// round for textures.
void GpuContext::setCulling(TriangleFace face) {
    if (!usable()) {
        return;
    }
    mCulling = face;
    if (face == TriangleFace::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FACES[static_cast<int>(face)]);
}

void GpuContext::setColorMask(bool red, bool green, bool blue, bool alpha) {
    if (usable()) {
        glColorMask(red, green, blue, alpha);
    }
}

// Sets the test and its outcomes for one face or both; the reference and masks come from
// `setStencilReferenceValue`. A test that passes everything and keeps every value is switched off
// altogether.
void GpuContext::setStencilActions(TriangleFace face, CompareMode compareMode, StencilAction bothPass,
                                   StencilAction depthFail, StencilAction stencilFail) {
    if (!usable()) {
        return;
    }
    const bool off =
        face == TriangleFace::None || (compareMode == CompareMode::Always && bothPass == StencilAction::Keep &&
                                       depthFail == StencilAction::Keep && stencilFail == StencilAction::Keep);
    if (off) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Each face keeps its own comparison, so setting one face leaves the other's in force when
    // both are sent again.
    if (face == TriangleFace::Front || face == TriangleFace::FrontAndBack) {
        mStencilCompareFront = compareMode;
    }
    if (face == TriangleFace::Back || face == TriangleFace::FrontAndBack) {
        mStencilCompareBack = compareMode;
    }
    applyStencilFunctions();
    // OpenGL expects the outcomes as stencil fail, depth fail, pass, while the parameters begin
    // with the pass.
    glStencilOpSeparate(GL_FACES[static_cast<int>(face)], GL_STENCIL_ACTIONS[static_cast<int>(stencilFail)],
                        GL_STENCIL_ACTIONS[static_cast<int>(depthFail)],
                        GL_STENCIL_ACTIONS[static_cast<int>(bothPass)]);
}

void GpuContext::setStencilReferenceValue(uint32_t reference, uint32_t readMask, uint32_t writeMask) {
    if (!usable()) {
        return;
    }
    mStencilReference = reference;
    mStencilReadMask = readMask;
    // OpenGL takes comparison, reference and read mask in one call, so a new reference means
    // sending the remembered comparisons too.
    applyStencilFunctions();
    glStencilMask(writeMask);
}

void GpuContext::applyStencilFunctions() {
    const auto reference = static_cast<GLint>(mStencilReference);
    glStencilFuncSeparate(GL_FRONT, GL_COMPARE_MODES[static_cast<int>(mStencilCompareFront)], reference,
                          mStencilReadMask);
    glStencilFuncSeparate(GL_BACK, GL_COMPARE_MODES[static_cast<int>(mStencilCompareBack)], reference,
                          mStencilReadMask);
}

// The rectangle counts from the target's top left corner; none switches the limit off. It is
// remembered even while the context is unusable and outlasts a change of target.
void GpuContext::setScissorRectangle(const std::optional<GpuRect>& rectangle) {
    mScissor = rectangle;
    if (!usable()) {
        return;
    }
    if (!rectangle) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Textures are drawn flipped, so their rows already run from the top; the back buffer's run from the bottom.
    const int32_t targetHeight = mRenderTexture ? mRenderTexture->height() : mBackBufferHeight;
    // In a back buffer 600 high, a rectangle at y 10 with height 100 starts at 600 - 10 - 100 =
    // 490 from the bottom.
    const int32_t y = mRenderTexture ? rectangle->y : targetHeight - rectangle->y - rectangle->height;
    // A negative size would be a GL error and leave the former scissor in force. Size 0 lets
    // nothing through.
    glScissor(rectangle->x, y, std::max(0, rectangle->width), std::max(0, rectangle->height));
}

// Directs drawing into the texture's level 0. The framebuffer and the depth buffer are made on
// first need and kept with the texture, so switching back to it later makes nothing new.
void GpuContext::setRenderToTexture(const Ref<GpuTexture>& texture, bool enableDepthAndStencil) {
    if (!usable() || !texture || !texture->checkUsable("setRenderToTexture")) {
        return;
    }
    if (texture->mFramebuffer == 0) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        texture->mFramebuffer = framebuffer;
        ++mLiveObjects.framebuffers;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->mHandle, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, texture->mFramebuffer);
    if (enableDepthAndStencil && texture->mDepthStencil == 0) {
        GLuint renderbuffer = 0;
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture->width(), texture->height());
        texture->mDepthStencil = renderbuffer;
    }
    // Attaching 0 detaches the depth buffer. A texture once used with depth can thus be drawn into
    // without it, and its depth buffer waits for the next use.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              enableDepthAndStencil ? texture->mDepthStencil : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("a {} by {} texture cannot be drawn into", texture->width(), texture->height());
        // The incomplete framebuffer is still bound at this point, so a usable target must replace
        // it.
        setRenderToBackBuffer();
        return;
    }
    mRenderTexture = texture;
    applyViewportAndFlip();
}

void GpuContext::setRenderToBackBuffer() {
    if (!usable()) {
        return;
    }
    mRenderTexture = nullptr;
    applyViewportAndFlip();
}

// Draws with the current program, inputs, textures and target. A negative `numTriangles` means
// everything from `firstIndex` to the buffer's end.
void GpuContext::drawTriangles(const Ref<GpuIndexBuffer>& indices, int32_t firstIndex, int32_t numTriangles) {
    if (!usable() || !mProgram || !mProgram->checkUsableIn(*this, "drawTriangles") || !indices ||
        !indices->checkUsableIn(*this, "drawTriangles")) {
        return;
    }
    const int32_t count = numTriangles < 0 ? indices->numIndices() - firstIndex : numTriangles * 3;
    // With 36 indices and a start at 30, two triangles just fit (30 + 6 = 36) and three are
    // refused.
    if (firstIndex < 0 || count < 0 || firstIndex + count > indices->numIndices()) {
        LogError("drawing {} indices from {} of a buffer of {}", count, firstIndex, indices->numIndices());
        return;
    }
    const float flipValue = mRenderTexture ? -1.0f : 1.0f;
    // The program remembers the value it was last given, so the uniform is sent only when the kind
    // of target changed since its last draw.
    if (mProgram->mFlip != flipValue) {
        mProgram->mFlip = flipValue;
        static const GpuUniformName flipUniform(FLIP_UNIFORM);
        if (const GpuProgram::Uniform* flip = mProgram->uniform(flipUniform)) {
            glUniform1f(flip->location, flipValue);
        }
    }
    bindIndexBuffer(indices->mHandle);
    ++mFrameCounts.draws;
    mFrameCounts.triangles += count / 3;
    // A draw does not prove that it covered every pixel, so it can set the mark for missing pixels
    // but not lift it.
    noteBackBufferDrawn(false);
    // The last argument is a byte offset into the bound index buffer: index 30 lies at byte 60.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * sizeof(uint16_t)));
}

// Reads the current target into RGBA bytes with the top row first, for a texture as for the back
// buffer. The result is empty when the context is unusable or the back buffer's pixels were not
// rasterised.
GpuPixels GpuContext::drawToPixels() {
    GpuPixels pixels;
    if (!usable()) {
        return pixels;
    }
    if (!mRenderTexture && mBackBufferUnrasterised) {
        LogError("the back buffer is read, but its frame was drawn without rasterising");
        return pixels;
    }
    pixels.width = mRenderTexture ? mRenderTexture->width() : mBackBufferWidth;
    pixels.height = mRenderTexture ? mRenderTexture->height() : mBackBufferHeight;
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    pixels.rgba.resize(rowBytes * pixels.height);
    bindTarget();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    if (!mRenderTexture) {
        // The back buffer's first row is its bottom one.
        std::vector<uint8_t> row(rowBytes);
        // Swaps rows from the outside inwards: of five rows, 0 and 4 change places, then 1 and 3,
        // and row 2 stays.
        for (int32_t top = 0, bottom = pixels.height - 1; top < bottom; ++top, --bottom) {
            uint8_t* upper = &pixels.rgba[top * rowBytes];
            uint8_t* lower = &pixels.rgba[bottom * rowBytes];
            std::copy(upper, upper + rowBytes, row.data());
            std::copy(lower, lower + rowBytes, upper);
            std::copy(row.data(), row.data() + rowBytes, lower);
        }
    }
    return pixels;
}

Ref<Bitmap> GpuContext::drawToBitmap() {
    const GpuPixels pixels = drawToPixels();
    if (pixels.rgba.empty()) {
        return nullptr;
    }
    auto bitmap = New<Bitmap>(pixels.width, pixels.height, true);
    std::span<uint32_t> words = bitmap->words();
    for (size_t index = 0; index < words.size(); ++index) {
        const uint8_t* pixel = &pixels.rgba[index * 4];
        // Packs the bytes with alpha on top: red 0x11, green 0x22, blue 0x33 and alpha 0xFF become
        // 0xFF112233.
        words[index] = (uint32_t(pixel[3]) << 24) | (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
    }
    return bitmap;
}

// Calls listeners from a copy of the list, since a listener may add or remove some while it runs;
// one removed during the pass is still told. The reference to the context keeps it alive until the
// pass ends.
template <class Notify>
void GpuContext::notifyListeners(Notify notify) {
    Ref<GpuContext> self(this);
    const auto listeners = mListeners;
    for (const auto& listener : listeners) {
        notify(listener);
    }
}

// Drops the context as if the system had taken it. GL names are forgotten rather than deleted one
// by one, because they end with the context. Listeners hear of it last, when the context already
// reports itself lost.
void GpuContext::forceLoss() {
    if (mLost || mDisposed) {
        return;
    }
    mShadingFence = nullptr;
    mShowingBegun = false;
    mLost = true;
    mLiveObjects = {};
    mLiveResources.clear();
    forgetBindings();
    mProgram = nullptr;
    mRenderTexture = nullptr;
    mBackBufferFramebuffer = 0;
    mBackBufferColor = 0;
    mBackBufferDepthStencil = 0;
    mDevice->destroyContext();
    LogWarn("the GPU context was lost");
    notifyListeners([](const Ref<IGpuContextListener>& listener) { listener->onGpuContextLost(); });
}

bool GpuContext::restore() {
    if (!mLost || mDisposed) {
        // A context that is not lost counts as restored; a disposed one cannot come back.
        return !mDisposed;
    }
    std::string error;
    if (!start(error)) {
        // `mLost` is still set here, so the caller can try again later.
        LogError("the GPU context cannot be made again: {}", error);
        return false;
    }
    mLost = false;
    // The new number is in place before the listeners run and create their objects again.
    mGeneration = NextGeneration();
    LogInfo("the GPU context was made again");
    Ref<GpuContext> self(this);
    notifyListeners([&self](const Ref<IGpuContextListener>& listener) { listener->onGpuContextRestored(self); });
    return true;
}

// One counter serves all contexts, so a number tells contexts apart as well as the lives of one
// context. It starts at 1.
uint32_t GpuContext::NextGeneration() {
    static uint32_t last = 0;
    return ++last;
}

void GpuContext::addListener(const Ref<IGpuContextListener>& listener) {
    // Null and repeated listeners are ignored, so each is told once per event.
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end()) {
        mListeners.push_back(listener);
    }
}

void GpuContext::removeListener(const Ref<IGpuContextListener>& listener) {
    std::erase(mListeners, listener);
}

void GpuContext::dispose() {
    if (mDisposed) {
        return;
    }
    // The fence goes first, while there is still a context to delete it in.
    dropShadingFence();
    mDisposed = true;
    mLiveResources.clear();
    mListeners.clear();
    mProgram = nullptr;
    mRenderTexture = nullptr;
    mDevice->destroyContext();
}

// The bind helpers skip a call when the name is bound already. This holds only as long as these
// targets are bound through them.
void GpuContext::bindArrayBuffer(uint32_t name) {
    if (mBoundArrayBuffer != name) {
        mBoundArrayBuffer = name;
        glBindBuffer(GL_ARRAY_BUFFER, name);
    }
}

void GpuContext::bindIndexBuffer(uint32_t name) {
    if (mBoundIndexBuffer != name) {
        mBoundIndexBuffer = name;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    }
}

void GpuContext::activateTextureUnit(int32_t unit) {
    if (mActiveTextureUnit != unit) {
        mActiveTextureUnit = unit;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

void GpuContext::bindTexture(uint32_t name) {
    // Each unit has its own binding, so `activateTextureUnit` must have chosen the unit before.
    uint32_t& bound = mBoundTextures[mActiveTextureUnit];
    if (bound != name) {
        bound = name;
        ++mFrameCounts.textureChanges;
        glBindTexture(GL_TEXTURE_2D, name);
    }
}

// Deleting a buffer unbinds it, and OpenGL may give its name to the next one. With a stale mirror
// the new buffer would be taken for bound and its bind call skipped.
void GpuContext::forgetBuffer(uint32_t name) {
    if (mBoundArrayBuffer == name) {
        mBoundArrayBuffer = 0;
    }
    if (mBoundIndexBuffer == name) {
        mBoundIndexBuffer = 0;
    }
}

void GpuContext::forgetTexture(uint32_t name) {
    // The same texture can be bound on several units, so all of them are searched.
    for (uint32_t& bound : mBoundTextures) {
        if (bound == name) {
            bound = 0;
        }
    }
}

// Keeps a plain pointer, which does not hold the resource. It has to be taken out before the
// resource goes, because `liveObjectsByLabel` reads through it.
void GpuContext::countMade(const GpuResource& resource, int32_t GpuObjectCounts::*kind) {
    ++(mLiveObjects.*kind);
    mLiveResources.insert(&resource);
}

void GpuContext::countReleased(const GpuResource& resource, int32_t GpuObjectCounts::*kind) {
    mLiveResources.erase(&resource);
    countReleased(kind);
}

// Lowers the number alone, for objects that have no entry in `mLiveResources`.
void GpuContext::countReleased(int32_t GpuObjectCounts::*kind) {
    --(mLiveObjects.*kind);
}

// Resources of the same class and label share a key, so a count that keeps growing shows which
// kind is piling up.
std::map<std::string, int32_t> GpuContext::liveObjectsByLabel() const {
    std::map<std::string, int32_t> byLabel;
    for (const GpuResource* resource : mLiveResources) {
        const std::string& label = resource->label();
        ++byLabel[resource->className() + " " + (label.empty() ? "(unlabelled)" : label)];
    }
    return byLabel;
}

// Matches a fresh context, where unit 0 is active and nothing is bound. It changes the mirrors
// only and makes no GL call.
void GpuContext::forgetBindings() {
    mBoundArrayBuffer = 0;
    mBoundIndexBuffer = 0;
    mActiveTextureUnit = 0;
    mBoundTextures.fill(0);
}

}  // namespace tl
