#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"

namespace tl {

struct DrawContext;

/// How a material's colour meets what is drawn already: 0 none, 1 additive, 2 alpha blended, 3 multiply, 4 screen,
/// 5 premultiplied alpha.
enum class MaterialBlendMode : int32_t {
    None = 0,
    Additive = 1,
    AlphaBlended = 2,
    Multiply = 3,
    Screen = 4,
    /// Alpha blending of colours that carry their alpha already (premultiplied).
    PremultipliedAlpha = 5,
};

/// How a draw places a surface's vertices, which chooses the variant of the material's program: by the mesh's world
/// transform, by bones, or by bones whose matrices carry the world transform themselves.
enum class DrawPlacement : int32_t { World = 0, Bones = 1, BonesInWorld = 2 };

/// A material of the 3D scene: how a surface is shaded, blended, depth-tested and culled.
class Material3D : public virtual Object {
public:
    explicit Material3D(std::string_view name = {});

    std::string name;

    /// Whether the material writes depth, its depth test, and the faces it culls (back faces by default). Each draw
    /// applies them afresh, so a change needs no new version.
    bool depthWrite() const { return mDepthWrite; }
    void setDepthWrite(bool value) { mDepthWrite = value; }
    CompareMode depthCompare() const { return mDepthCompare; }
    void setDepthCompare(CompareMode mode) { mDepthCompare = mode; }
    TriangleFace cullFace() const { return mCullFace; }
    void setCullFace(TriangleFace face) { mCullFace = face; }

    MaterialBlendMode blendMode() const { return mBlendMode; }
    void setBlendMode(MaterialBlendMode mode);
    /// True when the material blends with what lies behind it.
    bool transparent() const { return mBlendMode != MaterialBlendMode::None; }
    /// Whether its draws blend with what lies behind them or leave their depth unwritten, so that whatever is drawn
    /// behind them must be drawn before them; a material may blend in draws although it reports itself opaque.
    virtual bool drawsOverWhatLiesBehind() const { return transparent() || !mDepthWrite; }
    /// Whether its opaque draws may blend by their alpha: true while every pixel that it draws has an alpha of
    /// exactly 1, which blending by alpha leaves as it is. Its opaque draws then share their blend state with the
    /// draws that fade it, and a software driver compiles its program once for both.
    virtual bool opaqueDrawsBlendByAlpha() const { return false; }

    /// Draws the context's surface.
    virtual void draw(DrawContext& context) = 0;
    /// A copy that can change without changing this one; textures are shared.
    virtual Ref<Material3D> clone() const = 0;
    /// Gives back GPU programs and textures that only this material holds; the material can draw again later.
    virtual void download() {}
    /// Releases the material; drawing with it afterwards draws nothing.
    virtual void dispose();
    bool isDisposed() const { return mDisposed; }

    /// Rises with every change of what the material hands its program, unique across all materials.
    uint64_t version() const { return mVersion; }

    /// The program and the first texture of the material's last draw (none before it drew), by which a layer can
    /// put the draws that share them together.
    const void* lastProgram() const { return mLastProgram; }
    const void* lastTexture() const { return mLastTexture; }
    /// The program of the material's last draw that placed its vertices so: a material drawn both by bones and by the
    /// world transform draws with a program of each.
    const void* lastProgram(DrawPlacement placement) const { return mLastPrograms[static_cast<int32_t>(placement)]; }

protected:
    void touch();
    /// Applies blend, depth and culling for a draw.
    void applyRasterState(DrawContext& context) const;
    void copyMaterialInto(Material3D& target) const;
    /// Notes the program and first texture of a draw placed so.
    void noteDrawnWith(const void* program, const void* texture, DrawPlacement placement);

    MaterialBlendMode mBlendMode = MaterialBlendMode::None;
    bool mDepthWrite = true;
    CompareMode mDepthCompare = CompareMode::LessEqual;
    TriangleFace mCullFace = TriangleFace::Back;
    bool mDisposed = false;
    uint64_t mVersion = 0;

private:
    static constexpr int32_t PLACEMENT_COUNT = 3;

    const void* mLastProgram = nullptr;
    const void* mLastTexture = nullptr;
    const void* mLastPrograms[PLACEMENT_COUNT] = {};

    friend class Scene3D;
    /// Set once the scene keeps it in its list of GPU objects.
    bool mSceneListed = false;
};

}  // namespace tl
