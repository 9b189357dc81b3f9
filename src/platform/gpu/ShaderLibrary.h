#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The GLSL shaders built into the program, found by name: a file's path below src/ without ".glsl", such as
/// "platform/gpu/shaders/textured_quad". Downloaded content names shaders; it never brings any. A shader may take in
/// shared pieces (`.glsli` files, named with their extension) by a line `#include "engine3d/shaders/scene.glsli"`.
class ShaderLibrary final {
public:
    /// The source of a built-in shader, or nothing.
    static std::optional<std::string_view> Find(std::string_view name);
    /// The names of the shaders, without the pieces that they include.
    static std::vector<std::string_view> Names();

    /// The text that the GPU compiles for one stage: the version line, the stage's and the techniques' `#define`s,
    /// the precision and the shared helpers (`tl_ToClip`), then the source with its included pieces.
    static std::string Assemble(std::string_view source, bool vertexStage, std::span<const std::string_view> defines);
};

}  // namespace tl
