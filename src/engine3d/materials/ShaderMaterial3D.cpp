/*
 * Draws a surface with one named shader, picking the program from the chosen technique's defines
 * and the switches of the scene and the skin. draw() works out a variant number, programFor()
 * finds or fetches the program for it, and then uniforms, vertex streams and textures are set
 * before the triangles go out. Programs are kept per variant until the technique's defines change,
 * the GPU context changes or download() drops them. Changes to parameters and textures only raise
 * the version, which makes the next draw send the constants again and leaves the programs in
 * place.
 */
#include "engine3d/materials/ShaderMaterial3D.h"

#include <algorithm>

#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/DrawContext.h"
#include "engine3d/materials/ProgramCache.h"
#include "engine3d/materials/RenderState.h"
#include "platform/gpu/GpuContext.h"

namespace tl {

namespace {

constexpr int32_t SHADER_MATERIAL_MATRIX_FLOATS = 16;
// Bits of the index into mPrograms and mProgramKnown. All four together make 15, the last of
// VARIANT_COUNT's 16 slots, so another bit would need that count doubled.
constexpr int32_t SHADER_VARIANT_SKIN = 1;
constexpr int32_t SHADER_VARIANT_FOG = 2;
constexpr int32_t SHADER_VARIANT_POINT_LIGHTS = 4;
constexpr int32_t SHADER_VARIANT_SKIN_IN_WORLD = 8;
// Indexed by an element's number of floats less one, so the order matters: a size of 3 picks entry
// 2, Float3.
constexpr VertexFormat SHADER_MATERIAL_FORMATS[] = {VertexFormat::Float1, VertexFormat::Float2, VertexFormat::Float3,
                                                    VertexFormat::Float4};

}  // namespace

ShaderMaterial3D::ShaderMaterial3D(std::string_view shaderName, std::string_view name)
    : Material3D(name), mShaderName(shaderName) {}

void ShaderMaterial3D::defineTechnique(std::string_view technique, std::initializer_list<std::string_view> defines) {
    // The views are turned into owned strings, which also selects the span overload below, where
    // the real work is done.
    std::vector<std::string> copies(defines.begin(), defines.end());
    defineTechnique(technique, copies);
}

void ShaderMaterial3D::defineTechnique(std::string_view technique, std::span<const std::string> defines) {
    auto found = std::find_if(mTechniques.begin(), mTechniques.end(),
                              [&](const Technique& each) { return each.name == technique; });
    if (found == mTechniques.end()) {
        mTechniques.push_back(Technique{std::string(technique), {}});
        found = mTechniques.end() - 1;
    }
    found->defines.assign(defines.begin(), defines.end());
    // Programs already fetched were built from the old defines, so they are dropped, but only if
    // the technique in use is the one that changed.
    if (mTechnique == technique) {
        configurationChanged();
    }
}

bool ShaderMaterial3D::setTechnique(std::string_view technique) {
    const bool known = technique.empty() || std::any_of(mTechniques.begin(), mTechniques.end(),
                                                        [&](const Technique& each) { return each.name == technique; });
    if (!known) {
        return false;
    }
    // Choosing the present technique again costs nothing: the programs and the version stay as
    // they are.
    if (mTechnique != technique) {
        mTechnique = technique;
        configurationChanged();
    }
    return true;
}

// The values are copied, so the caller's array need not outlive the call. A parameter set again
// keeps its place in the list; a search by name is enough to find it, as no name is entered twice.
void ShaderMaterial3D::setParam(std::string_view name, std::span<const float> values) {
    auto found =
        std::find_if(mParams.begin(), mParams.end(), [&](const Param& each) { return each.name.text() == name; });
    if (found == mParams.end()) {
        mParams.push_back(Param{GpuUniformName(name), {}});
        found = mParams.end() - 1;
    }
    found->values.assign(values.begin(), values.end());
    touch();
}

void ShaderMaterial3D::setParam(std::string_view name, std::initializer_list<float> values) {
    setParam(name, std::span<const float>(values.begin(), values.size()));
}

// The span points into the material's own storage, so it should be read before the parameter is
// set again.
std::span<const float> ShaderMaterial3D::param(std::string_view name) const {
    const auto found =
        std::find_if(mParams.begin(), mParams.end(), [&](const Param& each) { return each.name.text() == name; });
    return found == mParams.end() ? std::span<const float>() : std::span<const float>(found->values);
}

bool ShaderMaterial3D::opaqueDrawsBlendByAlpha() const {
    if (mOpacityParam.empty()) {
        return false;
    }
    const std::span<const float> opacity = param(mOpacityParam);
    // The comparison is exact: 1 gives true, 0.99 gives false. A parameter that is named but has
    // not been set also gives false.
    return !opacity.empty() && opacity.front() == 1.0f;
}

void ShaderMaterial3D::setTexture(int32_t unit, const Ref<Texture3D>& texture) {
    // Units outside 0 to 7 are ignored, with no change of version. An empty texture is accepted
    // and clears the unit's entry.
    if (unit >= 0 && unit < TEXTURE_UNITS) {
        mTextures[unit] = texture;
        touch();
    }
}

const Ref<Texture3D>& ShaderMaterial3D::texture(int32_t unit) const {
    // The function returns a reference, so the empty answer for a unit out of range has to be an
    // object that outlives the call.
    static const Ref<Texture3D> none;
    return unit >= 0 && unit < TEXTURE_UNITS ? mTextures[unit] : none;
}

// Appends views of the strings held in mTechniques, so they are good only until the techniques are
// next edited. If no technique matches, as with the plain program, nothing is added.
void ShaderMaterial3D::collectDefines(std::vector<std::string_view>& out) const {
    for (const Technique& technique : mTechniques) {
        if (technique.name == mTechnique) {
            for (const std::string& define : technique.defines) {
                out.push_back(define);
            }
        }
    }
}

void ShaderMaterial3D::configurationChanged() {
    for (int32_t variant = 0; variant < VARIANT_COUNT; ++variant) {
        mPrograms[variant] = nullptr;
        mProgramKnown[variant] = false;
    }
    touch();
}

// Returns the program for a set of switches, asking the scene's cache only the first time each
// variant is needed. The result may be null, and draw() then draws nothing.
Ref<GpuProgram> ShaderMaterial3D::programFor(DrawContext& context, int32_t variant) {
    const Ref<GpuContext>& gpu = context.state->context();
    // Both are compared, since the generation alone would not tell two contexts with equal counts
    // apart. The stored pointer serves only for this comparison and does not keep the context
    // alive.
    if (gpu->generation() != mProgramGeneration || gpu.get() != mProgramContext) {
        // Programs belong to one life of one context.
        mProgramGeneration = gpu->generation();
        mProgramContext = gpu.get();
        for (int32_t each = 0; each < VARIANT_COUNT; ++each) {
            mPrograms[each] = nullptr;
            mProgramKnown[each] = false;
        }
    }
    if (!mProgramKnown[variant]) {
        mDefineScratch.clear();
        collectDefines(mDefineScratch);
        if (variant & SHADER_VARIANT_SKIN) {
            mDefineScratch.push_back("SKIN");
        }
        if (variant & SHADER_VARIANT_SKIN_IN_WORLD) {
            mDefineScratch.push_back("SKIN_IN_WORLD");
        }
        if (variant & SHADER_VARIANT_FOG) {
            mDefineScratch.push_back("FOG");
        }
        if (variant & SHADER_VARIANT_POINT_LIGHTS) {
            mDefineScratch.push_back("POINT_LIGHTS");
        }
        mPrograms[variant] = context.scene->programCache()->get(gpu, mShaderName, mDefineScratch);
        // Recorded apart from the pointer, so that a lookup that gave null is remembered too and
        // not repeated on every draw.
        mProgramKnown[variant] = true;
    }
    return mPrograms[variant];
}

void ShaderMaterial3D::applyConstants(DrawContext& context) {
    for (const Param& param : mParams) {
        context.state->setConstants(param.name, param.values);
    }
}

// Units with no texture are skipped, so whatever was bound there before stays bound.
void ShaderMaterial3D::bindTextures(DrawContext& context) {
    for (int32_t unit = 0; unit < TEXTURE_UNITS; ++unit) {
        if (mTextures[unit]) {
            context.scene->noteTexture(mTextures[unit]);
            context.state->setTextureAt(unit, mTextures[unit]->upload(context.state->context()),
                                        mTextures[unit]->sampling);
        }
    }
}

void ShaderMaterial3D::bindAttributes(DrawContext& context, bool withoutBoneIndices) {
    const Surface3D& surface = *context.surface;
    uint32_t used = 0;
    for (const VertexElement& element : surface.format()) {
        const auto location = static_cast<int32_t>(element.attribute);
        // The size is checked before it is used as an index into the four formats. Elements that
        // fail are left out of the mask and so end up disabled.
        if (element.size < 1 || element.size > 4 || location >= RenderState::ATTRIBUTE_COUNT) {
            continue;
        }
        if (withoutBoneIndices && element.attribute == VertexAttribute::SkinIndices) {
            continue;
        }
        context.state->setVertexBufferAt(location, surface.vertexBuffer(element.stream), element.offset,
                                         SHADER_MATERIAL_FORMATS[element.size - 1]);
        // Gathers one bit for each bound location: locations 0 and 2 give 5. Everything outside
        // the mask is then switched off, so that streams of a surface drawn earlier are not read
        // with this one.
        used |= 1u << location;
    }
    context.state->disableAttributesExcept(used);
}

void ShaderMaterial3D::draw(DrawContext& context) {
    Surface3D& surface = *context.surface;
    const Ref<GpuContext>& gpu = context.state->context();
    if (mDisposed || !surface.upload(gpu)) {
        return;
    }
    const int32_t triangles = surface.drawnTriangles();
    if (triangles <= 0) {
        return;
    }
    // An unskinned surface can borrow the skinned program by acting as a skin of one bone, which
    // then carries the world transform.
    const bool asOneBone = context.boneCount <= 0 && mDrawsUnskinnedAsOneBone;
    const bool inWorld = asOneBone || (context.boneCount > 0 && context.bonesInWorld);
    // A skinned surface with its bones in the world and fog on gives 1 + 8 + 2 = 11; an unskinned
    // one drawn as one bone, without fog or point lights, gives 9. The in-world bit never appears
    // without the skin bit, because both of its conditions also set that one.
    const int32_t variant = (context.boneCount > 0 || asOneBone ? SHADER_VARIANT_SKIN : 0) |
                            (inWorld ? SHADER_VARIANT_SKIN_IN_WORLD : 0) |
                            (context.scene->fogEnabled() && mTakesFog ? SHADER_VARIANT_FOG : 0) |
                            (context.scene->hasPointLights() ? SHADER_VARIANT_POINT_LIGHTS : 0);
    const Ref<GpuProgram> program = programFor(context, variant);
    if (!program) {
        return;
    }
    RenderState& state = *context.state;
    // The program is set before any constants, because they are meant for the program that is
    // bound. Scene and material constants are then sent only when the state reports them stale,
    // while world and bones go out on every draw, as they belong to the single surface.
    state.setProgram(program);
    if (state.needsSceneConstants()) {
        context.scene->applySceneConstants(state, *context.camera);
    }
    if (state.needsMaterialConstants(this, constantsVersion())) {
        applyConstants(context);
    }
    static const GpuUniformName world("uWorld");
    static const GpuUniformName bones("uBones");
    state.setConstants(world, std::span<const float>(context.world, SHADER_MATERIAL_MATRIX_FLOATS));
    if (context.boneCount > 0) {
        // The span's length is counted in floats, 16 to a bone, so 34 bones make 544.
        state.setConstants(bones, std::span<const float>(context.bones, static_cast<size_t>(context.boneCount) *
                                                                            SHADER_MATERIAL_MATRIX_FLOATS));
    } else if (asOneBone) {
        // Every vertex reads bone 0: its bone indices are left unbound below, so they read as zeros.
        state.setConstants(bones, std::span<const float>(context.world, SHADER_MATERIAL_MATRIX_FLOATS));
    }
    applyRasterState(context);
    bindAttributes(context, asOneBone);
    bindTextures(context);
    // Has to follow bindTextures(), since it reads back what is now bound at unit 0.
    noteDrawnWith(program.get(), state.textureAt(0), PlacementOf(context));
    gpu->drawTriangles(surface.indexBuffer(), surface.firstIndex, triangles);
    state.countDraw();
}

// Copies the settings but no programs: the closing configurationChanged() clears the target's
// slots, so its next draw looks them up from the defines just copied. Textures are shared by
// reference, while techniques and parameters become the target's own.
void ShaderMaterial3D::copyShaderInto(ShaderMaterial3D& target) const {
    copyMaterialInto(target);
    target.mTakesFog = mTakesFog;
    target.mDrawsUnskinnedAsOneBone = mDrawsUnskinnedAsOneBone;
    target.mOpacityParam = mOpacityParam;
    target.mShaderName = mShaderName;
    target.mTechniques = mTechniques;
    target.mTechnique = mTechnique;
    target.mParams = mParams;
    for (int32_t unit = 0; unit < TEXTURE_UNITS; ++unit) {
        target.mTextures[unit] = mTextures[unit];
    }
    target.configurationChanged();
}

Ref<Material3D> ShaderMaterial3D::clone() const {
    auto copy = New<ShaderMaterial3D>(mShaderName);
    copyShaderInto(*copy);
    return copy;
}

// Lets go of the programs but keeps techniques, parameters and textures, so the material can be
// drawn again and fetches each variant anew. The version is not raised, as no setting has changed.
void ShaderMaterial3D::download() {
    for (int32_t variant = 0; variant < VARIANT_COUNT; ++variant) {
        mPrograms[variant] = nullptr;
        mProgramKnown[variant] = false;
    }
}

}  // namespace tl
