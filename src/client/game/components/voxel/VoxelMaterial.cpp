#include "client/game/components/voxel/VoxelMaterial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "client/config/VoxelConfig.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "engine3d/Texture3D.h"
#include "engine3d/materials/DrawContext.h"
#include "engine3d/materials/RenderState.h"
#include "platform/image/Bitmap.h"

namespace tl {

namespace {

constexpr int32_t UNIT_TEXTURE = 0;
constexpr int32_t UNIT_TEXTURE_LIGHT = 1;
constexpr int32_t UNIT_TEXTURE_INVALID = 2;
constexpr int32_t UNIT_TEXTURE_MINING = 3;
// The tile atlas's rows below its upper ones, when it has more.
constexpr int32_t UNIT_TEXTURE_LOWER_ROWS = 4;
constexpr std::string_view ATLAS_ROWS_PARAMETER = "atlas_rows";
constexpr std::string_view CUSTOM_ALPHA_PARAMETER = "custom_alpha";
constexpr double SWAY_SPEED = 0.005;
constexpr double SWAY_AMPLITUDE = 0.4;
constexpr double WIND_MAX = 2000;
constexpr double WIND_CYCLE_MS = 20000;
constexpr int32_t PLACEHOLDER_EDGE = 2;
/// The define of the techniques whose opacity custom_alpha scales.
constexpr std::string_view ALPHA_DEFINE = "ALPHA";
// How much of the light atlas's colour tints the light of every voxel.
constexpr float LIGHT_TINT_SHARE = 0.25f;

/// What one technique switches on in the voxel shader and which optional parameters it offers.
struct VoxelTechnique {
    std::string_view name;
    std::vector<std::string_view> defines;
    bool transparent;
    bool mining;
    bool invalidation;
    bool noCull;
    /// Whether its blended draws still write depth: a creation shown whole hides its own far side, and what is
    /// drawn after it, such as the sky around a world's preview, stays behind it.
    bool writesDepthWhileBlending = false;
    /// Whether it draws alike for a world, a robot's body and the editor, by one program that takes no variant
    /// define and tints by status_color (`STATUS_TINT_DEFINE`).
    bool alikeInEveryVariant = false;
};

/// The define of the technique that tints by status_color in every variant. The tint stays clear but on a robot's
/// body, and mixing by a clear tint leaves a colour as it is, so that a world's solid chunks and a robot's solid body
/// draw by one program.
constexpr std::string_view STATUS_TINT_DEFINE = "STATUS_TINT";

const std::vector<VoxelTechnique>& VoxelTechniques() {
    static const std::vector<VoxelTechnique> table = {
        {VoxelMaterial::SHADER_DEFAULT_TECHNIQUE, {}, false, false, false, false},
        {VoxelMaterial::SHADER_SOLID_TECHNIQUE, {"SOLID", STATUS_TINT_DEFINE}, false, false, false, false, false, true},
        {VoxelMaterial::SHADER_TRANSPARENT_TECHNIQUE, {"TRANSPARENT"}, true, false, false, false},
        {VoxelMaterial::SHADER_FOLIAGE_TECHNIQUE, {"FOLIAGE"}, false, false, false, true},
        {VoxelMaterial::SHADER_FOLIAGE_TRANSPARENT_TECHNIQUE, {"FOLIAGE", "TRANSPARENT"}, true, false, false, true},
        {VoxelMaterial::SHADER_FOLIAGE_STATIC_TECHNIQUE, {"STATIC_FOLIAGE"}, false, false, false, true},
        {VoxelMaterial::SHADER_MINING_TECHNIQUE, {"MINING"}, false, true, false, false},
        {VoxelMaterial::SHADER_MINING_TRANSPARENT_TECHNIQUE, {"MINING", "TRANSPARENT"}, true, true, false, false},
        {VoxelMaterial::SHADER_MINING_SOLID_TECHNIQUE, {"MINING", "SOLID"}, false, true, false, false},
        {VoxelMaterial::SHADER_ALPHA_TECHNIQUE, {ALPHA_DEFINE}, true, false, false, false},
        {VoxelMaterial::SHADER_TRANSPARENT_ALPHA_TECHNIQUE, {ALPHA_DEFINE, "TRANSPARENT"}, true, false, false, false},
        {VoxelMaterial::SHADER_CONTENT_PREVIEW, {"PREVIEW", "TRANSPARENT"}, true, false, false, false, true},
        {VoxelMaterial::SHADER_EDITOR_DEFAULT_TECHNIQUE, {"INVALIDATION"}, true, false, true, false},
        {VoxelMaterial::SHADER_DEFAULT_NO_CULL_FACE_TECHNIQUE, {"INVALIDATION"}, true, false, true, true},
    };
    return table;
}

const VoxelTechnique* FindVoxelTechnique(std::string_view name) {
    for (const VoxelTechnique& each : VoxelTechniques()) {
        if (each.name == name) {
            return &each;
        }
    }
    return nullptr;
}

/// The class-wide state of all voxel materials.
struct VoxelMaterialShared {
    std::vector<VoxelMaterial*> live;
    double lastTime = -1;
    double glow = 0;
    double wind = 0;
    double sway = 0;
    double windStart = -1;
    /// What the shader reads of the light atlas, made by `LightAtCentreOf`.
    Ref<Texture3D> lightAtCentre;
    /// The light atlas's colour at its centre, as sampling the texture there gives it, and a count of its changes.
    std::array<float, 3> lightCentre = {1, 1, 1};
    uint32_t lightCentreVersion = 1;
    /// Rises whenever one of the shared textures changes, so that a material binds them again only then.
    uint64_t texturesVersion = 1;
    /// Where the tile atlas's two textures lie in the square of its width, for "atlas_rows".
    SharedTexture::RowsInSquare atlasRows;
};

VoxelMaterialShared& Shared() {
    static auto* shared = new VoxelMaterialShared();
    return *shared;
}

/// Which of a shared texture's 3D textures a unit takes: the upper rows (all of a square picture's), or the rows
/// below them, which are the upper ones again for a picture that has no more.
enum class AtlasRows { Upper, Lower };

/// Where a picture of the atlas's shows in the square of its width: as its two textures lie, or, for a texture of
/// its own that a test or an older resource gave, the whole picture stretched down the square.
SharedTexture::RowsInSquare RowsOf(const Value& content) {
    if (Ref<SharedTexture> shared = content.asObjectOf<SharedTexture>()) {
        return shared->rowsInSquare();
    }
    SharedTexture::RowsInSquare rows;
    if (Ref<Texture3D> texture = content.asObjectOf<Texture3D>(); texture && texture->height() > 0) {
        rows.upperScale = static_cast<double>(texture->width()) / texture->height();
    }
    return rows;
}

Ref<Texture3D> SharedTextureOf(const Ref<Resource>& resource, AtlasRows rows) {
    if (!resource || !resource->isLoaded()) {
        return nullptr;
    }
    Value content = resource->content();
    if (Ref<SharedTexture> shared = content.asObjectOf<SharedTexture>()) {
        const bool lower = rows == AtlasRows::Lower && shared->lowerRowsTexture();
        return lower ? shared->lowerRowsTexture() : shared->korvaneTexture();
    }
    return content.asObjectOf<Texture3D>();
}

// The pixels that sampling the centre of an edge of `length` pixels reads: both middle ones of an even edge, the middle
// one of an odd edge.
std::pair<int32_t, int32_t> CentrePixels(int32_t length) {
    const int32_t count = length % 2 == 0 ? 2 : 1;
    return {length / 2 - (count == 2 ? 1 : 0), count};
}

void SetLightCentre(const std::array<float, 3>& colour) {
    VoxelMaterialShared& shared = Shared();
    if (shared.lightCentre != colour) {
        shared.lightCentre = colour;
        ++shared.lightCentreVersion;
    }
}

// The colour that sampling the centre of `centre` (the pixels that `CentrePixels` takes) gives: all of them weighed
// alike when filtered, the last of each edge when not.
std::array<float, 3> SampledCentre(const Bitmap& centre, TextureSampling::Filter filter) {
    const std::span<const uint32_t> words = centre.words();
    const bool nearest = filter == TextureSampling::Filter::Nearest;
    std::array<float, 3> sum = {0, 0, 0};
    int32_t taken = 0;
    for (int32_t y = nearest ? centre.height() - 1 : 0; y < centre.height(); ++y) {
        for (int32_t x = nearest ? centre.width() - 1 : 0; x < centre.width(); ++x) {
            const uint32_t word = words[static_cast<size_t>(y) * centre.width() + x];
            for (int32_t channel = 0; channel < 3; ++channel) {
                sum[channel] += static_cast<float>((word >> (16 - 8 * channel)) & 0xFF);
            }
            ++taken;
        }
    }
    for (float& channel : sum) {
        channel = channel / static_cast<float>(taken) / 255.0f;
    }
    return sum;
}

// The voxel shader reads the light atlas at its centre alone: the centre of the square of its width, which its rows
// of tiles fill at most, so that an atlas as tall as its tiles tints as the square did (with nothing where its rows
// end above that place, as the square held nothing there). The pixels around that place become a texture of their
// own that samples there exactly as the atlas did, and the atlas lets its picture go, so that its pixels never reach
// the GPU; after a lost context its resource reads the file again, and the pixels are taken anew.
Ref<Texture3D> LightAtCentreOf(const Ref<Texture3D>& atlas) {
    Ref<Texture3D>& light = Shared().lightAtCentre;
    if (atlas->hasBitmap()) {
        const Bitmap& picture = *atlas->bitmap();
        const auto [left, columns] = CentrePixels(picture.width());
        const auto [top, rows] = CentrePixels(picture.width());
        auto centre = New<Bitmap>(columns, rows, true, 0);
        const int32_t rowsInPicture = std::clamp(picture.height() - top, 0, rows);
        if (rowsInPicture > 0) {
            centre->copyPixels(picture, {left, top, columns, rowsInPicture}, 0, 0);
        }
        if (!light) {
            light = New<Texture3D>(centre, VoxelMaterial::VOXEL_TEXTURE_LIGHT_NAME);
        } else {
            light->setBitmap(centre);
        }
        light->sampling = atlas->sampling;
        light->sampling.mip = TextureSampling::Mip::None;
        light->sampling.wrap = TextureSampling::Wrap::Clamp;
        SetLightCentre(SampledCentre(*centre, light->sampling.filter));
        atlas->disposeBitmap();
    }
    return light ? light : atlas;
}

/// One of the shared voxel textures as its resource holds it. The resource is looked up by its id again only when
/// the registry's handles change, and its texture taken again only when its content does, so that a draw asks for
/// no name and casts nothing.
class SharedVoxelTexture {
public:
    SharedVoxelTexture(std::string_view resourceId, bool light, AtlasRows rows = AtlasRows::Upper)
        : mResourceId(resourceId), mLight(light), mRows(rows) {}

    /// Has a shared texture of two textures write the mip levels that both hold, before a draw samples them.
    void writeLevelsOfBoth(const Ref<GpuContext>& context) const {
        if (mResource && mResource->isLoaded()) {
            if (Ref<SharedTexture> shared = mResource->content().asObjectOf<SharedTexture>()) {
                shared->writeLevelsOfBoth(context);
            }
        }
    }

    /// The texture to draw with now; null while the resource has none.
    const Ref<Texture3D>& current() {
        ResourceManager& manager = *ResourceManager::GetInstance();
        if (!mKnown || manager.entriesVersion() != mEntriesVersion) {
            mResource = manager.GetResource(mResourceId);
            mEntriesVersion = manager.entriesVersion();
            mKnown = false;
        }
        const uint64_t revision = mResource ? mResource->contentRevision() : 0;
        if (!mKnown || revision != mContentRevision) {
            Ref<Texture3D> texture = SharedTextureOf(mResource, mRows);
            if (texture && mLight) {
                texture = LightAtCentreOf(texture);
            }
            if (!mLight && mRows == AtlasRows::Upper && mResourceId == VoxelMaterial::VOXEL_TEXTURE_NAME) {
                Shared().atlasRows = texture ? RowsOf(mResource->content()) : SharedTexture::RowsInSquare{};
            }
            mContentRevision = revision;
            mKnown = true;
            mTexture = std::move(texture);
            ++Shared().texturesVersion;
        }
        return mTexture;
    }

private:
    const std::string mResourceId;
    const bool mLight;
    const AtlasRows mRows;
    bool mKnown = false;
    uint64_t mEntriesVersion = 0;
    uint64_t mContentRevision = 0;
    Ref<Resource> mResource;
    Ref<Texture3D> mTexture;
};

/// The height of a row of tiles in the square's coordinates, by which the voxel shader tells a corner on a row's edge;
/// 0 before the game parameters give it, which has every corner read both of the atlas's textures.
double TileRowHeight() {
    const Ref<VoxelTextureConfig>& atlas = CatalogsModel::pGameParameters->pVoxelsTextureConfig;
    const double height = atlas ? atlas->pTilesTextureUVRelation : 0;
    return std::isfinite(height) && height > 0 ? height : 0;
}

SharedVoxelTexture& SharedTextureOfUnit(int32_t unit) {
    static auto* textures = new std::array<SharedVoxelTexture, 5>{
        SharedVoxelTexture(VoxelMaterial::VOXEL_TEXTURE_NAME, false),
        SharedVoxelTexture(VoxelMaterial::VOXEL_TEXTURE_LIGHT_NAME, true),
        SharedVoxelTexture(VoxelMaterial::VOXEL_TEXTURE_INVALID_NAME, false),
        SharedVoxelTexture(VoxelMaterial::VOXEL_TEXTURE_MINING_NAME, false),
        SharedVoxelTexture(VoxelMaterial::VOXEL_TEXTURE_NAME, false, AtlasRows::Lower)};
    return (*textures)[static_cast<size_t>(unit)];
}

}  // namespace

VoxelMaterial::VoxelMaterial(std::string_view technique)
    : VoxelMaterial(Material3DUtils::voxelShaderLevel, technique) {}

VoxelMaterial::VoxelMaterial(const GameShaderProgram& program, std::string_view technique)
    : ShaderMaterial3D(program.path, MATERIAL_NAME), mProgram(program) {
    const VoxelTechnique* found = FindVoxelTechnique(technique);
    if (!found) {
        found = FindVoxelTechnique(SHADER_DEFAULT_TECHNIQUE);
    }
    // Only the technique named at construction is built.
    defineVoxelTechnique(found->name);
    setTechnique(found->name);
    if (found->noCull) {
        setCullFace(TriangleFace::None);
    }
}

void VoxelMaterial::defineVoxelTechnique(std::string_view technique) {
    const VoxelTechnique* found = FindVoxelTechnique(technique);
    if (!found) {
        return;
    }
    std::vector<std::string> defines(found->defines.begin(), found->defines.end());
    if (!found->alikeInEveryVariant) {
        defines.emplace_back(mProgram.variant);
    }
    defineTechnique(found->name, defines);
}

VoxelMaterial::~VoxelMaterial() {
    // A material that nobody released must not stay behind in the list of live ones.
    std::vector<VoxelMaterial*>& live = Shared().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void VoxelMaterial::draw(DrawContext& context) {
    if (mLive) {
        bindSharedTextures();
        SharedTextureOfUnit(UNIT_TEXTURE).writeLevelsOfBoth(context.state->context());
    }
    if (technique() != mDrawnTechnique) {
        mDrawnTechnique = technique();
        const VoxelTechnique* found = FindVoxelTechnique(mDrawnTechnique);
        mDrawnTechniqueBlends = found && found->transparent;
    }
    if (!mDrawnTechniqueBlends) {
        ShaderMaterial3D::draw(context);
        return;
    }
    const MaterialBlendMode reported = mBlendMode;
    const bool writesDepth = mDepthWrite;
    mBlendMode = MaterialBlendMode::AlphaBlended;
    mDepthWrite = writesDepthWhileBlending();
    ShaderMaterial3D::draw(context);
    mBlendMode = reported;
    mDepthWrite = writesDepth;
}

void VoxelMaterial::OnConstructed() {
    ShaderMaterial3D::OnConstructed();
    Placeholder();
    initialize();
}

const Ref<Texture3D>& VoxelMaterial::Placeholder() {
    static auto* placeholder = new Ref<Texture3D>(
        New<Texture3D>(New<Bitmap>(PLACEHOLDER_EDGE, PLACEHOLDER_EDGE, false, 0xFFFFFFFF), "Fake_Texture"));
    return *placeholder;
}

bool VoxelMaterial::hasParameter(std::string_view parameter) const {
    const VoxelTechnique* found = FindVoxelTechnique(technique());
    if (!found) {
        return false;
    }
    if (parameter == "texture" || parameter == "texture_2" || parameter == "fog_color" || parameter == "fog_data" ||
        parameter == "special_data" || parameter == "user_position" || parameter == "light_tint" ||
        parameter == ATLAS_ROWS_PARAMETER) {
        return true;
    }
    if (parameter == "texture_3" || parameter == "center" || parameter == "invHalfSize") {
        return found->invalidation;
    }
    if (parameter == "mining_texture") {
        return found->mining;
    }
    const bool avatar = mProgram.variant == Material3DUtils::voxelShaderAvatar.variant;
    if (parameter == "status_color") {
        return avatar || found->alikeInEveryVariant;
    }
    if (parameter == CUSTOM_ALPHA_PARAMETER) {
        return avatar;
    }
    return false;
}

bool VoxelMaterial::writesDepthWhileBlending() const {
    const VoxelTechnique* found = FindVoxelTechnique(technique());
    return found && found->writesDepthWhileBlending;
}

bool VoxelMaterial::drawsOpaque() const {
    const VoxelTechnique* found = FindVoxelTechnique(technique());
    return found && !found->transparent && !transparent() && depthWrite();
}

bool VoxelMaterial::isLive() const {
    return mLive;
}

void VoxelMaterial::initialize() {
    if (isLive()) {
        return;
    }
    mDisposedOnce = false;
    mLive = true;
    Shared().live.push_back(this);
    writeAtlasRows({});
    bindSharedTextures();
    writeParameter("fog_color", {static_cast<float>(LAST_FOG_RED), static_cast<float>(LAST_FOG_GREEN),
                                 static_cast<float>(LAST_FOG_BLUE), 1});
    writeFog();
    if (hasParameter("status_color")) {
        writeParameter("status_color", {1, 0, 0, 0});
    }
    if (hasParameter(CUSTOM_ALPHA_PARAMETER)) {
        writeParameter(CUSTOM_ALPHA_PARAMETER, {1, 0, 0, 0});
    }
}

void VoxelMaterial::release() {
    for (int32_t unit :
         {UNIT_TEXTURE, UNIT_TEXTURE_LIGHT, UNIT_TEXTURE_INVALID, UNIT_TEXTURE_MINING, UNIT_TEXTURE_LOWER_ROWS}) {
        if (texture(unit) || unit < UNIT_TEXTURE_INVALID || unit == UNIT_TEXTURE_LOWER_ROWS) {
            setTexture(unit, Placeholder());
        }
    }
    writeAtlasRows({});
    // The placeholder is white, and so is its tint; the next `initialize` writes the atlas's again.
    writeParameter("light_tint", {1, 1, 1, 1});
    mLightTintVersion = 0;
    mBoundTexturesVersion = 0;
    mLive = false;
    std::vector<VoxelMaterial*>& live = Shared().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void VoxelMaterial::Dispose() {
    if (mDisposedOnce) {
        return;
    }
    mDisposedOnce = true;
    release();
    dispose();
}

void VoxelMaterial::bindSharedTextures() {
    for (int32_t unit :
         {UNIT_TEXTURE, UNIT_TEXTURE_LIGHT, UNIT_TEXTURE_INVALID, UNIT_TEXTURE_MINING, UNIT_TEXTURE_LOWER_ROWS}) {
        SharedTextureOfUnit(unit).current();
    }
    if (mBoundTexturesVersion != Shared().texturesVersion || technique() != mBoundTechnique) {
        mBoundTexturesVersion = Shared().texturesVersion;
        mBoundTechnique = technique();
        bindTextureResource(UNIT_TEXTURE);
        bindTextureResource(UNIT_TEXTURE_LOWER_ROWS);
        writeAtlasRows(texture(UNIT_TEXTURE) == Placeholder() ? SharedTexture::RowsInSquare{} : Shared().atlasRows);
        bindTextureResource(UNIT_TEXTURE_LIGHT);
        if (hasParameter("texture_3")) {
            bindTextureResource(UNIT_TEXTURE_INVALID);
        }
        if (hasParameter("mining_texture")) {
            bindTextureResource(UNIT_TEXTURE_MINING);
        }
    }
    writeLightTint();
}

void VoxelMaterial::bindTextureResource(int32_t unit) {
    if (const Ref<Texture3D>& shared = SharedTextureOfUnit(unit).current()) {
        if (texture(unit) != shared) {
            setTexture(unit, shared);
        }
    } else if ((unit < UNIT_TEXTURE_INVALID || unit == UNIT_TEXTURE_LOWER_ROWS) && texture(unit) != Placeholder()) {
        // The two main textures are loaded before any voxel is drawn; until then the placeholder shows.
        setTexture(unit, Placeholder());
        if (unit == UNIT_TEXTURE_LIGHT) {
            SetLightCentre({1, 1, 1});
        }
    }
}

void VoxelMaterial::writeLightTint() {
    const VoxelMaterialShared& shared = Shared();
    if (mLightTintVersion == shared.lightCentreVersion) {
        return;
    }
    mLightTintVersion = shared.lightCentreVersion;
    std::array<float, 3> tint{};
    for (size_t channel = 0; channel < tint.size(); ++channel) {
        tint[channel] = 1.0f * (1.0f - LIGHT_TINT_SHARE) + shared.lightCentre[channel] * LIGHT_TINT_SHARE;
    }
    writeParameter("light_tint", {tint[0], tint[1], tint[2], 1});
}

void VoxelMaterial::writeAtlasRows(const SharedTexture::RowsInSquare& rows) {
    writeParameter(ATLAS_ROWS_PARAMETER, {static_cast<float>(rows.lowerStart), static_cast<float>(rows.upperScale),
                                          static_cast<float>(rows.lowerScale), static_cast<float>(TileRowHeight())});
}

void VoxelMaterial::writeParameter(std::string_view parameter, std::initializer_list<float> values) {
    if (hasParameter(parameter)) {
        setParam(parameter, values);
    }
}

void VoxelMaterial::writeFog() {
    // Before any distance was set both are 0: the reciprocal is infinite until the fog says otherwise.
    const double range = LAST_FOG_FAR - LAST_FOG_NEAR;
    const double inverse = range == 0 ? std::numeric_limits<double>::infinity() : 1 / range;
    writeParameter("fog_data", {static_cast<float>(inverse), static_cast<float>(LAST_FOG_NEAR), 0, 0});
}

bool VoxelMaterial::IsGlobalTexture(std::string_view name) {
    return name == VOXEL_TEXTURE_NAME || name == VOXEL_TEXTURE_LIGHT_NAME || name == VOXEL_TEXTURE_INVALID_NAME ||
           name == VOXEL_TEXTURE_MINING_NAME;
}

void VoxelMaterial::SetFogColor(double red, double green, double blue) {
    if (red == LAST_FOG_RED && green == LAST_FOG_GREEN && blue == LAST_FOG_BLUE) {
        return;
    }
    LAST_FOG_RED = red;
    LAST_FOG_GREEN = green;
    LAST_FOG_BLUE = blue;
    for (VoxelMaterial* material : Shared().live) {
        material->writeParameter("fog_color",
                                 {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 1});
    }
}

void VoxelMaterial::SetFogDistance(double nearDistance, double farDistance) {
    nearDistance = std::max(nearDistance, MIN_FOG_NEAR);
    farDistance = std::max(farDistance, MIN_FOG_FAR);
    if (nearDistance == LAST_FOG_NEAR && farDistance == LAST_FOG_FAR) {
        return;
    }
    LAST_FOG_NEAR = nearDistance;
    LAST_FOG_FAR = farDistance;
    for (VoxelMaterial* material : Shared().live) {
        material->writeFog();
    }
}

void VoxelMaterial::UpdateParamaters(double time, double /*deltaTime*/, const Ref<GameObject>& target) {
    VoxelMaterialShared& shared = Shared();
    if (time != shared.lastTime) {
        shared.lastTime = time;
        shared.glow = 1 + std::sin(time * GLOW_SPEED);
        shared.sway = std::cos(time * SWAY_SPEED) * SWAY_AMPLITUDE;
        if (shared.windStart == -1) {
            shared.windStart = time;
        }
        shared.wind = WIND_MAX * std::min(1.0, (time - shared.windStart) / WIND_CYCLE_MS);
        if (shared.wind >= WIND_MAX) {
            shared.windStart = time;
        }
    }
    writeParameter("special_data", {static_cast<float>(shared.glow), static_cast<float>(shared.wind),
                                    static_cast<float>(shared.sway), 0});
    if (target) {
        const Vec3& position = target->pPosition;
        writeParameter("user_position", {static_cast<float>(position.x), static_cast<float>(position.y),
                                         static_cast<float>(position.z), 0});
    } else {
        writeParameter("user_position", {1, 1, 1, 0});
    }
}

void VoxelMaterial::InitInvalidationValues(const Ref<VoxelConfig>& config, double offsetX, double offsetY,
                                           double offsetZ) {
    if (!config || !hasParameter("center") || !hasParameter("invHalfSize")) {
        return;
    }
    const double hx = config->pVoxelsPerWidth * config->pGridSize * 0.5;
    const double hy = config->pVoxelsPerHeight * config->pGridSize * 0.5;
    const double hz = config->pVoxelsPerDepth * config->pGridSize * 0.5;
    mInvalidationCenter = {hx + offsetX, hy + offsetY, hz + offsetZ};
    mInvalidationInvHalfSize = {1 / hx, 1 / hy, 1 / hz};
    setParam("center", {static_cast<float>(mInvalidationCenter[0]), static_cast<float>(mInvalidationCenter[1]),
                        static_cast<float>(mInvalidationCenter[2]), 0});
    setParam("invHalfSize",
             {static_cast<float>(mInvalidationInvHalfSize[0]), static_cast<float>(mInvalidationInvHalfSize[1]),
              static_cast<float>(mInvalidationInvHalfSize[2]), 0});
}

void VoxelMaterial::UpdateInvalidationValuesFromPositions(const Vec3& chunkPosition, const Vec3& cameraPosition,
                                                          const Vec3& previewPosition, const Ref<VoxelConfig>& config) {
    if (!config || !hasParameter("center")) {
        return;
    }
    const double half[3] = {config->pVoxelsPerWidth * config->pGridSize * 0.5,
                            config->pVoxelsPerHeight * config->pGridSize * 0.5,
                            config->pVoxelsPerDepth * config->pGridSize * 0.5};
    const double chunk[3] = {chunkPosition.x, chunkPosition.y, chunkPosition.z};
    const double camera[3] = {cameraPosition.x, cameraPosition.y, cameraPosition.z};
    const double preview[3] = {previewPosition.x, previewPosition.y, previewPosition.z};
    float nudged[4] = {0, 0, 0, 0};
    for (int32_t axis = 0; axis < 3; ++axis) {
        mInvalidationCenter[axis] = half[axis] + chunk[axis];
        double side = (mInvalidationCenter[axis] - camera[axis]) * mInvalidationInvHalfSize[axis];
        if (side > 1) {
            side = 1;
        } else if (side < -1) {
            side = -1;
        } else {
            side = preview[axis] - camera[axis] > 0 ? 1 : -1;
        }
        nudged[axis] = static_cast<float>(mInvalidationCenter[axis] + side * INVALIDATION_DIRECTION_OFFSET);
    }
    setParam("center", nudged);
}

RobotAvatarMaterial::RobotAvatarMaterial()
    : VoxelMaterial(Material3DUtils::voxelShaderAvatar, SHADER_DEFAULT_TECHNIQUE) {
    defineVoxelTechnique(SHADER_SOLID_TECHNIQUE);
    defineVoxelTechnique(SHADER_ALPHA_TECHNIQUE);
    // A body's opacity stays at 1 until it fades, and fading it cuts out as the default technique does, so the two
    // draw by one program: the default one scales its opacity by custom_alpha too.
    defineTechnique(SHADER_DEFAULT_TECHNIQUE, {ALPHA_DEFINE, Material3DUtils::voxelShaderAvatar.variant});
    setOpacityParam(CUSTOM_ALPHA_PARAMETER);
}

bool RobotAvatarMaterial::opaqueDrawsBlendByAlpha() const {
    // The body that cuts nothing out draws by the program of the world's solid chunks, which never blends.
    return technique() == SHADER_DEFAULT_TECHNIQUE && VoxelMaterial::opaqueDrawsBlendByAlpha();
}

void RobotAvatarMaterial::cutOutWhereTilesMay(bool mayCutOut) {
    if (technique() != SHADER_DEFAULT_TECHNIQUE && technique() != SHADER_SOLID_TECHNIQUE) {
        return;
    }
    setTechnique(mayCutOut ? SHADER_DEFAULT_TECHNIQUE : SHADER_SOLID_TECHNIQUE);
}

PrefabEditorMaterial::PrefabEditorMaterial(std::string_view technique)
    : VoxelMaterial(Material3DUtils::voxelShaderAlpha, technique) {}

VoxelMaterialGroup::VoxelMaterialGroup(std::string_view defaultTechnique, std::string_view transparentTechnique,
                                       std::string_view solidTechnique)
    : pDefault(New<VoxelMaterial>(defaultTechnique)), pTransparent(New<VoxelMaterial>(transparentTechnique)),
      pSolid(solidTechnique.empty() ? nullptr : New<VoxelMaterial>(solidTechnique)) {}

bool VoxelMaterialGroup::Contains(const Ref<Object>& material) const {
    return material && (material.get() == static_cast<Object*>(pDefault.get()) ||
                        material.get() == static_cast<Object*>(pTransparent.get()) ||
                        (pSolid && material.get() == static_cast<Object*>(pSolid.get())));
}

void VoxelMaterialGroup::UpdateParamaters(double time, double deltaTime, const Ref<GameObject>& target) {
    pDefault->UpdateParamaters(time, deltaTime, target);
    pTransparent->UpdateParamaters(time, deltaTime, target);
    if (pSolid) {
        pSolid->UpdateParamaters(time, deltaTime, target);
    }
}

}  // namespace tl
