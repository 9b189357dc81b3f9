/*
 * Turns loaded raw content into 3D models, skeleton skins and 2D particle settings. Each
 * ProcessRawContent checks its raw value first and reports either a failure with a reason or the
 * finished content. A model is kept as a private clone and cloned again for its readers, so
 * neither the loader's node nor a reader's copy is the stored one. A skeleton's skin goes into
 * SkinModifierCache under the resource id before its node is reported.
 */
#include "client/managers/resources/types/ResourceModels.h"

#include <utility>

#include "base/Xml.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/SkinModifierCache.h"
#include "engine3d/skin/SkinModifier.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

/// The skin of the first skinned mesh of a tree, depth first.
Ref<SkinModifier> FirstSkinBelow(const Ref<Pivot3D>& root) {
    // The node itself is tested before its children, and a mesh without a skin does not end the
    // search. The root must not be null, as its children are read without a test.
    if (Ref<Mesh3D> mesh = As<Mesh3D>(root); mesh && mesh->skin()) {
        return mesh->skin();
    }
    for (const Ref<Pivot3D>& child : root->children()) {
        // The first hit ends the walk: a skinned mesh deep below the first child wins over a
        // second child that is skinned itself.
        if (Ref<SkinModifier> skin = FirstSkinBelow(child)) {
            return skin;
        }
    }
    return nullptr;
}

}  // namespace

ResourceKorvanePivot3D::ResourceKorvanePivot3D(std::string id, std::string type, std::optional<std::string> path,
                                               std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), std::move(type), std::move(path), std::move(dependencies), alwaysLoaded) {}

// Each call pays for a whole clone, so code that only looks at the model should use rawContent().
Value ResourceKorvanePivot3D::content() const {
    if (!mNode) {
        return Value();
    }
    return Value(mNode->clone());
}

// Keeps a clone, so the node passed in stays the caller's, and disposes the node it replaces. Both
// callers rule out null first.
void ResourceKorvanePivot3D::Store(const Ref<Pivot3D>& node) {
    if (mNode) {
        mNode->dispose();
    }
    mNode = node->clone();
}

void ResourceKorvanePivot3D::ProcessRawContent(const Value& raw) {
    Ref<Pivot3D> node = raw.asObjectOf<Pivot3D>();
    if (!node) {
        OnContentFailed("no model node");
        return;
    }
    Store(node);
    // The stored node itself is reported here; the copies are made in content().
    OnContentProcessed(Value(mNode));
}

// A null node is ignored and leaves the stored model in place.
void ResourceKorvanePivot3D::Update(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    Store(node);
    setContent(Value(mNode));
}

void ResourceKorvanePivot3D::DisposeContent() {
    // The member is emptied before the node is disposed, so a second call finds nothing to do and
    // content() gives an empty value from then on.
    if (Ref<Pivot3D> node = std::exchange(mNode, nullptr)) {
        node->dispose();
    }
}

ResourceSkeletonZKM3::ResourceSkeletonZKM3(std::string id, std::optional<std::string> path,
                                           std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "skeleton", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceSkeletonZKM3::ProcessRawContent(const Value& raw) {
    Ref<Pivot3D> node = raw.asObjectOf<Pivot3D>();
    // Raw content that is no node and a node without a skin end in the same failure, and neither
    // touches the cache.
    Ref<SkinModifier> skin = node ? FirstSkinBelow(node) : nullptr;
    if (!skin) {
        OnContentFailed("the skeleton model has no skinned mesh");
        return;
    }
    // Every model whose user data names this skeleton drives its meshes with this skin.
    SkinModifierCache::Put(pId, skin);
    OnContentProcessed(Value(node));
}

ResourceParticle2DConfig::ResourceParticle2DConfig(std::string id, std::optional<std::string> path,
                                                   std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "particle-2d", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceParticle2DConfig::ProcessRawContent(const Value& raw) {
    const Bytes& bytes = raw.asBytes();
    // The parser gets a view of the loaded bytes with their length, so they need no closing zero.
    Result<XmlElement> root = ParseXml({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!root) {
        OnContentFailed("particle settings: " + root.error());
        return;
    }
    // The options are built around this texture, so settings loaded before it exists fail instead
    // of receiving null.
    if (!Texture::GLOBAL_EMPTY_TEXTURE) {
        OnContentFailed("particle settings need the 2D layer's empty texture");
        return;
    }
    Ref<ParticleSystemOptions> options = ParticleSystemOptions::fromXML(root.value(), Texture::GLOBAL_EMPTY_TEXTURE);
    // The user of the settings places the emitter, and sizes follow the screen.
    options->sourceX = 0;
    options->sourceY = 0;
    const double scale = ApplicationStateHandler::ScreenMinScale();
    // Pointers let the loop change the fields in place, each listed once so that it is scaled
    // once: at a scale of 1.5 a speed of 100 becomes 150. Fields not listed keep the values they
    // were read with.
    for (double* field :
         {&options->sourceVarianceX, &options->sourceVarianceY, &options->speed, &options->speedVariance,
          &options->gravityX, &options->gravityY, &options->startParticleSize, &options->startParticleSizeVariance,
          &options->finishParticleSize, &options->finishParticleSizeVariance, &options->maxRadius,
          &options->maxRadiusVariance, &options->minRadius, &options->minRadiusVariance}) {
        *field *= scale;
    }
    OnContentProcessed(Value(options));
}

}  // namespace tl
