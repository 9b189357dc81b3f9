#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl {

class SubTexture;
class Texture;
class XmlElement;

/// The named regions of one texture, read from an atlas description: the pictures of an atlas, found by name.
class TextureAtlas : public virtual Object {
public:
    using Regions = std::map<std::string, Ref<SubTexture>, std::less<>>;

    /// Reads the regions from the description when one is given.
    explicit TextureAtlas(const Ref<Texture>& texture, const XmlElement* atlasData = nullptr);

    /// Null for an unknown name.
    Ref<SubTexture> getTexture(std::string_view name) const;
    /// Appends the names that start with the prefix (case-sensitive), in the order that ignores case.
    std::vector<std::string>& getNames(std::string_view prefix, std::vector<std::string>& result);
    std::vector<Ref<SubTexture>>& getTextures(std::string_view prefix, std::vector<Ref<SubTexture>>& result);
    /// The map itself, not a copy.
    const Regions& getTextureList() const { return mRegions; }
    std::optional<Rectangle> getRegion(std::string_view name) const;
    std::optional<Rectangle> getFrame(std::string_view name) const;
    bool getRotation(std::string_view) const { return false; }
    /// Stores a region of the atlas texture; one of the same name is replaced, not disposed.
    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt);
    /// Disposes the named region and forgets it.
    void removeRegion(std::string_view name);
    const Ref<Texture>& texture() const { return mTexture; }
    /// Disposes the atlas texture; the regions are left alone.
    void dispose();

protected:
    void parseAtlasXml(const XmlElement& xml);

private:
    const std::vector<std::string>& sortedNames();

    Ref<Texture> mTexture;
    Regions mRegions;
    std::vector<std::string> mSortedNames;
    bool mSortedNamesValid = false;
};

}  // namespace tl
