#include "client/game/components/materials/ColorizableMaterial3D.h"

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

/// The colour slot of a replaced material: its name's last character as a digit, 0 for anything else.
int32_t ColorSlotOfName(std::string_view name) {
    if (name.empty() || name.back() < '0' || name.back() > '9') {
        return 0;
    }
    return name.back() - '0';
}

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

ColorizableMaterial3D::ColorizableMaterial3D(bool rim) : ShaderMaterial3D(SHADER_NAME, MATERIAL_NAME), mRim(rim) {}

void ColorizableMaterial3D::OnConstructed() {
    ShaderMaterial3D::OnConstructed();
    declareTechniques();
    setParam(COLOR_PARAM, {1, 1, 1, 1});
    setParam(CUSTOM_ALPHA_PARAM, {1, 0, 0, 0});
    setTexture(TEXTURE_UNIT, Placeholder());
    setTechnique(TECHNIQUE_NO_TEXTURE);
}

const Ref<Texture3D>& ColorizableMaterial3D::Placeholder() {
    static auto* placeholder = new Ref<Texture3D>(
        New<Texture3D>(New<Bitmap>(PLACEHOLDER_EDGE, PLACEHOLDER_EDGE, false, PLACEHOLDER_WHITE), "Fake_Texture"));
    return *placeholder;
}

void ColorizableMaterial3D::declareTechniques() {
    for (std::string_view base :
         {TECHNIQUE_TEXTURE, TECHNIQUE_NO_TEXTURE, TECHNIQUE_TEXTURE_ALPHA, TECHNIQUE_NO_TEXTURE_ALPHA}) {
        for (bool skin : {false, true}) {
            for (bool noPaint : {false, true}) {
                std::string name(base);
                name += skin ? TECHNIQUE_SUFFIX_SKIN : "";
                name += noPaint ? TECHNIQUE_POSTFIX_NO_VERTEX_PAINT : "";
                std::vector<std::string> defines;
                if (base.starts_with("with_texture")) {
                    defines.emplace_back("TEXTURE");
                }
                if (base.ends_with("_alpha")) {
                    defines.emplace_back("ALPHA");
                }
                if (!noPaint) {
                    defines.emplace_back("VERTEX_PAINT");
                }
                if (mRim) {
                    defines.emplace_back(RIM_VARIANT_DEFINE);
                }
                // Skinning needs no define of its own: the scene adds it for skinned surfaces.
                defineTechnique(name, defines);
            }
        }
    }
}

void ColorizableMaterial3D::setColor(uint32_t value) {
    mColor = value;
    setParam(COLOR_PARAM,
             {static_cast<float>(((value >> 16) & 0xFF) * INV_255), static_cast<float>(((value >> 8) & 0xFF) * INV_255),
              static_cast<float>((value & 0xFF) * INV_255), 1.0F});
}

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
    setBlendMode(useAlpha ? BlendMode::AlphaBlended : BlendMode::None);
    if (material) {
        cullFace = material->cullFace;
    }
    const bool textured = chosen != Placeholder();
    std::string technique(textured ? (useAlpha ? TECHNIQUE_TEXTURE_ALPHA : TECHNIQUE_TEXTURE)
                                   : (useAlpha ? TECHNIQUE_NO_TEXTURE_ALPHA : TECHNIQUE_NO_TEXTURE));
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
    mSkinned = skinned;
}

void ColorizableMaterial3D::release() {
    mSkinned = false;
    setParam(COLOR_PARAM, {1, 1, 1, 1});
    mColor = 0xFFFFFF;
    setTexture(TEXTURE_UNIT, Placeholder());
}

void ColorizableMaterial3D::Dispose() {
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

}  // namespace tl
