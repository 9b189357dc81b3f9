#include "platform/gpu/ShaderLibrary.h"

#include "EmbeddedShaders.h"

namespace tl {

namespace {

// The game's clip space has depth 0..w and y up; the GPU's has depth -w..w. `tl_FlipY` is -1 while drawing
// into a texture, so that its first row is the picture's top, as in uploaded images.
constexpr std::string_view SHADER_VERTEX_HELPERS = R"(uniform float tl_FlipY;
vec4 tl_ToClip(vec4 position) {
    return vec4(position.x, position.y * tl_FlipY, 2.0 * position.z - position.w, position.w);
}
)";

}  // namespace

std::optional<std::string_view> ShaderLibrary::Find(std::string_view name) {
    for (const auto& shader : generated::EMBEDDED_SHADERS) {
        if (!shader.name.empty() && shader.name == name) {
            return shader.source;
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> ShaderLibrary::Names() {
    std::vector<std::string_view> names;
    for (const auto& shader : generated::EMBEDDED_SHADERS) {
        if (!shader.name.empty()) {
            names.push_back(shader.name);
        }
    }
    return names;
}

std::string ShaderLibrary::Assemble(std::string_view source, bool vertexStage,
                                    std::span<const std::string_view> defines) {
    std::string text = "#version 300 es\n";
    text += vertexStage ? "#define TL_VERTEX 1\n" : "#define TL_FRAGMENT 1\n";
    for (std::string_view define : defines) {
        text += "#define ";
        text += define;
        text += " 1\n";
    }
    text += "precision highp float;\nprecision highp int;\n";
    if (vertexStage) {
        text += SHADER_VERTEX_HELPERS;
    }
    // Line numbers in compiler messages count from the shader file's first line.
    text += "#line 1\n";
    text += source;
    return text;
}

}  // namespace tl
