/*
 * Turns the container's filter and material entries into the engine's filters and materials.
 * Filters are read first into a table by id. An entry with "kvsh" then becomes a shader material
 * running one of the client's own programs, while any other becomes a Shader3D whose stages are
 * added channel by channel, followed by the filters its "shader" object lists. Textures come from
 * the table that readMaps filled. Sampler settings are written onto those shared textures
 * themselves, so the last entry to set one decides for every user of the texture.
 */
#include <algorithm>
#include <string>

#include "base/DecodeError.h"
#include "base/Numbers.h"
#include "client/game/components/materials/Material3DUtils.h"
#include "client/game/components/models/ZKM3Build.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/CubeTexture3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"

namespace tl {

namespace {

constexpr double PERCENT = 100;

/// The filter kinds a container may name, by the engine's own names; a vertex-colour stage takes its blend mode.
Ref<ShaderFilter> MakeFilterOfKind(std::string_view kind, std::string_view blendMode) {
    // A kind outside this list gives none, which readFilterFromObject turns into an error. For
    // vertex colours, any blend mode but "overlay" means multiplying.
    if (kind == "ColorFilter") {
        return New<ColorFilter>();
    }
    if (kind == "VertexColorFilter") {
        return New<VertexColorFilter>(blendMode == "overlay" ? VertexColorFilter::Blend::Overlay
                                                             : VertexColorFilter::Blend::Multiply);
    }
    if (kind == "SelfIlluminationFilter") {
        return New<SelfIlluminationFilter>();
    }
    if (kind == "SpecularFilter") {
        return New<SpecularFilter>();
    }
    if (kind == "RimFilter") {
        return New<RimFilter>();
    }
    // The map filters start without a texture; readFilterFromObject fills it in from the entry's
    // sampler.
    if (kind == "TextureMapFilter") {
        return New<TextureMapFilter>(nullptr);
    }
    if (kind == "NormalMapFilter") {
        return New<NormalMapFilter>(nullptr);
    }
    if (kind == "LightMapFilter") {
        return New<LightMapFilter>(nullptr);
    }
    return nullptr;
}

/// The game's own programs, the only ones a model's shader material may name: downloaded code is never run.
std::optional<GameShaderProgram> BuiltInProgramNamed(std::string_view name) {
    // The whole path has to match exactly. A name that is not found gives none, and the caller
    // refuses the container.
    for (const GameShaderProgram& program :
         {Material3DUtils::skydomeShader, Material3DUtils::shieldShaderData, Material3DUtils::vertexAlphaShader}) {
        if (program.path == name) {
            return program;
        }
    }
    if (name == "client/game/components/shaders/backdrop" || name == "client/game/components/shaders/vertex_color") {
        return GameShaderProgram{name, ""};
    }
    return std::nullopt;
}

// Packs numbers of 0 to 1 as 0xRRGGBB, unlike ColorOf, which takes 0 to 255. Values are clamped
// and rounded to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, or 0x80. A missing channel
// counts as 1, so the two numbers 1 and 0.5 give 0xFF80FF.
uint32_t ColorOfUnitNumbers(const std::vector<double>& numbers) {
    const auto channel = [&](size_t index) {
        const double value = index < numbers.size() ? numbers[index] : 1;
        return static_cast<uint32_t>(ToInt32(std::clamp(value, 0.0, 1.0) * 255 + 0.5));
    };
    return (channel(0) << 16) | (channel(1) << 8) | channel(2);
}

/// A named parameter of a filter, as the container gives it; names a filter does not have are skipped.
void ApplyFilterParameter(ShaderFilter& filter, std::string_view name, const std::vector<double>& values) {
    // The branches below read the first value unchecked, so an empty list has to leave here.
    if (values.empty()) {
        return;
    }
    if (auto* color = dynamic_cast<ColorFilter*>(&filter)) {
        if (name == "color") {
            color->setColor(ColorOfUnitNumbers(values));
        } else if (name == "alpha") {
            color->setAlpha(values[0]);
        }
    } else if (auto* rim = dynamic_cast<RimFilter*>(&filter)) {
        // The rim's colour, power and strength can only be set together, so the two that the
        // parameter does not name are passed back as they are. "multiplier" sets the strength, and
        // the first number of "ranges" sets the power.
        if (name == "color") {
            rim->set(ColorOfUnitNumbers(values), rim->power(), rim->strength());
        } else if (name == "multiplier") {
            rim->set(rim->color(), rim->power(), values[0]);
        } else if (name == "ranges") {
            rim->set(rim->color(), values[0], rim->strength());
        }
    }
}

/// A sampler's texture settings, by the engine's codes: mip-mapping (0 none, 1 nearest, 2 linear), filtering (0
/// nearest, anything finer linear) and wrapping (1 repeat; clamping in one direction clamps both).
void ApplySamplerSettings(Texture3D& texture, const Value& sampler) {
    // Only the settings that the sampler names are written; the rest stay as the texture had them,
    // perhaps from an earlier sampler.
    if (sampler.has("mip")) {
        constexpr TextureSampling::Mip MIPS[] = {TextureSampling::Mip::None, TextureSampling::Mip::Nearest,
                                                 TextureSampling::Mip::Linear};
        // Codes outside the table are clamped to its ends, so 7 reads as linear and -1 as none.
        texture.sampling.mip = MIPS[std::clamp(sampler.get("mip").asInt(), 0, 2)];
    }
    if (sampler.has("filter")) {
        texture.sampling.filter =
            sampler.get("filter").asInt() == 0 ? TextureSampling::Filter::Nearest : TextureSampling::Filter::Linear;
    }
    if (sampler.has("wrap")) {
        texture.sampling.wrap =
            sampler.get("wrap").asInt() == 1 ? TextureSampling::Wrap::Repeat : TextureSampling::Wrap::Clamp;
    }
}

// Maps a pair of blend factors to the nearest mode the engine has. The tests run in order, so a
// source of "destinationColor" gives Multiply whatever the destination is. Additive needs "one" on
// both sides, and any pair not listed ends as plain alpha blending.
MaterialBlendMode BlendModeOfFactors(std::string_view source, std::string_view destination) {
    if (source == "one" && destination == "zero") {
        return MaterialBlendMode::None;
    }
    if (source == "one" && destination == "one") {
        return MaterialBlendMode::Additive;
    }
    if (source == "destinationColor") {
        return MaterialBlendMode::Multiply;
    }
    if (destination == "oneMinusSourceColor") {
        return MaterialBlendMode::Screen;
    }
    return MaterialBlendMode::AlphaBlended;
}

// An unknown name gives back the fallback. The caller passes the material's present face, so such
// a name changes nothing; CompareNamed works the same way for the depth test.
TriangleFace FaceNamed(std::string_view name, TriangleFace otherwise) {
    if (name == "none") {
        return TriangleFace::None;
    }
    if (name == "front") {
        return TriangleFace::Front;
    }
    if (name == "back") {
        return TriangleFace::Back;
    }
    if (name == "frontAndBack") {
        return TriangleFace::FrontAndBack;
    }
    return otherwise;
}

CompareMode CompareNamed(std::string_view name, CompareMode otherwise) {
    static constexpr std::pair<std::string_view, CompareMode> NAMES[] = {
        {"never", CompareMode::Never},
        {"less", CompareMode::Less},
        {"equal", CompareMode::Equal},
        {"lessEqual", CompareMode::LessEqual},
        {"greater", CompareMode::Greater},
        {"notEqual", CompareMode::NotEqual},
        {"greaterEqual", CompareMode::GreaterEqual},
        {"always", CompareMode::Always},
    };
    for (const auto& [each, mode] : NAMES) {
        if (each == name) {
            return mode;
        }
    }
    return otherwise;
}

}  // namespace

// Needs the textures table, so it runs after readMaps, and must itself be done before the
// materials that list these filters by id.
void ZKM3Build::readFilters() {
    for (const Value& item : AsArray(section("filters", "filter"))) {
        filters[IdOf(item)] = readFilterFromObject(item);
    }
}

Ref<ShaderFilter> ZKM3Build::readFilterFromObject(const Value& item) {
    const std::string& kind = item.get("class").asText();
    Ref<ShaderFilter> filter = MakeFilterOfKind(kind, item.get("blendMode").asText());
    if (!filter) {
        Fail("a shader filter of unknown kind \"" + kind + "\"");
    }
    // An absent "enabled" leaves the stage switched off.
    filter->setEnabled(item.get("enabled").asBool());
    // Parameters are applied in the order of the container, so a repeated name ends with its last
    // value.
    for (const Value& param : AsArray(item.get("param"))) {
        ApplyFilterParameter(*filter, param.get("name").asText(), NumbersOf(param.get("value")));
    }
    for (const Value& sampler : AsArray(item.get("sampler"))) {
        // A sampler whose map is missing or unknown clears the filter's texture and is no error.
        // The filter has one texture slot, so the last of several samplers decides.
        auto found = textures.find(sampler.get("map").asInt(-1));
        const Ref<Texture3D> texture = found == textures.end() ? nullptr : found->second;
        if (auto* map = dynamic_cast<TextureMapFilter*>(filter.get())) {
            map->texture = texture;
        } else if (auto* normal = dynamic_cast<NormalMapFilter*>(filter.get())) {
            normal->texture = texture;
        } else if (auto* light = dynamic_cast<LightMapFilter*>(filter.get())) {
            light->texture = texture;
        } else {
            // A sampler the filter does not have ends its settings here.
            break;
        }
        // The settings go onto the shared texture, not onto the filter, so they also reach other
        // filters and materials that use the same map.
        if (texture) {
            ApplySamplerSettings(*texture, sampler);
            // A cube is sampled by direction: its faces never repeat.
            if (As<CubeTexture3D>(texture)) {
                texture->sampling.wrap = TextureSampling::Wrap::Clamp;
            }
        }
    }
    return filter;
}

void ZKM3Build::readMaterials() {
    for (const Value& item : AsArray(section("materials", "material"))) {
        materials[IdOf(item)] = readMaterialFromObject(item);
    }
}

// The presence of "kvsh" alone decides the path; such an entry's diffuse, bump and other channels
// are not read.
Ref<Material3D> ZKM3Build::readMaterialFromObject(const Value& item) {
    return item.has("kvsh") ? readShaderMaterial(item) : readShaderFromObject(item);
}

Ref<Material3D> ZKM3Build::readShaderMaterial(const Value& item) {
    const Value& shader = item.get("kvsh");
    // The id leads to a file from readFiles. A null pointer there means that the file was listed
    // but had no record, which counts as missing too.
    auto file = files.find(shader.get("byteCode").asInt(-1));
    if (file == files.end() || !file->second) {
        Fail("a shader material without its program");
    }
    const ByteArray& bytes = *file->second;
    // The file's bytes are taken as the name of a program and are not run. The entire content is
    // compared, so even a trailing line break would make the name unknown.
    const std::string programName(reinterpret_cast<const char*>(bytes.data()), bytes.length());
    const std::optional<GameShaderProgram> program = BuiltInProgramNamed(programName);
    if (!program) {
        Fail("a shader material of a program the client does not have: " + programName);
    }
    Ref<ShaderMaterial3D> material = Material3DUtils::CreateShaderMaterial(*program, item.get("name").asText(), {});
    for (const Value& param : AsArray(shader.get("param"))) {
        const std::vector<double> numbers = NumbersOf(param.get("value"));
        std::vector<float> values(numbers.begin(), numbers.end());
        material->setParam(param.get("name").asText(), values);
    }
    // Texture units are given out in the order of the samplers. The first sampler with an unknown
    // map ends the list, as does running out of units, and the textures set before that stay. The
    // pointer can be followed without a check because readMap gives every entry a texture, if only
    // a placeholder.
    int32_t unit = 0;
    for (const Value& sampler : AsArray(shader.get("sampler"))) {
        auto found = textures.find(sampler.get("map").asInt(-1));
        if (found == textures.end() || unit >= ShaderMaterial3D::TEXTURE_UNITS) {
            break;
        }
        ApplySamplerSettings(*found->second, sampler);
        material->setTexture(unit++, found->second);
    }
    return material;
}

// Finds a map's entry by its position in the list, while the textures table goes by id. Channels
// use one number for both, so the ids are expected to run 0, 1, 2 in the order of the list. A
// section with a single map written without a list accepts only position 0.
const Value& ZKM3Build::mapEntry(int32_t position) const {
    const std::vector<Value> maps = AsArray(section("maps", "map"));
    if (position < 0 || position >= static_cast<int32_t>(maps.size())) {
        Fail("a channel of a texture map that does not exist");
    }
    // Kept alive by the tree, which holds the same entries.
    const Value& list = section("maps", "map");
    return list.isList() ? list.at(static_cast<size_t>(position)) : list;
}

TextureCoordinates ZKM3Build::readMapFromObject(int32_t position) const {
    const Value& entry = mapEntry(position);
    TextureCoordinates coordinates;
    coordinates.set = entry.get("channel").asInt(0);
    // Entries written without repeat or offset keep the stage's own: the packs' maps leave them out.
    const double uRepeat = entry.get("uRepeat").get("value").asNumber(1);
    const double vRepeat = entry.get("vRepeat").get("value").asNumber(1);
    // Both directions are written as soon as either differs from 1: a uRepeat of 2 with no vRepeat
    // gives scales of 2 and 1. The offsets below work the same way, against 0.
    if (uRepeat != 1 || vRepeat != 1) {
        coordinates.scaleU = uRepeat;
        coordinates.scaleV = vRepeat;
    }
    const double uOffset = entry.get("uOffset").get("value").asNumber(0);
    const double vOffset = entry.get("vOffset").get("value").asNumber(0);
    if (uOffset != 0 || vOffset != 0) {
        coordinates.offsetU = uOffset;
        coordinates.offsetV = vOffset;
    }
    return coordinates;
}

// An unknown map gives none here and does not fail. For bump, diffuse and specular, the call to
// readMapFromObject that follows checks the same number as a position and refuses one outside the
// list.
Ref<Texture3D> ZKM3Build::readTextureMapFromObject(const Value& channel) {
    auto found = textures.find(channel.get("map").asInt(-1));
    if (found == textures.end()) {
        return nullptr;
    }
    const Value& entry = mapEntry(channel.get("map").asInt(-1));
    // Only "nearest" is acted on, and it changes the shared texture for all its users. Any other
    // value leaves the filtering as it was.
    if (entry.get("filter").asText() == "nearest") {
        found->second->sampling.filter = TextureSampling::Filter::Nearest;
    }
    return found->second;
}

// Builds a material stage by stage: bump, diffuse, self-illumination, specular, opacity, light
// map, reflection, and last the filters listed by id. The later settings may override the earlier
// ones, so the order of these blocks has to be kept.
Ref<Material3D> ZKM3Build::readShaderFromObject(const Value& item) {
    // Without a "shader" object the material is lit. With one, lighting follows "enableLights",
    // and leaving that out switches it off.
    const bool hasShader = item.has("shader");
    const Value& shader = item.get("shader");
    Ref<Shader3D> material =
        New<Shader3D>(item.get("name").asText(), hasShader ? shader.get("enableLights").asBool() : true);
    if (item.has("bump")) {
        const Value& bump = item.get("bump");
        if (bump.has("map")) {
            auto normal = New<NormalMapFilter>(readTextureMapFromObject(bump));
            normal->coordinates = readMapFromObject(bump.get("map").asInt(-1));
            material->addFilter(normal);
        }
    }
    if (item.has("diffuse")) {
        const Value& diffuse = item.get("diffuse");
        if (diffuse.has("map")) {
            // The packs' maps at full strength leave "level" out.
            const double level = diffuse.get("level").asNumber(PERCENT);
            if (level != PERCENT) {
                if (!diffuse.has("color")) {
                    Fail("a diffuse map below full level without a colour");
                }
                // The colour goes in before the texture, which is then laid over it: at level 60
                // the map gets an alpha of 0.6 and the colour shows through for the other 0.4.
                material->addFilter(New<ColorFilter>(ColorOf(diffuse.get("color")), 1));
            }
            auto map = New<TextureMapFilter>(readTextureMapFromObject(diffuse));
            const TextureCoordinates coordinates = readMapFromObject(diffuse.get("map").asInt(-1));
            // This filter keeps its coordinates in separate fields, so they are copied one by one;
            // the bump and specular filters take the whole structure.
            map->coordinateSet = coordinates.set;
            map->scaleU = coordinates.scaleU;
            map->scaleV = coordinates.scaleV;
            map->offsetU = coordinates.offsetU;
            map->offsetV = coordinates.offsetV;
            // Below full level the texture lies over its colour by the level. At full level it stands alone, which
            // multiplying gives as well, and a tint that the game adds to the material later still shows.
            map->blend = level == PERCENT ? TextureMapFilter::Blend::Multiply : TextureMapFilter::Blend::Over;
            map->alpha = level / PERCENT;
            material->addFilter(map);
        } else if (diffuse.has("color")) {
            material->addFilter(New<ColorFilter>(ColorOf(diffuse.get("color")), 1));
        }
    }
    if (item.has("selfIllumination")) {
        const Value& self = item.get("selfIllumination");
        // A colour takes precedence over a level and is used at full strength. A level alone means
        // white at that share, so 50 gives 0.5. With neither, no stage is added.
        if (self.has("color")) {
            material->addFilter(New<SelfIlluminationFilter>(ColorOf(self.get("color")), 1));
        } else if (self.has("level")) {
            material->addFilter(New<SelfIlluminationFilter>(0xFFFFFF, self.get("level").asNumber() / PERCENT));
        }
    }
    if (item.has("specular")) {
        const Value& specular = item.get("specular");
        // Glossiness is passed on unchanged as the power, while the level is a percentage. A
        // specular map is added even at level 0, but the plain stage only above it.
        const double power = specular.get("glossiness").asNumber();
        const double level = specular.get("level").asNumber() / PERCENT;
        if (specular.has("map")) {
            auto map = New<SpecularMapFilter>(readTextureMapFromObject(specular), power, level);
            map->coordinates = readMapFromObject(specular.get("map").asInt(-1));
            material->addFilter(map);
        } else if (level > 0) {
            material->addFilter(New<SpecularFilter>(power, level));
        }
    }
    // The presence of "opacity" is enough to switch on alpha blending, even at 100. The extra
    // stage is added only below or above that: 75 gives white with an alpha of 0.75.
    if (item.has("opacity")) {
        const double opacity = item.get("opacity").asNumber(PERCENT);
        if (opacity != PERCENT) {
            material->addFilter(New<ColorFilter>(0xFFFFFF, opacity / PERCENT, ColorFilter::Blend::Alpha));
        }
        material->setBlendMode(MaterialBlendMode::AlphaBlended);
    }
    if (item.has("lightmap") && item.get("lightmap").has("map")) {
        material->addFilter(New<LightMapFilter>(readTextureMapFromObject(item.get("lightmap"))));
    }
    if (item.has("reflection")) {
        material->addFilter(readReflection(item.get("reflection")));
    }
    if (hasShader) {
        // The listed filters are shared objects: each material that names an id gets the same
        // filter, so changing it later changes them all. Unknown ids are skipped.
        for (const Value& id : AsArray(shader.get("filters"))) {
            auto found = filters.find(id.asInt(-1));
            if (found != filters.end()) {
                material->addFilter(found->second);
            }
        }
        // One factor is enough to replace the blend mode, including the one that "opacity" has
        // just set, so this has to come after it.
        if (shader.has("sourceFactor") || shader.has("destFactor")) {
            material->setBlendMode(
                BlendModeOfFactors(shader.get("sourceFactor").asText(), shader.get("destFactor").asText()));
        }
        material->setCullFace(FaceNamed(shader.get("cullFace").asText(), material->cullFace()));
        material->setDepthCompare(CompareNamed(shader.get("depthCompare").asText(), material->depthCompare()));
        if (shader.has("depthWrite")) {
            material->setDepthWrite(shader.get("depthWrite").asBool());
        }
    }
    // Comes last so that a two-sided material wins over any "cullFace" its shader names.
    if (item.get("twoSided").asBool()) {
        material->setCullFace(TriangleFace::None);
    }
    return material;
}

// Chooses the stage by the kind of texture that readMap made, not by what the entry asks for, so a
// cube map whose picture could not be cut is handled as a flat one. A level of 30 gives an amount
// of 0.3. Unlike the other channels, a missing texture is an error here.
Ref<ShaderFilter> ZKM3Build::readReflection(const Value& reflection) {
    auto found = textures.find(reflection.get("map").asInt(-1));
    if (found == textures.end() || !found->second) {
        Fail("a reflection without its texture");
    }
    const double amount = reflection.get("level").asNumber() / PERCENT;
    if (Ref<CubeTexture3D> cube = As<CubeTexture3D>(found->second)) {
        return New<ReflectionFilter>(cube, amount, ReflectionBlend::Add);
    }
    // A flat picture mirrors the surroundings as a sphere round the model.
    return New<SphereReflectionFilter>(found->second, amount);
}

}  // namespace tl
