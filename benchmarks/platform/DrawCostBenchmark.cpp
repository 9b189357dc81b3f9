#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/GpuContext.h"

namespace tl {
namespace {

// What the draw calls of a frame cost the thread that makes them, split by what they ask. A software rasteriser
// shades the vertices and sets up and bins the triangles on that thread, in the draw call, and rasterises only when
// the frame is handed over; so callgrind, counting one frame's draw calls (`--toggle-collect` on
// `tl::GpuContext::drawTriangles*` and the state calls, or on `*DrawCostMeasuredFrame*` for all of it), says what
// each kind of work costs there. Each frame draws `draws` meshes of `quads` quads in a chunk's vertex layout
// (position, tile, colour, normal, second coordinates), each with a world matrix of its own; `change` says what
// else changes from one draw to the next.
constexpr int32_t DRAW_COST_FLOATS_PER_VERTEX = 14;
constexpr int32_t DRAW_COST_MESHES = 8;
constexpr int32_t DRAW_COST_MATRIX_FLOATS = 16;

constexpr std::string_view DRAW_COST_SHADER = R"(
#ifdef TL_VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv0;
layout(location = 2) in vec4 aColor0;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aUv1;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec2 vUv0;
out vec3 vLight;
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz + aNormal * 0.0;
    vUv0 = aUv0 + aUv1 * 0.0;
    vLight = aColor0.rgb * aColor0.a;
    gl_Position = tl_ToClip(uViewProjection * world);
}
#endif
#ifdef TL_FRAGMENT
in vec3 vWorldPosition;
in vec2 vUv0;
in vec3 vLight;
uniform sampler2D uTexture0;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uTexture0, vUv0).rgb * vLight, 1.0);
}
#endif
)";

enum DrawCostChange : int64_t {
    // Only the world matrix.
    DRAW_COST_MATRIX = 0,
    // The vertex buffer too: the attributes point into another mesh's buffer of the same layout.
    DRAW_COST_BUFFERS = 1,
    // The program too: two programs of the same shader, drawn in turns.
    DRAW_COST_PROGRAM = 2,
    // The texture too.
    DRAW_COST_TEXTURE = 3,
    // Nothing at all: the same mesh drawn again, not even its matrix set.
    DRAW_COST_NOTHING = 4,
    // Only the world matrix, which moves the meshes half a screen to the left, so that half their quads lie
    // across the screen's left edge or beyond it, as a world's chunks at the edge of the view do.
    DRAW_COST_ACROSS_EDGE = 5,
};

/// One mesh: `quads` small quads side by side, each two triangles over four vertices of its own.
struct DrawCostMesh {
    Ref<GpuVertexBuffer> vertices;
    Ref<GpuIndexBuffer> indices;
};

DrawCostMesh DrawCostMakeMesh(const Ref<GpuContext>& context, int32_t quads) {
    std::vector<float> values;
    std::vector<uint16_t> indices;
    for (int32_t quad = 0; quad < quads; ++quad) {
        // Quads of a pixel or two each, so that the rasterising weighs little beside the draw.
        const float x = -0.9f + 0.0019f * static_cast<float>(quad % 900);
        const float y = -0.9f + 0.0026f * static_cast<float>(quad / 900);
        const std::array<std::array<float, 2>, 4> corners = {
            {{x, y}, {x + 0.002f, y}, {x + 0.002f, y + 0.003f}, {x, y + 0.003f}}};
        const auto first = static_cast<uint16_t>(quad * 4);
        for (const auto& corner : corners) {
            const float vertex[DRAW_COST_FLOATS_PER_VERTEX] = {corner[0], corner[1], 0.5f, 0.25f, 0.25f, 1, 1,
                                                               1,         1,         0,    1,     0,     0, 0};
            values.insert(values.end(), vertex, vertex + DRAW_COST_FLOATS_PER_VERTEX);
        }
        for (uint16_t index : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(first + index));
        }
    }
    DrawCostMesh mesh;
    mesh.vertices = context->createVertexBuffer(quads * 4, DRAW_COST_FLOATS_PER_VERTEX);
    mesh.vertices->uploadFromFloats(values, 0, quads * 4);
    mesh.indices = context->createIndexBuffer(static_cast<int32_t>(indices.size()));
    mesh.indices->uploadFromIndices(indices, 0, static_cast<int32_t>(indices.size()));
    return mesh;
}

void DrawCostBind(const Ref<GpuContext>& context, const DrawCostMesh& mesh) {
    const std::array<std::pair<int32_t, VertexFormat>, 5> layout = {{{0, VertexFormat::Float3},
                                                                     {3, VertexFormat::Float2},
                                                                     {5, VertexFormat::Float4},
                                                                     {9, VertexFormat::Float3},
                                                                     {12, VertexFormat::Float2}}};
    for (int32_t attribute = 0; attribute < static_cast<int32_t>(layout.size()); ++attribute) {
        context->setVertexBufferAt(attribute, mesh.vertices, layout[attribute].first, layout[attribute].second);
    }
}

/// One measured frame, apart from the first one, which compiles the driver's shader variants: callgrind counts it
/// alone with `--toggle-collect='*DrawCostMeasuredFrame*'`.
template <class Frame>
[[gnu::noinline]] void DrawCostMeasuredFrame(Frame& frame) {
    frame();
}

Ref<GpuTexture> DrawCostTexture(const Ref<GpuContext>& context, uint8_t shade) {
    constexpr int32_t SIZE = 64;
    auto texture = context->createRectangleTexture(SIZE, SIZE);
    std::vector<uint8_t> pixels(SIZE * SIZE * 4, shade);
    texture->uploadPixels(pixels, PixelLayout::Rgba);
    return texture;
}

void DrawCosts(benchmark::State& state) {
    const auto draws = static_cast<int32_t>(state.range(0));
    const auto quads = static_cast<int32_t>(state.range(1));
    const int64_t change = state.range(2);
    std::string error;
    auto context = GpuContext::CreateOffscreen(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    context->configureBackBuffer(1024, 768);
    std::vector<DrawCostMesh> meshes;
    for (int32_t mesh = 0; mesh < DRAW_COST_MESHES; ++mesh) {
        meshes.push_back(DrawCostMakeMesh(context, quads));
    }
    // Two programs of one shader: the define changes nothing but makes them two programs to switch between.
    const std::array<Ref<GpuProgram>, 2> programs = {
        context->createProgramFromSource("draw-cost", DRAW_COST_SHADER, {}),
        context->createProgramFromSource("draw-cost", DRAW_COST_SHADER, std::array<std::string_view, 1>{"SECOND"})};
    const std::array<Ref<GpuTexture>, 2> textures = {DrawCostTexture(context, 200), DrawCostTexture(context, 100)};
    std::array<float, DRAW_COST_MATRIX_FLOATS> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::array<float, DRAW_COST_MATRIX_FLOATS> world = identity;
    const GpuUniformName viewProjectionUniform("uViewProjection");
    const GpuUniformName worldUniform("uWorld");

    auto frame = [&] {
        context->clear(0, 0, 0, 1);
        context->setProgram(programs[0]);
        context->setProgramConstants(viewProjectionUniform, identity);
        context->setTextureAt(0, textures[0]);
        DrawCostBind(context, meshes[0]);
        for (int32_t draw = 0; draw < draws; ++draw) {
            const int32_t turn = draw % 2;
            if (change == DRAW_COST_PROGRAM) {
                context->setProgram(programs[turn]);
                context->setProgramConstants(viewProjectionUniform, identity);
            }
            if (change == DRAW_COST_TEXTURE) {
                context->setTextureAt(0, textures[turn]);
            }
            if (change == DRAW_COST_BUFFERS || change == DRAW_COST_PROGRAM || change == DRAW_COST_TEXTURE) {
                DrawCostBind(context, meshes[draw % DRAW_COST_MESHES]);
            }
            if (change != DRAW_COST_NOTHING) {
                world[12] = 0.0001f * static_cast<float>(draw) - (change == DRAW_COST_ACROSS_EDGE ? 0.9f : 0.0f);
                context->setProgramConstants(worldUniform, world);
            }
            const DrawCostMesh& mesh =
                change == DRAW_COST_MATRIX || change == DRAW_COST_NOTHING || change == DRAW_COST_ACROSS_EDGE
                    ? meshes[0]
                    : meshes[draw % DRAW_COST_MESHES];
            context->drawTriangles(mesh.indices);
        }
        context->present();
        benchmark::DoNotOptimize(context->drawToPixels().at(0, 0));
    };
    frame();
    for (auto _ : state) {
        DrawCostMeasuredFrame(frame);
    }
    state.counters["triangles"] = static_cast<double>(draws) * quads * 2;
    context->dispose();
}
BENCHMARK(DrawCosts)
    ->ArgNames({"draws", "quads", "change"})
    ->Args({1, 2, DRAW_COST_MATRIX})
    ->Args({256, 2, DRAW_COST_NOTHING})
    ->Args({256, 2, DRAW_COST_MATRIX})
    ->Args({256, 2, DRAW_COST_BUFFERS})
    ->Args({256, 2, DRAW_COST_PROGRAM})
    ->Args({256, 2, DRAW_COST_TEXTURE})
    ->Args({256, 64, DRAW_COST_BUFFERS})
    ->Args({16, 1024, DRAW_COST_BUFFERS})
    ->Args({16, 1024, DRAW_COST_MATRIX})
    ->Args({16, 1024, DRAW_COST_ACROSS_EDGE})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
