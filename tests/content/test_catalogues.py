"""The catalogue sources: the starter pack's references all resolve, and a dangling one is refused by file and row;
every shop has something for its VIPs; the events popup has events to come, with their pictures and texts."""
import copy
import json
import pathlib
import re
import unittest

from compiler import catalogues

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
ACTIVITY_BAR_RENDERER = CONTENT.parent / "src/client/commonui/hud/ActivityBarRenderer.h"
# The sounds of a build, among them every game mode's music.
BUILT_SOUNDS = frozenset(json.loads((CONTENT / "sounds" / "recipes.json").read_text(encoding="utf-8"))["sounds"])


class CatalogueReferenceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = catalogues.read_sources(CONTENT)

    def test_the_starter_pack_has_no_dangling_reference(self):
        catalogues.check_references(self.sources)

    def test_a_dangling_reference_names_its_file_and_row(self):
        # (catalogue, row, change, words the error must hold)
        cases = [
            ("vipProducts", "vip_star_30", lambda row: row.update(RewardBundleId="bundle_gone"),
             ["vipProducts.json", "'vip_star_30'", "bundle_gone"]),
            ("bundles", "bundle_party_pack", lambda rows: rows[1].update(Id="social_gone"),
             ["bundles.json", "'bundle_party_pack'", "social_gone", "zozozaVadms.json"]),
            ("bundles", "bundle_sky_colours", lambda rows: rows[0].update(ItemType="Nowhere"),
             ["bundles.json", "'bundle_sky_colours'", "Nowhere"]),
            ("gifts", "gift_party", lambda row: row.update(ContentId=999),
             ["gifts.json", "'gift_party'", "999", "zozozaVadms.json"]),
            ("collectibles", "collectible_star", lambda row: row.update(RedeemReward="material_gone"),
             ["collectibles.json", "'collectible_star'", "material_gone"]),
            ("ktzNews", "news_pets_arrive", lambda row: row.update(ContentId="pet_gone"),
             ["ktzNews.json", "'news_pets_arrive'", "pet_gone", "pets.json"]),
            ("contentPromotions", "promo_candy_world", lambda row: row.update(ContentId_12="poster_gone"),
             ["contentPromotions.json", "'promo_candy_world'", "ContentId_12", "promotions.candy_world.poster_gone"]),
        ]
        for file, row, change, words in cases:
            with self.subTest(file=file, row=row):
                sources = copy.deepcopy(self.sources)
                change(sources[file][row])
                with self.assertRaises(catalogues.CatalogueError) as raised:
                    catalogues.check_references(sources)
                for word in words:
                    self.assertIn(word, str(raised.exception))

    def test_a_promotion_page_may_be_a_picture_of_the_build(self):
        sources = copy.deepcopy(self.sources)
        sources["contentPromotions"]["promo_candy_world"]["ContentId_4"] = "poster"
        catalogues.check_references(sources, BUILT_SOUNDS | {"promotions.candy_world.poster"})

    def test_every_game_mode_plays_a_music_that_is_built(self):
        catalogues.check_references(self.sources, BUILT_SOUNDS)
        sources = copy.deepcopy(self.sources)
        row = next(iter(sources["gameModes"]))
        sources["gameModes"][row]["ArenaSoundPath"] = "silence_01"
        with self.assertRaises(catalogues.CatalogueError) as raised:
            catalogues.check_references(sources, BUILT_SOUNDS)
        for word in ["gameModes.json", repr(row), "music.silence_01"]:
            self.assertIn(word, str(raised.exception))

    def test_every_language_on_offer_has_texts(self):
        # A language offered without texts of its own would show every screen as raw keys once chosen.
        languages = set()
        for table in (CONTENT / "texts").glob("*.json"):
            languages |= set(json.loads(table.read_text(encoding="utf-8")))
        offered = self.sources["gameParameters"]["availableLanguages"].split(";")
        self.assertEqual([language for language in offered if language not in languages], [])

    def test_every_mesh_animation_plays_a_sound_that_is_built(self):
        sources = copy.deepcopy(self.sources)
        row = next(key for key, _ in catalogues._rows(sources["meshAnimations"]))
        rows = sources["meshAnimations"][row]
        (rows[0] if isinstance(rows, list) else rows)["SoundId"] = "sound.robot.hiccup"
        with self.assertRaises(catalogues.CatalogueError) as raised:
            catalogues.check_references(sources, BUILT_SOUNDS)
        for word in ["meshAnimations.json", repr(row), "sound.robot.hiccup"]:
            self.assertIn(word, str(raised.exception))

    def test_a_gift_without_an_item_names_no_space(self):
        sources = copy.deepcopy(self.sources)
        sources["gifts"]["gift_welcome"].pop("ContentType")
        catalogues.check_references(sources)


    def test_every_shops_row_for_vips_has_something_on_sale_for_vips_alone(self):
        # A shop's "For VIPs" row lists the items on sale whose buy rules ask for a VIP: without one it is a large
        # empty panel under the newest items.
        shops = {"browser_chassis": "carBodies", "browser_weapons": "carWeapons",
                 "browser_arena_specials": "worldItems", "browser_world_music": "worldMusic",
                 "browser_blocks": "gameBlocks", "browser_landscape": "worldLandscapes",
                 "browser_skydome": "worldSkydomes"}
        rows = sorted(row for row in self.sources["itemCategories"] if row.endswith(VIP_ROW))
        self.assertTrue(rows)
        for row in rows:
            shop = row[:-len(VIP_ROW)]
            with self.subTest(row=row):
                self.assertIn(shop, shops, "a shop whose catalogue this test does not know")
                for_vips = [key for key, item in catalogues._rows(self.sources[shops[shop]])
                            if item.get("Purchasable") and "vip" in _rule_keys(item.get("BuyRules"))]
                self.assertTrue(for_vips, f"{shops[shop]} sells nothing to VIPs alone")


    def test_the_events_popup_lists_the_events_to_come_each_with_its_pictures_and_texts(self):
        # The events popup lists what runs and what is to come: a pack with one event shows one row over a tall empty
        # list. An event to come shows its picture's shape, a secret one the question mark.
        from compiler.interface import icons
        drawn = {name for name, _, _ in icons.ICONS}
        texts = _texts()
        events = dict(catalogues._rows(self.sources["events"]))
        overrides = self.sources["eventOverrides"]
        ends = sorted(item["EndDate"] for item in events.values())
        to_come = [key for key, item in events.items() if item["StartDate"] >= ends[0]]
        self.assertGreaterEqual(len(to_come), 2, "events to come after the first one ends")
        for key, item in events.items():
            with self.subTest(event=key):
                icon = "event.preview." + item["IconId"]
                self.assertIn(icon, drawn)
                if not item.get("Secret"):
                    self.assertIn(icon + "_silhouette", drawn)
                self.assertIn(key, overrides, "what the event changes")
                for language, table in texts.items():
                    for field in ("Name", "PopupTitle", "PopupText", "TeaserText", "ShortcutText"):
                        if item.get(field):
                            self.assertIn(item[field], table, f"{field} in {language}")

    def test_a_vips_name_reads_on_the_vips_activity_bar_as_well_as_a_name_on_the_plain_bar(self):
        """The bar shows a VIP's name in its own yellow; a bar of gold would swallow it."""
        names = dict(re.findall(r"(\w*NAME_COLOUR) = 0x([0-9A-F]{6})", ACTIVITY_BAR_RENDERER.read_text()))
        parameters = self.sources["gameParameters"]

        def colours(key: str) -> list:
            return [int(value, 16) for value in parameters[key].split(";")]

        plain = min(_contrast(int(names["NAME_COLOUR"], 16), colour) for colour in colours("activity_bar_colors"))
        for colour in colours("activity_bar_colors_vip"):
            with self.subTest(bar=hex(colour)):
                self.assertGreaterEqual(_contrast(int(names["VIP_NAME_COLOUR"], 16), colour), plain)


def _luminance(colour: int) -> float:
    """The relative luminance of a colour on the screen."""
    channels = [((colour >> shift) & 0xFF) / 255 for shift in (16, 8, 0)]
    linear = [value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def _contrast(first: int, second: int) -> float:
    """How far apart two colours read, from 1 (the same) to 21 (black on white)."""
    lighter, darker = sorted((_luminance(first), _luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


VIP_ROW = "_new_latest_vip"


def _texts() -> dict:
    """Every language's texts, from all the text tables."""
    languages = {}
    for table in (CONTENT / "texts").glob("*.json"):
        for language, texts in json.loads(table.read_text(encoding="utf-8")).items():
            languages.setdefault(language, {}).update(texts)
    return languages


def _rule_keys(rules) -> set:
    """The requirement kinds of a buy-rule text ("level:6;vip")."""
    return {rule.split(":")[0].strip() for rule in (rules or "").split(";") if rule.strip()}


if __name__ == "__main__":
    unittest.main()
