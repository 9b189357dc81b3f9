#pragma once

#include "client/managers/resources/Resource.h"
#include "plovettecustom/textures/ITextureListener.h"

namespace tl {

class Bitmap;
class Texture;

/// A texture of the 2D layer made from a decoded picture; its scale is the screen's texture scale when
/// `mApplyScale` is set. Also every atlas region's handle.
class ResourcePlovetteTexture : public Resource, public ITextureListener {
public:
    ResourcePlovetteTexture(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                            bool alwaysLoaded, bool textureRepeat, bool inSpritesheet, bool isPot, bool applyScale);
    bool applyScale() const { return mApplyScale; }
    /// The screen's texture scale when the flag is set, else 1.
    double textureScale() const;
    void onTextureReady(const Ref<ConcreteTexture>& texture) override;

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void ProcessRawContent(const Value& raw) override;
    void DisposeContent() override;
    /// Uploads a decoded picture into the texture.
    void ProcessBitmap(const Ref<Bitmap>& bitmap);
    /// A small picture's place in the 2D layer's shared atlas, so that it joins other pictures' draws; null for a
    /// picture that keeps a texture of its own.
    Ref<Texture> PictureInSharedAtlas(const Bitmap& bitmap) const;

    bool mApplyScale = false;
    Ref<Texture> mTexture;  // kept across reloads, so images that show it need no update
};

/// A 2D texture from an "imageC" file, decoded here from its bytes.
class ResourcePlovetteImageCTexture final : public ResourcePlovetteTexture {
public:
    using ResourcePlovetteTexture::ResourcePlovetteTexture;

protected:
    void ProcessRawContent(const Value& raw) override;
};

/// A 2D texture from a compressed GPU texture file.
class ResourcePlovetteATFTexture final : public ResourcePlovetteTexture {
public:
    using ResourcePlovetteTexture::ResourcePlovetteTexture;

protected:
    void ProcessRawContent(const Value& raw) override;
};

/// A texture atlas: no file of its own; built from its image and description dependencies.
class ResourcePlovetteTextureAtlas final : public Resource {
public:
    ResourcePlovetteTextureAtlas(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                                 bool alwaysLoaded);

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void StartLoading() override;
    void ProcessRawContent(const Value& raw) override;
};

/// A bitmap font: no file of its own; built from its glyph texture and description dependencies.
class ResourceBitmapFont final : public Resource {
public:
    ResourceBitmapFont(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                       bool alwaysLoaded);

protected:
    void StartLoading() override;
    void ProcessRawContent(const Value& raw) override;
};

/// A texture of the 3D engine, made from a decoded picture.
class ResourceKorvaneTexture final : public Resource {
public:
    ResourceKorvaneTexture(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                           bool alwaysLoaded, bool textureRepeat, bool inSpritesheet, bool isPot);

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void ProcessRawContent(const Value& raw) override;
    void DisposeContent() override;
};

/// One picture for both layers (the voxel tiles).
class ResourceSharedTexture final : public Resource {
public:
    ResourceSharedTexture(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                          bool alwaysLoaded, bool textureRepeat, bool inSpritesheet, bool isPot);

protected:
    bool ShouldWaitForConstruction() const override { return true; }
    void ProcessRawContent(const Value& raw) override;
};

}  // namespace tl
