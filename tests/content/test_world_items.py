"""The world items that the editor can show: each item of a theme's template and of the home's, markers such as the
spawn point included, and every item that the world shop sells, so the pack ships a model for every one of them."""
import pathlib
import unittest

from compiler import previews, voxelbuild, worlds

SOURCE = pathlib.Path("content")
TEMPLATES = sorted(path.name for path in (SOURCE / worlds.SOURCE_FOLDER).glob("*.py")
                   if path.stem.startswith("theme_") or path.stem == "home_template")


def placed_items(relative: str) -> set:
    """The catalogue ids that a world source places."""
    module = worlds._load(SOURCE, f"{worlds.SOURCE_FOLDER}/{relative}")
    blocks = voxelbuild.BlockTable(SOURCE)
    _, items = module.world(lambda w, h, d: voxelbuild.VoxelBox.of_chunks(w, h, d, blocks))
    return {item[0] for item in items}


class TemplateItemsTest(unittest.TestCase):
    def test_every_item_of_a_template_has_its_model(self):
        self.assertTrue(TEMPLATES)
        catalogue = previews._catalogue(SOURCE, "worldItems")
        models = previews._all_models(SOURCE)
        for relative in TEMPLATES:
            for catalog_id in sorted(placed_items(relative)):
                with self.subTest(world=relative, item=catalog_id):
                    model = "world.item." + catalogue[catalog_id]["ViewId"]
                    self.assertIn(model, models)


class ShopItemsTest(unittest.TestCase):
    def test_every_item_sold_in_the_shop_has_its_model(self):
        catalogue = previews._catalogue(SOURCE, "worldItems")
        models = previews._all_models(SOURCE)
        sold = {row["ViewId"] for row in catalogue.values() if row.get("Purchasable")}
        self.assertTrue(sold)
        for view_id in sorted(sold):
            with self.subTest(item=view_id):
                self.assertIn("world.item." + view_id, models)


if __name__ == "__main__":
    unittest.main()
