#include "client/game/components/materials/Material3DUtils.h"

#include <algorithm>

#include "base/Text.h"
#include "client/app/GlobalData.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/materials/MaterialParameters.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {

namespace {

/// With the vertex-colour filter's mark, a material name asks for the overlay blend.
constexpr std::string_view VERTEX_COLOR_OVERLAY_MARK = "overlay";
/// The technique of a fading copy of a shared vertex-colour material, and its define in the shader.
constexpr std::string_view FADING_TECHNIQUE = "main_alpha";
constexpr std::string_view FADING_DEFINE = "FADING";
/// The technique of a shared vertex-colour material: the fading one's program, at the opacity of 1.
constexpr std::string_view PLAIN_TECHNIQUE = "main";
/// The texture unit of a plain material that shows a picture.
constexpr int32_t PICTURE_TEXTURE_UNIT = 0;

bool Contains(std::string_view text, std::string_view mark) {
    return text.find(mark) != std::string_view::npos;
}

std::unordered_map<std::string, Ref<Material3D>>& SharedMaterials() {
    static auto* shared = new std::unordered_map<std::string, Ref<Material3D>>();
    return *shared;
}

const Ref<MaterialParameters>& DefaultParameters() {
    static auto* parameters = new Ref<MaterialParameters>(New<MaterialParameters>(false));
    return *parameters;
}

/// A colourable material for a surface: from the model's cache by name, else a pooled one made for it.
template <class Colorizable>
Ref<Material3D> ColorizableFor(const Ref<Material3D>& material, const std::string& lowerName,
                               const Ref<MaterialParameters>& parameters, bool skinned,
                               std::unordered_map<std::string, Ref<ColorizableMaterial3D>>* cache) {
    if (cache) {
        auto found = cache->find(lowerName);
        if (found != cache->end() && As<Colorizable>(found->second)) {
            return found->second;
        }
    }
    Ref<ColorizableMaterial3D> colorizable =
        As<ColorizableMaterial3D>(MaterialProvider::GetMaterialInstance(ClassOf<Object>::Of<Colorizable>()));
    if (!colorizable) {
        return nullptr;
    }
    colorizable->setSkinned(skinned);
    colorizable->InitWith(material, parameters);
    if (cache) {
        (*cache)[lowerName] = colorizable;
    }
    return colorizable;
}

}  // namespace

Ref<ShaderMaterial3D> Material3DUtils::CreateShaderMaterial(
    const GameShaderProgram& program, std::string_view name,
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& techniques) {
    const bool vertexColors = program.path == vertexColorShaderNoTexture.path;
    if (vertexColors && techniques.empty()) {
        // A vertex-colour material draws at the opacity of its fading parameter, 1 but in a fading robot's copy, so
        // that its draws and those of its fading copies share one program. Without the vertices' alpha, its opaque
        // draws at that opacity blend as its copies do, the same pixels, in their state.
        Ref<ShaderMaterial3D> material = CreateShaderMaterial(program, name, {{PLAIN_TECHNIQUE, {FADING_DEFINE}}});
        if (program.variant.empty()) {
            material->setOpacityParam(FADING_ALPHA_PARAM);
        }
        return material;
    }
    Ref<ShaderMaterial3D> material = New<ShaderMaterial3D>(program.path, name);
    if (vertexColors) {
        material->setParam(FADING_ALPHA_PARAM, {1, 0, 0, 0});
        // They are shared by plain models and by the joined parts of a robot, placed by bones in the world: one
        // program serves both.
        material->setDrawsUnskinnedAsOneBone(true);
    }
    for (const auto& [technique, defines] : techniques) {
        std::vector<std::string> all(defines.begin(), defines.end());
        if (!program.variant.empty()) {
            all.emplace_back(program.variant);
        }
        material->defineTechnique(technique, all);
    }
    if (!techniques.empty()) {
        material->setTechnique(techniques.front().first);
    } else if (!program.variant.empty()) {
        material->defineTechnique("main", {program.variant});
        material->setTechnique("main");
    }
    return material;
}

Ref<Material3D> Material3DUtils::GetMaterial(std::string_view name) {
    auto& shared = SharedMaterials();
    auto found = shared.find(std::string(name));
    if (found != shared.end()) {
        return found->second;
    }
    Ref<Material3D> made;
    if (name == RendererConstants::KORVANE_MATERIAL_VERTEX_COLOR_NO_TEXTURE_MATERIAL_NAME) {
        made = CreateShaderMaterial(vertexColorShaderNoTexture, name, {});
    } else if (name == RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME) {
        made = CreateShaderMaterial(vertexAlphaShader, name, {});
        made->setBlendMode(MaterialBlendMode::AlphaBlended);
    } else {
        return nullptr;
    }
    shared.emplace(std::string(name), made);
    return made;
}

Ref<ShaderMaterial3D> Material3DUtils::FadingCopyOfShared(const Ref<Material3D>& material) {
    if (!material || material != GetMaterial(material->name)) {
        return nullptr;
    }
    const bool alpha = material->name == RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME;
    Ref<ShaderMaterial3D> copy = CreateShaderMaterial(alpha ? vertexAlphaShader : vertexColorShaderNoTexture,
                                                      material->name, {{FADING_TECHNIQUE, {FADING_DEFINE}}});
    copy->setBlendMode(MaterialBlendMode::AlphaBlended);
    copy->setCullFace(material->cullFace());
    copy->setParam(FADING_ALPHA_PARAM, {1, 0, 0, 0});
    return copy;
}

namespace {

/// The texture map of a layered material, null for another material.
Ref<TextureMapFilter> PictureMapOf(const Ref<ShaderMaterial3D>& material) {
    const auto layered = As<Shader3D>(material);
    return layered ? layered->filter<TextureMapFilter>() : nullptr;
}

}  // namespace

void Material3DUtils::SetPicture(const Ref<ShaderMaterial3D>& material, const Ref<Texture3D>& texture) {
    if (const Ref<TextureMapFilter> map = PictureMapOf(material)) {
        map->texture = texture;
    } else {
        material->setTexture(PICTURE_TEXTURE_UNIT, texture);
    }
}

Ref<Texture3D> Material3DUtils::PictureOf(const Ref<ShaderMaterial3D>& material) {
    if (const Ref<TextureMapFilter> map = PictureMapOf(material)) {
        return map->texture;
    }
    return material->texture(PICTURE_TEXTURE_UNIT);
}

Ref<ShaderMaterial3D> Material3DUtils::ShowPictureOnOwnMaterial(const Ref<Mesh3D>& mesh,
                                                                const Ref<Texture3D>& texture) {
    if (!mesh || mesh->surfaces.empty()) {
        return nullptr;
    }
    Ref<Surface3D>& surface = mesh->surfaces.front();
    const auto original = As<ShaderMaterial3D>(surface->material);
    const auto own = original ? As<ShaderMaterial3D>(original->clone()) : nullptr;
    if (!own) {
        return nullptr;
    }
    surface = surface->clone();
    surface->material = own;
    SetPicture(own, texture);
    return own;
}

Ref<Shader3D> Material3DUtils::TransparentCopy(const Ref<Shader3D>& material) {
    Ref<Shader3D> copy = As<Shader3D>(material->clone());
    if (copy) {
        copy->setBlendMode(MaterialBlendMode::AlphaBlended);
    }
    return copy;
}

void Material3DUtils::PostProcessMaterials(const Ref<Mesh3D>& mesh, Ref<MaterialParameters> parameters,
                                           std::vector<Ref<Material3D>>* out,
                                           std::unordered_map<std::string, Ref<ColorizableMaterial3D>>* cache) {
    if (!mesh || mesh->surfaces.empty()) {
        return;
    }
    const bool vertexPaint = mesh->surfaces.front()->element(VertexAttribute::Color0) != nullptr;
    if (parameters) {
        parameters->pUseVertexPaint = vertexPaint;
    } else if (!vertexPaint) {
        parameters = DefaultParameters();
        parameters->pUseVertexPaint = false;
    }
    const bool skinned = static_cast<bool>(mesh->skin());
    for (Ref<Surface3D>& surface : mesh->surfaces) {
        Ref<Material3D> material = surface->material;
        if (!material) {
            continue;
        }
        const std::string lower = Text::ToLowerAscii(material->name);
        Ref<Material3D> replacement;
        if (Contains(lower, RendererConstants::KORVANE_FILTER_VERTEX_COLOR)) {
            Ref<Shader3D> layered = As<Shader3D>(material);
            if (!layered) {
                layered = New<Shader3D>(material->name);
                material->download();
                surface = surface->clone();
                surface->material = layered;
            }
            // A layered material shared by several models gets its vertex-colour stage once, for all of them.
            if (!layered->filter<VertexColorFilter>()) {
                layered->addFilter(New<VertexColorFilter>(Contains(lower, VERTEX_COLOR_OVERLAY_MARK)
                                                              ? VertexColorFilter::Blend::Overlay
                                                              : VertexColorFilter::Blend::Multiply));
            }
            if (out) {
                out->push_back(layered);
            }
            continue;
        }
        if (Contains(lower, RendererConstants::KORVANE_MATERIAL_VERTEX_COLOR)) {
            if (material->name != RendererConstants::KORVANE_MATERIAL_VERTEX_COLOR_NO_TEXTURE_MATERIAL_NAME) {
                replacement = GetMaterial(RendererConstants::KORVANE_MATERIAL_VERTEX_COLOR_NO_TEXTURE_MATERIAL_NAME);
            }
        } else if (Contains(lower, RendererConstants::KORVANE_MATERIAL_COLORIZE_RIM)) {
            replacement = ColorizableFor<ColorizableRimMaterial3D>(material, lower, parameters, skinned, cache);
        } else if (Contains(lower, RendererConstants::KORVANE_MATERIAL_COLORIZE)) {
            replacement = ColorizableFor<ColorizableMaterial3D>(material, lower, parameters, skinned, cache);
        } else if (Contains(lower, RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA)) {
            if (material->name != RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME) {
                replacement = GetMaterial(RendererConstants::KORVANE_MATERIAL_VERTEX_ALPHA_MATERIAL_NAME);
            }
        } else if (parameters && parameters->pUseAlpha) {
            if (Ref<Shader3D> layered = As<Shader3D>(material)) {
                replacement = TransparentCopy(layered);
            }
        }
        if (replacement) {
            // The copies of one model share their surfaces: this copy's surface becomes its own, over the same
            // vertices, so that another copy keeps its material.
            surface = surface->clone();
            surface->material = replacement;
            // The loaded material may still serve other copies of the model, so only its GPU side goes.
            material->download();
            if (out) {
                out->push_back(replacement);
            }
        } else if (out) {
            out->push_back(material);
        }
    }
}

}  // namespace tl
