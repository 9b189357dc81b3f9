/*
 * Draws model parts in a tintable colour, with or without a texture, and stands in for the
 * material a part came with. Construction declares the shader techniques; InitWith then picks one
 * by name from the replaced material and the parameters. The rim variant also takes over the rim
 * light of a layered material. The paints variant draws several parts as one: it holds their
 * materials as sources, checks their versions before each draw and copies over their shared
 * settings and single colours when one has changed.
 */
#include "client/game/components/materials/ColorizableMaterial3D.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/game/components/materials/MaterialParameters.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr int32_t PLACEHOLDER_EDGE = 2;
constexpr uint32_t PLACEHOLDER_WHITE = 0xFFFFFFFF;
constexpr std::string_view RIM_VARIANT_DEFINE = "COLORIZE_RIM";
constexpr int32_t COLOR_FLOATS = 4;
/// What a joined draw of parts in several colours takes over from its first source besides texture and technique.
constexpr std::array<std::string_view, 4> FOLLOWED_PARAMS = {ColorizableMaterial3D::CUSTOM_ALPHA_PARAM,
                                                             "Rim_Multiplier", "Rim_Color", "Rim_Start_End"};

bool SameValues(std::span<const float> a, std::span<const float> b) {
    // The four-iterator form also compares lengths, so a parameter set on one side and empty on
    // the other counts as different.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

/// The colour slot of a replaced material: its name's last character as a digit, 0 for anything else.
int32_t ColorSlotOfName(std::string_view name) {
    // Only the last character counts: "Part_3" gives slot 3, "Part_12" gives slot 2, and "Part"
    // gives 0.
    if (name.empty() || name.back() < '0' || name.back() > '9') {
        return 0;
    }
    return name.back() - '0';
}

// Finds the texture in the map filter of a layered material; null when the material is of another
// kind or has no such filter.
Ref<Texture3D> TextureOfLayered(const Ref<Material3D>& material) {
    if (Ref<Shader3D> layered = As<Shader3D>(material)) {
        if (Ref<TextureMapFilter> map = layered->filter<TextureMapFilter>()) {
            return map->texture;
        }
    }
    return nullptr;
}

}  // namespace

ColorizableMaterial3D::ColorizableMaterial3D() : ColorizableMaterial3D(false) {}

// Only stores the flags. They must be set before OnConstructed runs, because declareTechniques
// reads them to choose the defines.
ColorizableMaterial3D::ColorizableMaterial3D(bool rim, bool paintSlots)
    : ShaderMaterial3D(SHADER_NAME, MATERIAL_NAME), mRim(rim), mPaintSlots(paintSlots) {}

void ColorizableMaterial3D::OnConstructed() {
    ShaderMaterial3D::OnConstructed();
    // The techniques have to be declared before setTechnique below selects one.
    declareTechniques();
    setParam(COLOR_PARAM, {1, 1, 1, 1});
    setParam(CUSTOM_ALPHA_PARAM, {1, 0, 0, 0});
    setTexture(TEXTURE_UNIT, Placeholder());
    setTechnique(TECHNIQUE_NO_TEXTURE);
}

const Ref<Texture3D>& ColorizableMaterial3D::Placeholder() {
    // One texture is shared by all materials and never freed. Its identity matters: InitWith
    // compares against it to tell a part without a texture.
    static auto* placeholder = new Ref<Texture3D>(
        New<Texture3D>(New<Bitmap>(PLACEHOLDER_EDGE, PLACEHOLDER_EDGE, false, PLACEHOLDER_WHITE), "Fake_Texture"));
    return *placeholder;
}

// Declares 4 bases x 2 skin x 2 paint choices = 16 techniques. A base called "with_texture_alpha"
// with vertex paint gets TEXTURE, ALPHA and VERTEX_PAINT; its skin twin has another name but the
// same defines.
void ColorizableMaterial3D::declareTechniques() {
    for (std::string_view base :
         {TECHNIQUE_TEXTURE, TECHNIQUE_NO_TEXTURE, TECHNIQUE_TEXTURE_ALPHA, TECHNIQUE_NO_TEXTURE_ALPHA}) {
        for (bool skin : {false, true}) {
            for (bool noPaint : {false, true}) {
                std::string name(base);
                name += skin ? TECHNIQUE_SUFFIX_SKIN : "";
                name += noPaint ? TECHNIQUE_POSTFIX_NO_VERTEX_PAINT : "";
                std::vector<std::string> defines;
                const bool textured = base.starts_with("with_texture");
                if (textured) {
                    defines.emplace_back("TEXTURE");
                }
                // Without a texture there is nothing to cut out, and the alpha techniques only scale the opacity by
                // custom_alpha, which stays at 1 but while the part fades: the opaque ones take their program.
                if (base.ends_with("_alpha") || !textured) {
                    defines.emplace_back("ALPHA");
                }
                if (!noPaint) {
                    defines.emplace_back("VERTEX_PAINT");
                }
                if (mRim) {
                    defines.emplace_back(RIM_VARIANT_DEFINE);
                }
                if (mPaintSlots) {
                    defines.emplace_back(PAINT_SLOTS_DEFINE);
                }
                // Skinning needs no define of its own: the scene adds it for skinned surfaces.
                defineTechnique(name, defines);
            }
        }
    }
}

// Takes 0xRRGGBB and ignores the top byte for the shader, where alpha is fixed at 1. For example,
// 0xFF8000 becomes about (1, 0.5, 0, 1).
void ColorizableMaterial3D::setColor(uint32_t value) {
    mColor = value;
    setParam(COLOR_PARAM,
             {static_cast<float>(((value >> 16) & 0xFF) * INV_255), static_cast<float>(((value >> 8) & 0xFF) * INV_255),
              static_cast<float>((value & 0xFF) * INV_255), 1.0F});
}

// Looks for a texture in the layered material's map filter, then in a colorizable material, and
// last takes the placeholder. Without parameters the part is opaque and keeps its vertex paint. A
// null material is allowed and leaves the cull face as it was.
void ColorizableMaterial3D::InitWith(const Ref<Material3D>& material, const Ref<MaterialParameters>& parameters) {
    Ref<Texture3D> chosen = TextureOfLayered(material);
    colorNumber = material ? ColorSlotOfName(material->name) : 0;
    if (!chosen) {
        if (Ref<ColorizableMaterial3D> colorizable = As<ColorizableMaterial3D>(material)) {
            chosen = colorizable->colorTexture();
        }
    }
    if (!chosen) {
        chosen = Placeholder();
    }
    const bool useAlpha = parameters && parameters->pUseAlpha;
    setBlendMode(useAlpha ? MaterialBlendMode::AlphaBlended : MaterialBlendMode::None);
    if (material) {
        setCullFace(material->cullFace());
    }
    // A colorizable source that itself holds the placeholder counts as untextured too.
    const bool textured = chosen != Placeholder();
    std::string technique(textured ? (useAlpha ? TECHNIQUE_TEXTURE_ALPHA : TECHNIQUE_TEXTURE)
                                   : (useAlpha ? TECHNIQUE_NO_TEXTURE_ALPHA : TECHNIQUE_NO_TEXTURE));
    // The suffixes must be joined in the order declareTechniques uses, skin before no-paint, or
    // the name matches no declared technique.
    if (mSkinned) {
        technique += TECHNIQUE_SUFFIX_SKIN;
    }
    if (parameters && !parameters->pUseVertexPaint) {
        technique += TECHNIQUE_POSTFIX_NO_VERTEX_PAINT;
    }
    setTechnique(technique);
    setTexture(TEXTURE_UNIT, chosen);
    CopyFromReplaced(material);
}

void ColorizableMaterial3D::setSkinned(bool skinned) {
    // Changes only the flag. The technique follows at the next InitWith, so call this first.
    mSkinned = skinned;
}

// Lets go of the part's texture and goes back to white, unskinned. The technique and blend mode
// stay until InitWith sets them again.
void ColorizableMaterial3D::release() {
    mSkinned = false;
    setParam(COLOR_PARAM, {1, 1, 1, 1});
    mColor = 0xFFFFFF;
    setTexture(TEXTURE_UNIT, Placeholder());
}

void ColorizableMaterial3D::Dispose() {
    // Repeated calls are harmless: only the first one releases and disposes.
    if (mDisposedOnce) {
        return;
    }
    mDisposedOnce = true;
    release();
    dispose();
}

Ref<Material3D> ColorizableMaterial3D::clone() const {
    auto copy = New<ColorizableMaterial3D>();
    copyShaderInto(*copy);
    copy->colorNumber = colorNumber;
    copy->mColor = mColor;
    return copy;
}

ColorizableRimMaterial3D::ColorizableRimMaterial3D() : ColorizableMaterial3D(true) {}

// Packs the rim filter into shader parameters: strength into the first float of Rim_Multiplier,
// power into the first of Rim_Start_End, the colour split into channels. With several rim filters
// the last one wins; a material that is not layered changes nothing.
void ColorizableRimMaterial3D::CopyFromReplaced(const Ref<Material3D>& material) {
    Ref<Shader3D> layered = As<Shader3D>(material);
    if (!layered) {
        return;
    }
    for (const Ref<ShaderFilter>& filter : layered->filters()) {
        if (Ref<RimFilter> rim = As<RimFilter>(filter)) {
            const uint32_t color = rim->color();
            setParam("Rim_Multiplier", {static_cast<float>(rim->strength()), 0, 0, 0});
            setParam("Rim_Color", {static_cast<float>(((color >> 16) & 0xFF) * INV_255),
                                   static_cast<float>(((color >> 8) & 0xFF) * INV_255),
                                   static_cast<float>((color & 0xFF) * INV_255), 1.0F});
            setParam("Rim_Start_End", {static_cast<float>(rim->power()), 0, 0, 0});
        }
    }
}

Ref<Material3D> ColorizableRimMaterial3D::clone() const {
    auto copy = New<ColorizableRimMaterial3D>();
    copyShaderInto(*copy);
    copy->colorNumber = colorNumber;
    return copy;
}

ColorizablePaintsMaterial3D::ColorizablePaintsMaterial3D(std::vector<Ref<ColorizableMaterial3D>> sources)
    : ColorizableMaterial3D(!sources.empty() && As<ColorizableRimMaterial3D>(sources.front()), true),
      mSources(std::move(sources)) {
    // Sources past PAINT_SLOT_COUNT are dropped, since the array in followSources has room for
    // just that many colours.
    if (mSources.size() > static_cast<size_t>(PAINT_SLOT_COUNT)) {
        mSources.resize(PAINT_SLOT_COUNT);
    }
}

void ColorizablePaintsMaterial3D::OnConstructed() {
    ColorizableMaterial3D::OnConstructed();
    if (!mSources.empty()) {
        name = mSources.front()->name;
        colorNumber = mSources.front()->colorNumber;
    }
    // Must follow the base call, which sets the defaults that the sources' values replace.
    followSources();
}

// Tells whether two materials can share one joined draw. It compares what followSources takes from
// the first source alone; the colour is left out because each source keeps its own in a paint
// slot.
bool ColorizablePaintsMaterial3D::Alike(const ColorizableMaterial3D& a, const ColorizableMaterial3D& b) {
    if (a.getClass() != b.getClass() || a.technique() != b.technique() || a.blendMode() != b.blendMode() ||
        a.cullFace() != b.cullFace() || a.depthWrite() != b.depthWrite() || a.depthCompare() != b.depthCompare() ||
        a.colorTexture() != b.colorTexture()) {
        return false;
    }
    return std::all_of(FOLLOWED_PARAMS.begin(), FOLLOWED_PARAMS.end(),
                       [&](std::string_view param) { return SameValues(a.param(param), b.param(param)); });
}

void ColorizablePaintsMaterial3D::followSources() {
    mSeenVersions.resize(mSources.size());
    bool changed = false;
    for (size_t index = 0; index < mSources.size(); ++index) {
        // One changed source is enough to copy everything again; with none changed the call ends
        // early and costs only this comparison.
        changed = changed || mSeenVersions[index] != mSources[index]->version();
    }
    if (!changed || mSources.empty()) {
        return;
    }
    const ColorizableMaterial3D& first = *mSources.front();
    setTechnique(first.technique());
    if (blendMode() != first.blendMode()) {
        setBlendMode(first.blendMode());
    }
    setCullFace(first.cullFace());
    setDepthWrite(first.depthWrite());
    setDepthCompare(first.depthCompare());
    if (colorTexture() != first.colorTexture()) {
        setTexture(0, first.colorTexture());
    }
    for (std::string_view param : FOLLOWED_PARAMS) {
        // An empty value means the first source has none to give, so the current one stays.
        if (!first.param(param).empty()) {
            setParam(param, first.param(param));
        }
    }
    // Slot n fills floats 4n to 4n + 3, so slot 2 starts at float 8. Slots without a source stay
    // at zero.
    std::array<float, static_cast<size_t>(PAINT_SLOT_COUNT) * COLOR_FLOATS> paints{};
    for (size_t slot = 0; slot < mSources.size(); ++slot) {
        const std::span<const float> color = mSources[slot]->param(COLOR_PARAM);
        std::copy_n(color.begin(), std::min<size_t>(color.size(), COLOR_FLOATS),
                    paints.begin() + static_cast<ptrdiff_t>(slot * COLOR_FLOATS));
    }
    setParam(PAINTS_PARAM, std::span<const float>(paints));
    // Noted only after the copying, so the next draw compares against the state that was really
    // taken over.
    for (size_t index = 0; index < mSources.size(); ++index) {
        mSeenVersions[index] = mSources[index]->version();
    }
}

void ColorizablePaintsMaterial3D::draw(DrawContext& context) {
    // Done right before drawing, so a colour set on a source since the last draw shows in this
    // one.
    followSources();
    ColorizableMaterial3D::draw(context);
}

Ref<Material3D> ColorizablePaintsMaterial3D::clone() const {
    // The copy shares the same source materials, so recolouring one of them changes both joined
    // draws.
    return New<ColorizablePaintsMaterial3D>(mSources);
}

}  // namespace tl
