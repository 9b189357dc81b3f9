/*
 * A material assembled from an ordered list of filters. Each enabled filter adds a define that
 * selects shader code, then supplies the constants and textures for it; the base class's share
 * goes first in each of these steps. Changes to the list are reported through
 * configurationChanged, and the version that covers the constants is drawn from the material and
 * its filters together.
 */
#include "engine3d/materials/Shader3D.h"

#include <algorithm>

#include "engine3d/materials/DrawContext.h"

namespace tl {

Shader3D::Shader3D(std::string_view name, bool lighted) : ShaderMaterial3D(SHADER_NAME, name), mLighted(lighted) {}

Ref<Shader3D> Shader3D::SolidColor(uint32_t color, double alpha, std::string_view name) {
    auto material = New<Shader3D>(name);
    material->addFilter(New<ColorFilter>(color, alpha));
    // Only an alpha below 1 changes the blend mode: 0.5 selects alpha blending, while 1 keeps the
    // material's default.
    if (alpha < 1) {
        material->setBlendMode(MaterialBlendMode::AlphaBlended);
    }
    return material;
}

Ref<Shader3D> Shader3D::Textured(const Ref<Texture3D>& texture, std::string_view name) {
    auto material = New<Shader3D>(name);
    material->addFilter(New<TextureMapFilter>(texture));
    return material;
}

void Shader3D::addFilter(const Ref<ShaderFilter>& filter) {
    if (filter) {
        mFilters.push_back(filter);
        configurationChanged();
    }
}

void Shader3D::removeFilter(const Ref<ShaderFilter>& filter) {
    // Removes the first match only, so a filter added twice stays in the list once. A filter that
    // is not found leaves the configuration untouched.
    const auto found = std::find(mFilters.begin(), mFilters.end(), filter);
    if (found != mFilters.end()) {
        mFilters.erase(found);
        configurationChanged();
    }
}

void Shader3D::collectDefines(std::vector<std::string_view>& out) const {
    ShaderMaterial3D::collectDefines(out);
    if (mLighted) {
        out.push_back("LIGHTING");
    }
    for (const Ref<ShaderFilter>& filter : mFilters) {
        // The same enabled test guards constants and textures below, so a disabled filter
        // contributes to none of the three.
        if (filter->enabled()) {
            out.push_back(filter->define());
        }
    }
}

void Shader3D::applyConstants(DrawContext& context) {
    ShaderMaterial3D::applyConstants(context);
    for (const Ref<ShaderFilter>& filter : mFilters) {
        // Filters write in list order, so if two set the same uniform, the later one's value
        // stands.
        if (filter->enabled()) {
            filter->applyConstants(*context.state);
        }
    }
}

void Shader3D::bindTextures(DrawContext& context) {
    ShaderMaterial3D::bindTextures(context);
    for (const Ref<ShaderFilter>& filter : mFilters) {
        if (filter->enabled()) {
            filter->bindTextures(context);
        }
    }
}

uint64_t Shader3D::constantsVersion() const {
    // Versions are unique across materials and filters, so their largest names this configuration exactly.
    uint64_t version = ShaderMaterial3D::constantsVersion();
    for (const Ref<ShaderFilter>& filter : mFilters) {
        // Disabled filters count too, so a change to one may cause constants to be sent again
        // without need, but never hides a change.
        version = std::max(version, filter->version());
    }
    return version;
}

Ref<Material3D> Shader3D::clone() const {
    auto copy = New<Shader3D>(name, mLighted);
    copyShaderInto(*copy);
    for (const Ref<ShaderFilter>& filter : mFilters) {
        // Each filter is cloned, so that later edits to the copy's layers do not reach this
        // material's.
        Ref<ShaderFilter> layer = filter->clone();
        layer->setEnabled(filter->enabled());
        // Pushed directly rather than through addFilter, so that the configuration change is
        // announced once, after the whole list is in place.
        copy->mFilters.push_back(layer);
    }
    copy->configurationChanged();
    return copy;
}

}  // namespace tl
