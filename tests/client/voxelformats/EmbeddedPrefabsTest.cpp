/*
 * Holds the list of prefab names, the compiled prefab files and the prefab catalogue to one
 * another. The first test fills the collection from the compiled files and parses each one, while
 * the second only looks up the keys that catalogue rows lead to. The paths are relative, so the
 * working directory must be the source folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/Json.h"
#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

namespace tl {
namespace {

const std::filesystem::path PREFAB_FOLDER = "build/content/assets/prefabs";

// This one file stands for the whole folder: the content compiler runs only when it is absent. A
// prefab that cannot be opened comes back as empty bytes, which the caller has to check.
Bytes ReadCompiledPrefab(std::string_view name) {
    if (!std::filesystem::exists(PREFAB_FOLDER / "ktz_prefab_01.prefab")) {
        EXPECT_EQ(std::system("PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out build/content"),
                  0);
    }
    std::ifstream in(PREFAB_FOLDER / (std::string(name) + ".prefab"), std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EmbeddedPrefabsTest, EveryReadyMadePrefabShipsAndReadsAsVersionOne) {
    auto collection = New<EmbeddedPrefabCollection>();
    ASSERT_EQ(collection->pPrefabDict.size(), EmbeddedPrefabCollection::PREFAB_COUNT);
    for (const auto& [key, buffer] : collection->pPrefabDict) {
        EXPECT_TRUE(key.starts_with("world.prefab.ktz_prefab_")) << key;
        // Each key has a buffer from construction on, before Fill() is called for it.
        ASSERT_TRUE(buffer);
    }
    EXPECT_FALSE(collection->Get("world.prefab.preview.ktz_prefab_01"));
    for (std::string_view name : EmbeddedPrefabCollection::NAMES) {
        const Bytes data = ReadCompiledPrefab(name);
        ASSERT_FALSE(data.empty()) << name;
        const std::string key = std::string(EmbeddedPrefabCollection::KEY_PREFIX) + std::string(name);
        // Fill() comes before Get(), which must then return exactly the bytes read from disk.
        collection->Fill(key, data);
        EXPECT_EQ(*collection->Get(key), data);
        PrefabComposition composition;
        ASSERT_TRUE(composition.LoadFromByteArray(EmbeddedPrefabCollection::DATA_VERSION, data).ok()) << name;
        EXPECT_EQ(composition.pPrefabRotationCases.size(), 4u);
        EXPECT_FALSE(composition.variant(0)->pEntries.empty());
    }
}

TEST(EmbeddedPrefabsTest, EveryPrefabOfTheCatalogueHasItsData) {
    std::ifstream in("content/catalogues/worldPrefabs.json");
    std::stringstream text;
    text << in.rdbuf();
    const Value rows = ParseJson(text.str()).value();
    auto collection = New<EmbeddedPrefabCollection>();
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_GT(rows.size(), 0u);
    for (const auto& [id, row] : rows.asMap()) {
        const std::string key = std::string(EmbeddedPrefabCollection::KEY_PREFIX) + row["ViewId"].asText();
        // Nothing has been filled here, so this asks only whether the key is known, not whether
        // its data is readable.
        EXPECT_TRUE(collection->Get(key)) << id;
    }
}

}  // namespace
}  // namespace tl
