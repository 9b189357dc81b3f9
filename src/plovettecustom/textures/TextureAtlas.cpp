/*
 * Turns the SubTexture elements of an XML description into regions of one shared texture and looks
 * them up by name. The constructor's parsing and outside callers both store through addRegion, so
 * the map is the single source of truth. A sorted list of its names is built on the first prefix
 * query and kept until addRegion or removeRegion marks it stale. Prefix queries walk that list,
 * while exact lookups go straight to the map.
 */
#include "plovettecustom/textures/TextureAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/Xml.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/utils/SystemUtil.h"

namespace tl {

namespace {

// NaN fails every ordered comparison and survives the division by the scale, so a missing number
// cannot pass for a real 0.
constexpr double ATLAS_MISSING_NUMBER = std::numeric_limits<double>::quiet_NaN();

bool AtlasNameLessIgnoringCase(const std::string& left, const std::string& right) {
    // The cast to unsigned char is required: tolower is undefined for negative char values, which
    // bytes above 127 can be.
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
    });
}

/// Shared by every atlas: `getTextures` collects names into it and empties it again.
std::vector<std::string>& AtlasNameScratch() {
    static std::vector<std::string> scratch;
    return scratch;
}

}  // namespace

TextureAtlas::TextureAtlas(const Ref<Texture>& texture, const XmlElement* atlasData) : mTexture(texture) {
    if (atlasData != nullptr) {
        parseAtlasXml(*atlasData);
    }
}

void TextureAtlas::parseAtlasXml(const XmlElement& xml) {
    // The description counts in pixels of the image, the regions in scaled units: at scale 2, an x
    // of 200 becomes 100.
    const double scale = mTexture->scale();
    for (const XmlElement& element : xml.children()) {
        if (element.name() != "SubTexture") {
            continue;
        }
        const std::string name = SystemUtil::cleanMasterStringByteArray(element.attribute("name"));
        const Rectangle region{element.attributeNumber("x", ATLAS_MISSING_NUMBER) / scale,
                               element.attributeNumber("y", ATLAS_MISSING_NUMBER) / scale,
                               element.attributeNumber("width", ATLAS_MISSING_NUMBER) / scale,
                               element.attributeNumber("height", ATLAS_MISSING_NUMBER) / scale};
        const double frameWidth = element.attributeNumber("frameWidth", ATLAS_MISSING_NUMBER) / scale;
        const double frameHeight = element.attributeNumber("frameHeight", ATLAS_MISSING_NUMBER) / scale;
        std::optional<Rectangle> frame;
        // An absent frame size is NaN here and fails the test, as do zero and negative sizes, so
        // the region then gets no frame.
        if (frameWidth > 0 && frameHeight > 0) {
            frame = Rectangle{element.attributeNumber("frameX", ATLAS_MISSING_NUMBER) / scale,
                              element.attributeNumber("frameY", ATLAS_MISSING_NUMBER) / scale, frameWidth, frameHeight};
        }
        addRegion(name, region, frame);
    }
}

Ref<SubTexture> TextureAtlas::getTexture(std::string_view name) const {
    // The map's transparent comparator lets a string_view be searched for without building a
    // string.
    const auto found = mRegions.find(name);
    return found == mRegions.end() ? nullptr : found->second;
}

const std::vector<std::string>& TextureAtlas::sortedNames() {
    if (!mSortedNamesValid) {
        mSortedNames.clear();
        for (const auto& [name, region] : mRegions) {
            mSortedNames.push_back(name);
        }
        // Names that differ only in case compare equal, and the stable sort leaves them in the
        // map's order: "Hero" before "hero".
        std::stable_sort(mSortedNames.begin(), mSortedNames.end(), AtlasNameLessIgnoringCase);
        mSortedNamesValid = true;
    }
    return mSortedNames;
}

std::vector<std::string>& TextureAtlas::getNames(std::string_view prefix, std::vector<std::string>& result) {
    for (const std::string& name : sortedNames()) {
        if (name.starts_with(prefix)) {
            result.push_back(name);
        }
    }
    return result;
}

std::vector<Ref<SubTexture>>& TextureAtlas::getTextures(std::string_view prefix, std::vector<Ref<SubTexture>>& result) {
    std::vector<std::string>& names = AtlasNameScratch();
    getNames(prefix, names);
    for (const std::string& name : names) {
        // The names come from the map's own keys, so the lookup finds a region for each of them.
        result.push_back(getTexture(name));
    }
    // getNames only appends, so names left here would turn up in the next call's result.
    names.clear();
    return result;
}

std::optional<Rectangle> TextureAtlas::getRegion(std::string_view name) const {
    const Ref<SubTexture> region = getTexture(name);
    return region ? std::optional<Rectangle>(region->region()) : std::nullopt;
}

std::optional<Rectangle> TextureAtlas::getFrame(std::string_view name) const {
    const Ref<SubTexture> region = getTexture(name);
    return region ? region->frame() : std::nullopt;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
    Ref<SubTexture> subTexture = New<SubTexture>(mTexture, region, false, frame);
    subTexture->name = name;
    mRegions[name] = std::move(subTexture);
    // Replacing a region leaves the names as they were, but the list is still rebuilt on the next
    // prefix query.
    mSortedNamesValid = false;
}

void TextureAtlas::removeRegion(std::string_view name) {
    const auto found = mRegions.find(name);
    if (found == mRegions.end()) {
        return;
    }
    // Disposal has to come first, because erasing invalidates the iterator.
    found->second->dispose();
    mRegions.erase(found);
    mSortedNamesValid = false;
}

void TextureAtlas::dispose() {
    if (mTexture) {
        mTexture->dispose();
    }
}

}  // namespace tl
