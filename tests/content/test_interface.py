"""The interface art and the layout builders: pictures that fit their grids at both resolutions, white art for
tinting, and builders that refuse raw text and keep text boxes as tall as their font."""
import json
import math
import pathlib
import re
import shutil
import struct
import tempfile
import unittest
import zlib

import numpy

from compiler import pipeline
from compiler.interface import builders, buttons, ninepatches, theme

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
CLIENT = pathlib.Path(__file__).resolve().parents[2] / "src/client"
# The pack as tools/compile-content left it, if it did.
COMPILED = pathlib.Path(__file__).resolve().parents[2] / "build/content"
CLIENT_GRIDS = CLIENT / "commonui/jsonsprite/plovette/Scale9Grids.cpp"


def read_imagec(path: pathlib.Path) -> numpy.ndarray:
    raw = zlib.decompress(path.read_bytes())
    width, height = struct.unpack(">ii", raw[:8])
    return numpy.frombuffer(raw[8:], dtype=numpy.uint8).reshape(height, width, 4)


class InterfaceArtTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="interface-test-")
        cls.out = pathlib.Path(cls.folder.name)
        # Built on from the compiled pack, stamps included, the build runs only the jobs whose inputs have changed
        # since, and ends where a clean one would: a clean build is minutes of a busy machine.
        if (COMPILED / pipeline.STAMP_FILE).is_file():
            shutil.copytree(COMPILED, cls.out, dirs_exist_ok=True)
        pipeline.run(CONTENT, cls.out)
        cls.manifest = {entry["Id"]: entry for entry in json.loads((cls.out / "manifest/resources.json").read_text())}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_grid_table_is_the_clients(self):
        # Each name with its grid as the client's table writes it, so that art and reader cannot drift apart.
        source = "".join(CLIENT_GRIDS.read_text().split())
        for names, (left, top, width, height) in ninepatches.GRIDS:
            with self.subTest(names=names[0]):
                group = "{{" + ",".join(f'"{name}"' for name in names) + f"}},{left},{top},{width},{height}}}"
                self.assertTrue(group in source, f"the client's table lacks {group}")
        self.assertEqual(sum(len(names) for names, _ in ninepatches.GRIDS), 150)

    def test_every_picture_fits_its_grid_at_both_resolutions(self):
        for name in ninepatches.picture_names() + buttons.layer_names():
            with self.subTest(name=name):
                entry = self.manifest[name]
                self.assertEqual(entry["Type"], "plovette-texture")
                stem = entry["Path"][: -len(".png")]
                standard = read_imagec(self.out / f"{stem}_sd.imageC")
                large = read_imagec(self.out / f"{stem}_hd.imageC")
                self.assertEqual((large.shape[0], large.shape[1]), (standard.shape[0] * 2, standard.shape[1] * 2))
                left, top, width, height = ninepatches.GRID_OF.get(name, ninepatches.FALLBACK_GRID)
                self.assertGreaterEqual(standard.shape[1], left + width)
                self.assertGreaterEqual(standard.shape[0], top + height)

    def test_tinted_art_is_white_and_only_the_empty_background_is_empty(self):
        for name in ninepatches.picture_names():
            with self.subTest(name=name):
                stem = self.manifest[name]["Path"][: -len(".png")]
                pixels = read_imagec(self.out / f"{stem}_sd.imageC")
                alpha = pixels[:, :, 0]
                if name == "empty_background":
                    self.assertEqual(int(alpha.max()), 0)
                    continue
                self.assertGreater(int(alpha.max()), 0)
                if ninepatches.named_colour(name) is None:
                    opaque = pixels[alpha > 200]
                    # Red, green and blue are equal: grey levels that a layout's tint colours.
                    self.assertTrue(numpy.all(opaque[:, 1] == opaque[:, 2]) and numpy.all(opaque[:, 2] == opaque[:, 3]))

    def test_the_standard_font_page_is_the_large_one_at_half_size(self):
        standard = read_imagec(self.out / "assets/ui/fonts/titan_bitmap_font_sd.imageC")
        large = read_imagec(self.out / "assets/ui/fonts/titan_bitmap_font_hd.imageC")
        self.assertEqual((large.shape[0], large.shape[1]), (standard.shape[0] * 2, standard.shape[1] * 2))

    def test_layouts_are_compiled_for_both_resolutions(self):
        layouts = [entry for entry in self.manifest.values() if "/jsonsprite/" in entry["Path"]]
        self.assertTrue(layouts)
        for entry in layouts:
            with self.subTest(layout=entry["Id"]):
                self.assertEqual(entry["Type"], "json")
                for suffix in ("_sd", "_hd"):
                    self.assertTrue((self.out / f"assets/ui/jsonspritec/{entry['Id']}{suffix}.jsonC").is_file())

    def test_the_pack_has_the_pictures_that_the_games_own_items_and_the_low_gravity_spot_name(self):
        """Items that no catalogue lists (a world's fog, water, floor and background) and the low-gravity spot's
        toast name their pictures in the game's code; a name the pack lacks shows an empty cell or toast."""
        sources = [CLIENT / "valueobjects/catalog/FakeCatalogItemValueObjects.h",
                   CLIENT / "game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"]
        named = set()
        for source in sources:
            named.update(re.findall(r'OnGetPreviewViewId\(\) override \{ return "([^"]+)"; \}', source.read_text()))
            named.update(re.findall(r'TOAST_ICON = "([^"]+)"', source.read_text()))
        self.assertGreaterEqual(len(named), 5)
        for name in sorted(named):
            with self.subTest(picture=name):
                self.assertTrue(name in self.manifest, f"the pack lacks {name}")

    # Larger texts are drawn in the face's native font, whose line the reader measures itself.
    NATIVE_FACE_ABOVE = 36

    def test_every_text_of_the_heading_face_holds_its_tallest_letters_at_its_own_size(self):
        """The reader shrinks a text until each glyph stays between its box's top and bottom, with the line centred
        as its bitmap font places it; a box of the heading face must hold the accented capitals and the descenders
        of every language of the pack at the size it asks for."""
        import xml.etree.ElementTree as ElementTree

        from compiler import interface
        description = ElementTree.parse(self.out / "assets/ui/fonts/titan_bitmap_font_hd.xml").getroot()
        face_size = float(description.find("info").get("size"))
        line_height = float(description.find("common").get("lineHeight"))
        glyphs = {int(char.get("id")): (float(char.get("yoffset")), float(char.get("height")))
                  for char in description.iter("char")}
        letters = {ord(letter) for letter in _pack_letters() if ord(letter) in glyphs and glyphs[ord(letter)][1] > 0}
        top = min(glyphs[code][0] for code in letters)
        bottom = max(glyphs[code][0] + glyphs[code][1] for code in letters)
        self.assertLess(top, 0, "the face's accents reach above its line")
        checked = 0
        for path in sorted((CONTENT / interface.LAYOUT_SOURCE_FOLDER).glob("*.py")):
            for resource_id, document in interface.load_layout_module(path).layouts().items():
                for node in _nodes(document):
                    if (node.get("type") != "textfield" or node.get("fontName") != theme.HEADING_FONT
                            or node["fontSize"] > self.NATIVE_FACE_ABOVE or node.get("vAlign") != "center"):
                        continue
                    checked += 1
                    box = node["height"] * face_size / node["fontSize"]
                    lines = max(1, round(node["height"] / (node["fontSize"] * builders.TEXT_LEADING)))
                    offset = math.trunc((box - lines * line_height) / 2)
                    with self.subTest(layout=resource_id, text=node["name"]):
                        self.assertGreaterEqual(offset + top, 0, "the capitals' accents stick out at the top")
                        self.assertLessEqual(offset + (lines - 1) * line_height + bottom, box)
        self.assertGreater(checked, 50)

    def test_the_simple_robot_editors_colours_buttons_say_their_word_at_the_size_of_the_panels_labels(self):
        """A text shrinks to fit its box: a word wider than its button's text box comes out smaller than the part's
        name above the button."""
        import xml.etree.ElementTree as ElementTree

        from layouts import login_hud, play_huds
        description = ElementTree.parse(self.out / "assets/ui/fonts/titan_bitmap_font_hd.xml").getroot()
        face_size = float(description.find("info").get("size"))
        advances = {chr(int(char.get("id"))): float(char.get("xadvance")) for char in description.iter("char")}
        kernings = {(chr(int(pair.get("first"))), chr(int(pair.get("second")))): float(pair.get("amount"))
                    for pair in description.iter("kerning")}
        texts = json.loads((CONTENT / "texts/login_scene.json").read_text())
        panels = {"login": login_hud.layouts(), "robot editor": play_huds.layouts()}
        checked = 0
        for screen, documents in panels.items():
            for resource_id, document in documents.items():
                nodes = {node["name"]: node for node in _nodes(document)}
                for name, button in nodes.items():
                    part = re.fullmatch(r"editor_action_(\w+)_button", name)
                    if not part or f"editor_action_{part[1]}_label" not in nodes:
                        continue
                    checked += 1
                    label = nodes[f"editor_action_{part[1]}_label"]
                    self.assertGreaterEqual(button["fontSize"], label["fontSize"], f"{resource_id}: {name}")
                    for locale, table in texts.items():
                        word = table.get(button["text"], texts["en_US"][button["text"]])
                        width = sum(advances[letter] + kernings.get((before, letter), 0)
                                    for before, letter in zip(" " + word, word)) * button["fontSize"] / face_size
                        with self.subTest(layout=resource_id, button=name, locale=locale):
                            self.assertLessEqual(width, button["textBounds"]["w"])
        self.assertGreaterEqual(checked, 5, "two parts at the login and three in the robot editor")

    # How far, in layout units, the middle of a level's digits may lie from the middle of the star around them.
    STAR_MIDDLE_TOLERANCE = 1

    def test_the_profiles_level_stands_in_the_middle_of_its_star(self):
        """A star's middle lies below the middle of its box, and a line's digits above the middle of the line, which
        keeps room for descenders below them: a number centred in the star's box would stand high in the star."""
        import xml.etree.ElementTree as ElementTree

        from layouts import profile
        nodes = {node["name"]: node for node in _nodes(profile.user_profile_popup())}
        star, level = nodes["xp_star_icon"], nodes["xp_star_text"]
        self.assertEqual((level["fontName"], level["vAlign"]), (theme.HEADING_FONT, "center"))
        # A five-pointed star turns into itself about its middle, which is therefore the middle of its coverage.
        coverage = read_imagec(self.out / "assets/ui/textures/xp_icon_hd.imageC")[:, :, 3].astype(numpy.float64)
        rows = numpy.arange(coverage.shape[0])
        star_middle = star["y"] + (coverage.sum(axis=1) @ rows / coverage.sum() + 0.5) / coverage.shape[0] \
            * star["forceHeight"]

        description = ElementTree.parse(self.out / "assets/ui/fonts/titan_bitmap_font_hd.xml").getroot()
        face_size = float(description.find("info").get("size"))
        line_height = float(description.find("common").get("lineHeight"))
        digits = [(float(char.get("yoffset")), float(char.get("height"))) for char in description.iter("char")
                  if chr(int(char.get("id"))).isdigit()]
        self.assertEqual(len(digits), 10)
        scale = level["fontSize"] / face_size
        offset = math.trunc((level["height"] / scale - line_height) / 2)
        ink_middle = (min(top for top, _ in digits) + max(top + height for top, height in digits)) / 2
        digits_middle = level["y"] + (offset + ink_middle) * scale
        self.assertAlmostEqual(digits_middle, star_middle, delta=self.STAR_MIDDLE_TOLERANCE)


class LayoutBuildersTest(unittest.TestCase):
    def test_every_rectangle_of_a_layout_is_given_by_its_corner_width_and_height(self):
        # The reader takes a rectangle's "x", "y", "w" and "h" alone: a "width" key makes it empty, and a VIP badge
        # fitted on such a rectangle never shows.
        from compiler import interface
        checked = 0
        for path in sorted((CONTENT / interface.LAYOUT_SOURCE_FOLDER).glob("*.py")):
            for resource_id, document in interface.load_layout_module(path).layouts().items():
                for node in _nodes(document):
                    for key in RECTANGLE_KEYS:
                        if not isinstance(node.get(key), dict):
                            continue
                        checked += 1
                        with self.subTest(layout=resource_id, node=node.get("name"), key=key):
                            self.assertLessEqual(set(node[key]), {"x", "y", "w", "h"})
                            self.assertGreater(node[key].get("w", 0), 0)
                            self.assertGreater(node[key].get("h", 0), 0)
        self.assertGreater(checked, 10)

    def test_every_row_of_confirmation_cells_is_as_tall_as_its_cells_below_its_padding(self):
        # A row starts its cells below its top padding and cuts what runs past its height: a bundle's row as tall as
        # its cells alone cut the names under the entries' pictures in half.
        from compiler import interface
        from layouts import browser_confirmations
        cells = {"BrowserBundleItemRenderer": browser_confirmations.bundle_cell(),
                 "BrowserSkinItemRenderer": browser_confirmations.skin_cell()}
        checked = 0
        for path in sorted((CONTENT / interface.LAYOUT_SOURCE_FOLDER).glob("*.py")):
            for resource_id, document in interface.load_layout_module(path).layouts().items():
                for node in _nodes(document):
                    cell = cells.get(node.get("itemRenderer"))
                    if node.get("type") != "item-list" or not node.get("horizontal") or cell is None:
                        continue
                    checked += 1
                    with self.subTest(layout=resource_id, node=node["name"]):
                        top = node.get("topPadding", node.get("padding", 0))
                        self.assertGreaterEqual(node["height"], top + cell["forceHeight"])
        self.assertGreaterEqual(checked, 3)

    def test_texts_are_keys(self):
        with self.assertRaises(ValueError):
            builders.text("label", "Hello", 0, 0, 100)
        self.assertEqual(builders.text("label", "KT_OKAY", 0, 0, 100)["text"], "KT_OKAY")

    def test_a_text_box_is_at_least_as_tall_as_its_font(self):
        for size in (theme.SMALL_SIZE, theme.BODY_SIZE, theme.TITLE_SIZE):
            self.assertGreaterEqual(builders.text("label", "KT_OKAY", 0, 0, 100, size)["height"], size)

    def test_the_heading_face_gets_its_room_around_the_box_of_its_size(self):
        """The room that the heading face's accents take grows its box evenly, so that the text stays where a box
        of its size alone would put it."""
        cases = ((theme.SMALL_SIZE, 1), (theme.HEADING_SIZE, 1), (theme.TITLE_SIZE, 1), (theme.BODY_SIZE, 2))
        for size, lines in cases:
            with self.subTest(size=size, lines=lines):
                plain = builders.text("label", "KT_OKAY", 0, 100, 300, size, lines=lines)
                heading = builders.text("label", "KT_OKAY", 0, 100, 300, size, font=theme.HEADING_FONT, lines=lines)
                self.assertEqual(plain["y"], 100)
                self.assertGreater(heading["height"], plain["height"])
                self.assertEqual(heading["y"] + heading["height"] / 2, plain["y"] + plain["height"] / 2)

    def test_a_button_row_is_centred_and_evenly_spaced(self):
        row = builders.button_row([("a", "KT_OK", "confirm"), ("b", "KT_CANCEL", "cancel")], 10, 600, 200, 20)
        self.assertEqual([node["x"] for node in row], [90, 310])
        self.assertEqual(row[0]["composedColor"], "btn_green")
        self.assertEqual(row[1]["composedColor"], "btn_red")

    def test_an_upright_list_keeps_the_cell_it_is_given_within_its_width(self):
        """The reader starts a list's cells after its padding: a cell as wide as its list would lose its right edge,
        so it starts at the left edge; a narrower one keeps the padding it has room for."""
        cases = ((300, 0), (296, 4), (200, theme.SPACE_S))
        for cell_width, left in cases:
            with self.subTest(cell=cell_width):
                node = builders.item_list("rows", 0, 0, 300, 200, "Row", cell={"forceWidth": cell_width})
                self.assertEqual(node["leftPadding"], left)
                self.assertLessEqual(node["leftPadding"] + cell_width, node["width"])
        self.assertNotIn("leftPadding", builders.item_list("row", 0, 0, 300, 200, "Row", horizontal=True,
                                                           cell={"forceWidth": 300}))
        with self.assertRaises(ValueError):
            builders.item_list("rows", 0, 0, 300, 200, "Row", cell={"forceWidth": 301})

    def test_a_popup_frame_forces_its_size_and_holds_its_content_below_the_title(self):
        frame = builders.popup_frame("message", 500, 320, "KT_OKAY", [builders.text("t", "KT_OKAY", 0, 0, 400)])
        self.assertEqual((frame["forceWidth"], frame["forceHeight"]), (500, 320))
        content = next(node for node in frame["children"] if node["name"] == "message_content")
        self.assertEqual(content["y"], theme.POPUP_TITLE_HEIGHT)
        close = next(node for node in frame["children"] if node["name"] == "close_button")
        self.assertLessEqual(close["x"] + close["width"], 500)

    def test_a_viewfinders_corners_are_brackets_that_meet_at_the_frames_corners(self):
        length, thickness = 48, 8
        bars = builders.viewfinder_corners("corner", 420, 300, length, thickness)
        self.assertEqual(len(bars), 8)
        for across, down in zip(bars[0::2], bars[1::2]):
            with self.subTest(corner=across["name"]):
                self.assertEqual((across["width"], across["height"]), (length, thickness))
                self.assertEqual((down["width"], down["height"]), (thickness, length))
                # The two bars share the square of the frame's corner, inside the frame.
                self.assertIn(across["x"], (down["x"], down["x"] + thickness - length))
                self.assertIn(down["y"], (across["y"], across["y"] + thickness - length))
                for bar in (across, down):
                    self.assertTrue(0 <= bar["x"] and bar["x"] + bar["width"] <= 420, bar)
                    self.assertTrue(0 <= bar["y"] and bar["y"] + bar["height"] <= 300, bar)
        corners = {(bar["x"] + (bar["width"] if bar["x"] else 0), bar["y"] + (bar["height"] if bar["y"] else 0))
                   for bar in bars}
        self.assertEqual(corners, {(0, 0), (420, 0), (0, 300), (420, 300)})


# The layout keys whose value the reader takes as a rectangle scaled with the screen.
RECTANGLE_KEYS = ("textBounds", "fitOn", "grid", "clipRect", "hitArea")


def _nodes(node: dict) -> list:
    """A layout node and every node below it."""
    found = [node]
    for child in node.get("children", []):
        found.extend(_nodes(child))
    return found


def _contrast(first: int, second: int) -> float:
    """The contrast ratio of two colours, from 1 (the same) to 21 (black on white)."""
    def luminance(colour: int) -> float:
        channels = [((colour >> shift) & 0xFF) / 255 for shift in (16, 8, 0)]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def _pack_letters() -> set:
    """Every character that the pack's texts use, in every language."""
    letters = set()
    for path in (CONTENT / "texts").glob("*.json"):
        for table in json.loads(path.read_text()).values():
            for text in table.values():
                letters.update(text if isinstance(text, str) else "")
    return letters


def _popup_texts(popup: dict) -> list:
    """The text fields of a popup's body, as boxes in the popup's coordinates: (name, x, y, width, height)."""
    boxes = []

    def walk(node: dict, x: float, y: float):
        x, y = x + node.get("x", 0), y + node.get("y", 0)
        if node.get("type") == "textfield":
            boxes.append((node["name"], x, y, node["width"], node["height"]))
        for child in node.get("children", []):
            walk(child, x, y)

    body = next(node for node in popup["children"] if node["name"] == popup["name"] + "_content")
    walk(body, 0, 0)
    return boxes


class PopupLayoutsTest(unittest.TestCase):
    def test_no_text_of_a_popups_body_runs_under_its_buttons(self):
        from layouts import lobby_hud, social_items
        for popup in (lobby_hud.collects_popup(), social_items.clearing_popup()):
            buttons_below = [node for node in popup["children"] if node.get("type") == "composed-9-slice-button"
                             and node["name"] != "close_button"]
            for name, x, y, width, height in _popup_texts(popup):
                self.assertLessEqual(y + height, popup["forceHeight"], f"{popup['name']}: {name} leaves the popup")
                for button in buttons_below:
                    beside = x + width <= button["x"] or button["x"] + button["width"] <= x
                    self.assertTrue(beside or y + height <= button["y"] or button["y"] + button["height"] <= y,
                                    f"{popup['name']}: {button['name']} covers {name}")


class ScreenLayoutsTest(unittest.TestCase):
    # The login HUD slides the cross-login message away to one message height and this many units below its rest.
    LOGIN_MESSAGE_HIDDEN_GAP = 50
    SMALLEST_STAGE_WIDTH = 1024

    def test_the_cross_login_message_waits_below_the_stage_and_rests_clear_of_the_privacy_button_and_the_form(self):
        from layouts import login_forms, login_hud
        message = login_hud._cross_login_message()
        self.assertLess(-message["bottomDock"], self.LOGIN_MESSAGE_HIDDEN_GAP, "it would peek over the lower edge")
        left = message["leftDock"]
        self.assertGreaterEqual(left, login_hud.EDGE + login_hud.PRIVACY_WIDTH)
        form_left = self.SMALLEST_STAGE_WIDTH - login_forms.FORM_EDGE - login_forms.FORM_WIDTH - builders.SHADOW_SPREAD
        self.assertLessEqual(left + login_hud.MESSAGE_WIDTH, form_left)

    # The sign-up's robot, seen through the new account's camera on the smallest stage, reaches this far left (as its
    # picture shows it), between the editor on the left and the form on the right.
    SIGN_UP_ROBOT_LEFT = 415

    def test_the_sign_ups_colour_strip_stands_between_the_editor_and_the_robot(self):
        from compiler.interface import robot_panel
        from layouts import login_hud
        strip = next(node for node in login_hud.login_hud()["children"] if node["name"] == "small_picker")
        backing = next(node for node in strip["children"] if node["name"] == "small_picker_background")
        left = strip["x"] + backing["x"]
        self.assertGreater(left, login_hud.EDGE + robot_panel.EDITOR_WIDTH, "the strip stands on the editor")
        self.assertLess(left + backing["width"], self.SIGN_UP_ROBOT_LEFT, "the strip stands on the robot's side")

    def test_the_creation_popups_panel_under_the_preview_is_the_previews_width_and_holds_its_parts_inside(self):
        from layouts import browser_details
        nodes = {node["name"]: node for node in _nodes(browser_details.detail_popup())}
        preview = nodes["content_background"]
        panel = nodes["ugc_background"]
        self.assertEqual((panel["x"], panel["width"]), (preview["x"], preview["width"]))
        right = panel["x"] + panel["width"]
        for name in ("content_name", "owner_avatar_container", "creation_days_text", "stat_01_background",
                     "comments_icon", "like_button"):
            with self.subTest(name=name):
                node = nodes[name]
                self.assertGreaterEqual(node["x"], panel["x"] + theme.SPACE_XS, "it touches the panel's left edge")
                self.assertLessEqual(node["x"] + node.get("width", 0), right - theme.SPACE_XS)
        self.assertGreaterEqual(nodes["content_name"]["x"], panel["x"] + theme.SPACE_S)
        comments_end = nodes["comments_button_text"]["x"] + nodes["comments_button_text"]["width"]
        self.assertLessEqual(nodes["stat_01_background"]["x"] + nodes["stat_01_background"]["width"],
                             nodes["comments_icon"]["x"])
        self.assertLessEqual(comments_end, nodes["like_button"]["x"], "the comments' count runs under the like button")

    # The longest rows of actions that the popup packs: an own public robot's and an own pet's.
    LONGEST_ACTION_ROWS = (
        ("select_button", "edit_button", "clone_button", "comments_button", "share_button"),
        ("edit_button", "share_button", "fetch_pet_button", "pet_shop_button"),
    )

    def test_the_creation_popups_longest_rows_of_actions_fit_its_panel(self):
        from layouts import browser_details
        nodes = {node["name"]: node for node in _nodes(browser_details.detail_popup())}
        panel = nodes["ugc_background"]
        actions = nodes["actions_buttons_list"]
        self.assertGreaterEqual(actions["x"], panel["x"] + theme.SPACE_XS, "the row touches the panel's left edge")
        for row in self.LONGEST_ACTION_ROWS:
            with self.subTest(row=row):
                length = sum(nodes[name]["width"] for name in row) + (len(row) - 1) * actions["padding"]
                self.assertLessEqual(actions["x"] + length, panel["x"] + panel["width"] - theme.SPACE_XS)

    def test_the_profiles_social_actions_that_a_player_sees_fit_the_information_column(self):
        """The popup shows the actions that apply and packs them; all but the moderators' may show at once."""
        from layouts import profile
        actions = profile._actions()
        shown = [node for node in actions["children"] if node["name"] != "moderator_actions_button"]
        length = sum(node["width"] for node in shown) + (len(shown) - 1) * actions["padding"]
        self.assertEqual(actions["x"], profile.INFO_X)
        self.assertLessEqual(length, profile.INFO_WIDTH)

    def test_the_profiles_stepping_buttons_stand_inside_the_popup_drawn_up_and_above_where_the_person_plays(self):
        """Without the section of where the person plays, the code draws the popup up to the preview's margin below
        the preview too."""
        from layouts import profile
        popup = profile.user_profile_popup()
        nodes = {node["name"]: node for node in _nodes(popup)}
        preview = nodes["preview_background"]
        drawn_up = 2 * preview["y"] + preview["height"]
        playing_top = nodes["currently_playing_container"]["y"]
        for name in ("prev_robot_button", "next_robot_button", "edit_robot_button"):
            with self.subTest(button=name):
                bottom = nodes[name]["y"] + nodes[name]["height"]
                self.assertLessEqual(bottom, drawn_up - theme.SPACE_S, "it hangs over the popup's lower edge")
                self.assertLessEqual(bottom, playing_top, "it stands on where the person plays")

    # Below this contrast with the paper it stands on, a text reads only with an outline.
    LEAST_CONTRAST = 3

    def test_the_mail_popups_current_address_reads_on_its_paper(self):
        """The game writes the player's current address in a colour of its own, over the layout's paper."""
        from layouts import mailvalidation
        source = (CLIENT / "commonui/popups/EnterMailPopup.h").read_text()
        written = int(re.search(r'CURRENT_ADDRESS_COLOUR = "#([0-9a-fA-F]{6})"', source).group(1), 16)
        nodes = {node["name"]: node for node in _nodes(mailvalidation.enter_mail_popup())}
        paper = int(nodes["body_paper"]["color"], 16)
        address = nodes["personal_email_text"]
        if _contrast(written, paper) < self.LEAST_CONTRAST:
            self.assertTrue(address.get("nativeOutline"), "the address is too pale for the paper without an outline")

    def test_a_create_and_rate_kinds_lock_stands_clear_of_its_name(self):
        from layouts import create_rate
        for name, picture, label, lockable in create_rate.KINDS:
            if not lockable:
                continue
            with self.subTest(kind=name):
                nodes = {node["name"]: node for node in create_rate._kind(name, picture, label, lockable, 0, 0)}
                tile = nodes[f"{name}_button"]
                heading = next(node for node in tile["children"] if node["name"] == f"{name}_label")
                lock = nodes[f"{name}_locked_container"]
                lock_bottom = lock["y"] + lock["children"][0]["forceHeight"]
                self.assertLessEqual(lock_bottom, tile["y"] + heading["y"], "the lock stands on the kind's name")

    # What the login forms' one-line bubbles under their fields say.
    FORM_REFUSALS = ("QT_ACCOUNT_NOUSERNAME", "KT_ENTER_PASSWORD", "KT_NEW_ACCOUNT_PASSWORD_RULE",
                     "KT_NEW_ACCOUNT_ROBOT_NOT_SAVED", "QT_ACCOUNT_USERNAMETAKEN", "NAME_NOT_ALLOWED",
                     "QT_WRONGUSERNAMEORPASSWORD")

    def test_every_refusal_of_the_login_forms_fits_its_bubble_at_full_size(self):
        """A longer text would be shrunk to fit its one line, below what reads well."""
        from PIL import ImageFont

        from compiler import fonts
        from layouts import login_forms
        bubble = login_forms._bubble("form", 0, 0, login_forms.FORM_WIDTH - 2 * theme.SPACE_XL)
        message = next(node for node in bubble["children"] if node["type"] == "textfield")
        font_file = next(entry[2] for entry in fonts.FONTS if entry[0] == message["fontName"])
        face = ImageFont.truetype(font_file, message["fontSize"])
        texts = json.loads((CONTENT / "texts/login_forms.json").read_text())
        for locale, table in texts.items():
            for key in self.FORM_REFUSALS:
                text = table.get(key, texts["en_US"][key])
                self.assertLessEqual(face.getlength(text), message["width"], f"{locale} {key}: {text!r}")

    def test_every_action_of_a_promotion_fits_its_button_on_one_line(self):
        """The carousel's button says a promotion's own action or, for an item's page, where to find more of its
        kind; a second line would stand on the button's edges."""
        from PIL import ImageFont

        from compiler import fonts
        from layouts import live_notices
        button = next(node for node in live_notices.content_promotion_popup()["children"]
                      if node["name"] == "action_button")
        font_file = next(entry[2] for entry in fonts.FONTS if entry[0] == button["fontName"])
        face = ImageFont.truetype(font_file, button["fontSize"])
        labels = 0
        for path in (CONTENT / "texts").glob("*.json"):
            for locale, table in json.loads(path.read_text()).items():
                for key, text in table.items():
                    if key.startswith("KT_GO_TO_SHOP_") or (key.startswith("KT_PROMO_") and key.endswith("_BUTTON")):
                        labels += 1
                        self.assertLessEqual(face.getlength(text), button["textBounds"]["w"], f"{locale} {key}")
        self.assertGreater(labels, 0)

    def test_every_weapon_tiles_name_and_word_stand_clear_of_its_edges_in_every_language(self):
        """A text shrinks to fit its box: one as wide as the tile would run its longest name onto the tile's edges."""
        from PIL import ImageFont

        from compiler import fonts
        from layouts import offline_battles
        texts = json.loads((CONTENT / "texts/offline_battles.json").read_text())
        for index, (name, _, _) in enumerate(offline_battles.TRAINING_WEAPONS):
            tile = offline_battles._weapon_tile(index + 1, name, "", 0, 0, 0)
            for node in (node for node in tile["children"] if node["type"] == "textfield"):
                font_file = next(entry[2] for entry in fonts.FONTS if entry[0] == node["fontName"])
                face = ImageFont.truetype(font_file, node["fontSize"])
                for locale, table in texts.items():
                    with self.subTest(text=node["text"], locale=locale):
                        drawn = min(face.getlength(table[node["text"]]), node["width"])
                        left = node["x"] + (node["width"] - drawn) / 2
                        self.assertGreaterEqual(left, theme.SPACE_S)
                        self.assertLessEqual(left + drawn, offline_battles.TILE_WIDTH - theme.SPACE_S)

    def test_a_bundles_entry_names_read_at_the_shops_item_names_size_within_their_cell(self):
        """The bundle's popup and its celebration list the same cells: their names stand beside the shop's."""
        from layouts import browser, browser_confirmations
        shop_name = next(node for node in _nodes(browser.game_content_cell()) if node["name"] == "item_name")
        cell = browser_confirmations.bundle_cell()
        name = next(node for node in _nodes(cell) if node["name"] == "bundle_entry_name")
        self.assertGreaterEqual(name["fontSize"], shop_name["fontSize"])
        self.assertTrue(name["autoScale"])
        self.assertGreaterEqual(name["y"], cell["forceWidth"])
        self.assertLessEqual(name["y"] + name["height"], cell["forceHeight"])

    def test_a_catalogue_cards_owned_mark_stands_on_the_line_of_the_prices_beside_it(self):
        """Cards stand side by side in a row: a smaller mark in a lower box would sit higher on its button than the
        price on the next card's."""
        from layouts import browser
        nodes = {node["name"]: node for node in _nodes(browser.game_content_cell())}
        price, owned = nodes["item_currency_text"], nodes["owned_button"]
        self.assertEqual(nodes["item_currency_container"]["y"], nodes["item_owned_container"]["y"])
        self.assertEqual(owned["fontSize"], price["fontSize"])
        self.assertEqual((owned["textBounds"]["y"], owned["textBounds"]["h"]), (price["y"], price["height"]))

    def test_the_editors_change_row_lies_over_every_button_of_their_hud(self):
        """The row follows the selection to any place on the stage, over the mode buttons at the right too; under
        them, its last buttons could be neither seen nor tapped. Only the item bar's strip of swatches, which opens
        over the entry that it belongs to while the player picks a colour, lies over the row."""
        from compiler.interface import robot_panel
        from layouts import play_huds
        children = play_huds.editor_hud("editor_hud", try_out=True)["children"]
        row = next(index for index, node in enumerate(children) if node["name"] == "change_voxel_ui")
        picker = robot_panel.item_bar_picker()["name"]
        for index, node in enumerate(children):
            if index != row and node["name"] != picker and any(
                    child.get("type") == "composed-9-slice-button" for child in _nodes(node)):
                with self.subTest(node=node["name"]):
                    self.assertLess(index, row)

    # Large text, as the run's time is, reads from this contrast on.
    LARGE_TEXT_CONTRAST = 3

    def test_a_parkour_runs_time_reads_on_its_panel_in_the_colour_of_every_record_it_may_set(self):
        from layouts import battle_screens
        from test_catalogues import _contrast
        source = (CLIENT / "game/scenes/parkour/popups/ParkourPostRoundPopup.h").read_text()
        colours = {name: int(value, 16) for name, value in re.findall(r"(\w+_COLOR) = 0x([0-9A-F]{6})", source)}
        self.assertEqual(len(colours), 4, "the record colours and the plain one")
        for resource_id in ("parkour_post_round_json_sprite", "parkour_training_post_round_json_sprite"):
            nodes = {node["name"]: node for node in _nodes(battle_screens.layouts()[resource_id])}
            panel = int(nodes["game_information_background"]["color"], 16)
            for name, colour in colours.items():
                with self.subTest(layout=resource_id, colour=name):
                    self.assertGreaterEqual(_contrast(colour, panel), self.LARGE_TEXT_CONTRAST)

    def test_what_an_advert_pays_reads_on_the_plate_it_stands_on(self):
        from layouts import video_rewards
        from test_catalogues import _contrast
        popups = {
            "jsonsprite.videorewards.game_video_rewards_base_popup_json_sprite":
                ("content_background", video_rewards.REWARDS),
            "jsonsprite.videorewards.game_video_rewards_fallback_popup_json_sprite":
                ("content_background", video_rewards.REWARDS),
            "jsonsprite.videorewards.game_video_ads_confirmation_popup_json_sprite":
                ("body_paper", video_rewards.OFFERED),
        }
        for resource_id, (plate, rewards) in popups.items():
            nodes = {node["name"]: node for node in _nodes(video_rewards.layouts()[resource_id])}
            ground = int(nodes[plate]["color"], 16)
            for stem, _ in rewards:
                with self.subTest(layout=resource_id, reward=stem):
                    colour = int(nodes[f"{stem}_text"]["color"], 16)
                    self.assertGreaterEqual(_contrast(colour, ground), self.LARGE_TEXT_CONTRAST)

    def test_the_mines_lava_warning_and_clock_stand_clear_of_the_chat_logs_panel(self):
        """The chat log's panel takes the stage's left strip from its top: on the 1024-wide stage a warning centred
        on the stage would lie over the panel's right part, and the lines in it. The warning hangs under the clock,
        their left edges in line."""
        from layouts import lobby_hud, play_huds
        from compiler.interface import play_hud as hud
        panel_bottom = hud.CHAT_Y + 52 + lobby_hud.CHAT_LIST_HEIGHT + theme.SPACE_S + lobby_hud.CHAT_ROW_HEIGHT
        for document in (play_huds.mining_hud(), play_huds.mining_tutorial_hud()):
            nodes = {node["name"]: node for node in _nodes(document)}
            for name in ("surge_container", "remain_time_text_pill"):
                if name not in nodes:
                    continue
                node = nodes[name]
                left = self.SMALLEST_STAGE_WIDTH / 2 - node["forceWidth"] / 2 + node["horizontalCenterDock"]
                with self.subTest(layout=document["name"], node=name):
                    self.assertLess(node["y"], panel_bottom, "the panel's side is the one to keep clear of")
                    self.assertGreaterEqual(left, hud.CHAT_RIGHT)
            if "remain_time_text_pill" in nodes:
                clock, warning = nodes["remain_time_text_pill"], nodes["surge_container"]
                for width in (self.SMALLEST_STAGE_WIDTH, 1920 * hud.STAGE_HEIGHT / 1080):
                    lefts = [width / 2 - node["forceWidth"] / 2 + node.get("horizontalCenterDock", 0)
                             for node in (clock, warning)]
                    self.assertAlmostEqual(lefts[0], lefts[1], delta=theme.SPACE_XS)

    def test_the_mining_bots_help_card_and_its_button_stand_above_the_bottom_toasts(self):
        """The tokens that the card speaks of come with a bottom toast, which is drawn over the HUD: a card reaching
        down into the toasts' area has its button covered while the toast shows."""
        from layouts import mining_help
        from compiler.interface import play_hud as hud
        card = next(node for node in _nodes(mining_help.bit_help()) if node["name"] == "mining_bit_help_container")
        button = next(node for node in _nodes(card) if node["name"] == "mining_bit_help_button")
        card_top = hud.STAGE_HEIGHT + card["bottomDock"] - card["forceHeight"]
        toasts_top = hud.STAGE_HEIGHT - hud.BOTTOM_TOASTS_RISE
        self.assertLessEqual(card_top + card["forceHeight"] + builders.SHADOW_SPREAD, toasts_top)
        self.assertLessEqual(card_top + button["y"] + button["height"], toasts_top)

    def test_the_lobby_hud_loads_every_icon_it_shows_with_its_layouts(self):
        from layouts import lobby_hud
        for resource_id, document in lobby_hud.layouts().items():
            if resource_id not in ("lobby_hud_json_sprite", "lobby_currency_hud_json_sprite",
                                   "jsonsprite.chatlog.chat_log_json_sprite", "chat_room_npc_username_json_sprite"):
                continue
            textures = builders.textures_of(document)
            self.assertTrue(textures, resource_id)
            self.assertLessEqual(set(textures), set(lobby_hud.DEPENDENCIES[resource_id]), resource_id)

    def test_every_play_hud_loads_every_icon_it_shows_with_its_layout(self):
        """A scene preloads its HUD's layout and opens with it: a picture that the layout does not list loads only
        when the HUD is made, and its button shows bare meanwhile (the parkour's countdown starts at once)."""
        from layouts import play_huds
        for resource_id, document in play_huds.layouts().items():
            with self.subTest(layout=resource_id):
                textures = builders.textures_of(document)
                self.assertIn("options_icon", textures)
                self.assertLessEqual(set(textures), set(play_huds.DEPENDENCIES[resource_id]))

    def test_a_browser_rows_cells_and_their_chosen_frame_fit_its_list_above_its_scroll_bar(self):
        """The list clips its cells: a chosen cell's gold frame reaches past the cell's edges and must stay inside
        the list, whose rows start after its padding; the row's bar under the list must not cover them."""
        from layouts import browser
        cell = browser.game_content_cell()
        frame = next(node for node in cell["children"] if node["name"] == "item_border")
        for row in browser.rows_view()["children"][1]["children"][0]["children"]:
            key = row["name"].removeprefix("category_container_")
            with self.subTest(row=key):
                nodes = {node["name"]: node for node in _nodes(row)}
                cells = nodes[f"category_list_{key}"]
                bar = nodes[f"scroll_bar_list_{key}"]
                rows_of_cells = 2 if cells.get("extra_data", {}).get("double_height") else 1
                list_height = rows_of_cells * browser.LIST_HEIGHT
                last_top = cells["padding"] + (rows_of_cells - 1) * (cell["forceHeight"] + cells["padding"])
                self.assertGreaterEqual(cells["padding"] + frame["y"], 0)
                self.assertLessEqual(last_top + frame["y"] + frame["height"], list_height)
                self.assertGreaterEqual(bar["y"], cells["y"] + list_height)
                self.assertLessEqual(bar["y"] + bar["scrollBarBackground"]["height"],
                                     nodes[f"category_background_{key}"]["height"])


if __name__ == "__main__":
    unittest.main()
