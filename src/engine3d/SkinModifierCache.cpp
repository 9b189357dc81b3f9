/*
 * Keeps one process-wide map from key to skin, which the static methods store into, look up and
 * empty; removal takes an entry out first and disposes its skin afterwards.
 */
#include "engine3d/SkinModifierCache.h"

#include <map>

#include "engine3d/skin/SkinModifier.h"

namespace tl {

namespace {

std::map<std::string, Ref<SkinModifier>, std::less<>>& CachedSkins() {
    // The map is made on first use and not destroyed at exit, so static destructors may still call
    // in.
    static auto* skins = new std::map<std::string, Ref<SkinModifier>, std::less<>>();
    return *skins;
}

}  // namespace

void SkinModifierCache::Put(std::string_view key, const Ref<SkinModifier>& skin) {
    CachedSkins()[std::string(key)] = skin;
}

Ref<SkinModifier> SkinModifierCache::Get(std::string_view key) {
    const auto& skins = CachedSkins();
    const auto found = skins.find(key);
    return found == skins.end() ? nullptr : found->second;
}

void SkinModifierCache::Clean(std::string_view key) {
    auto& skins = CachedSkins();
    const auto found = skins.find(key);
    if (found == skins.end()) {
        return;
    }
    const Ref<SkinModifier> skin = found->second;
    skins.erase(found);
    if (skin) {
        skin->dispose();
    }
}

void SkinModifierCache::CleanAll() {
    auto& skins = CachedSkins();
    // The entries move to a local map before the first dispose, so a dispose that calls back into
    // the cache can't disturb this loop.
    const auto all = std::move(skins);
    skins.clear();
    for (const auto& entry : all) {
        if (entry.second) {
            entry.second->dispose();
        }
    }
}

int32_t SkinModifierCache::Count() {
    return static_cast<int32_t>(CachedSkins().size());
}

}  // namespace tl
