#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

/// The ready-made prefabs that every player may place: the prefab data of each, keyed "world.prefab." + its name,
/// as the prefab catalogue's view ids name them. The data are version-1 prefab data, shipped with the game's
/// content; every buffer exists from the start and fills when its file has arrived.
class EmbeddedPrefabCollection final : public IResourceListener {
public:
    static constexpr std::string_view KEY_PREFIX = "world.prefab.";
    static constexpr int32_t DATA_VERSION = 1;
    static constexpr size_t PREFAB_COUNT = 41;
    static const std::array<std::string_view, PREFAB_COUNT> NAMES;

    EmbeddedPrefabCollection();

    /// The one collection of the process, made when first needed.
    static const Ref<EmbeddedPrefabCollection>& GetInstance();

    /// The data of a key, or null for a key that is not in the table; empty while its file has not arrived.
    std::shared_ptr<const Bytes> Get(std::string_view key) const;
    /// Fills a buffer from data that arrived by other means (a copy held by the caller).
    void Fill(std::string_view key, Bytes data);

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

    std::map<std::string, std::shared_ptr<Bytes>, std::less<>> pPrefabDict;

private:
    bool mRequested = false;
};

}  // namespace tl
