#include "platform/gpu/ShaderLibrary.h"

#include <algorithm>
#include <cstdint>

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

constexpr std::string_view INCLUDE_DIRECTIVE = "#include \"";
constexpr std::string_view INCLUDED_PIECE_EXTENSION = ".glsli";

bool IsIncludedPiece(std::string_view name) {
    return name.ends_with(INCLUDED_PIECE_EXTENSION);
}

/// The piece that a line `#include "name"` names, or nothing for any other line.
std::optional<std::string_view> IncludedName(std::string_view line) {
    if (!line.starts_with(INCLUDE_DIRECTIVE)) {
        return std::nullopt;
    }
    line.remove_prefix(INCLUDE_DIRECTIVE.size());
    const size_t end = line.find('"');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return line.substr(0, end);
}

/// Appends the source with each `#include "piece.glsli"` line replaced by that piece, once per program; a `#line`
/// after each piece keeps compiler messages counting from the shader file's own lines.
void AppendExpanded(std::string& text, std::string_view source, std::vector<std::string_view>& included) {
    text += "#line 1\n";
    int32_t lineNumber = 1;
    while (!source.empty()) {
        const size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        const std::optional<std::string_view> name = IncludedName(line);
        const std::optional<std::string_view> piece = name ? ShaderLibrary::Find(*name) : std::nullopt;
        if (!piece || !IsIncludedPiece(*name)) {
            text += line;
            text += '\n';
        } else if (std::find(included.begin(), included.end(), *name) == included.end()) {
            included.push_back(*name);
            text += *piece;
            text += "\n#line " + std::to_string(lineNumber + 1) + "\n";
        } else {
            text += '\n';
        }
        ++lineNumber;
    }
}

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
        if (!shader.name.empty() && !IsIncludedPiece(shader.name)) {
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
    std::vector<std::string_view> included;
    AppendExpanded(text, source, included);
    return text;
}

}  // namespace tl
