"""The writers, checked against the formats as the client's readers take them, decoded here independently."""
import struct
import unittest
import zlib

import numpy

from compiler.writers import amf3, atlas, imagec, jsonc, locale, manifest, versioning, videoc


def read_le_text(body: bytes, offset: int):
    (length,) = struct.unpack_from("<i", body, offset)
    return body[offset + 4 : offset + 4 + length].decode("utf-8"), offset + 4 + length


class ImageCTest(unittest.TestCase):
    def test_one_opaque_red_pixel_has_the_documented_body(self):
        rgba = numpy.array([[[255, 0, 0, 255]]], dtype=numpy.uint8)
        body = zlib.decompress(imagec.encode_rgba(rgba))
        self.assertEqual(body, bytes.fromhex("00000001 00000001 FFFF0000"))

    def test_rows_run_from_the_top_left_and_alpha_is_straight(self):
        rgba = numpy.zeros((2, 3, 4), dtype=numpy.uint8)
        rgba[0, 2] = (10, 20, 30, 40)  # top right, half transparent: colour stays as given
        rgba[1, 0] = (1, 2, 3, 255)
        body = zlib.decompress(imagec.encode_rgba(rgba))
        self.assertEqual(struct.unpack_from(">ii", body), (3, 2))
        pixels = numpy.frombuffer(body[8:], dtype=">u4").reshape(2, 3)
        self.assertEqual(pixels[0, 2], 0x280A141E)
        self.assertEqual(pixels[1, 0], 0xFF010203)

    def test_cairo_surfaces_are_unpremultiplied(self):
        import cairo

        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 2, 1)
        context = cairo.Context(surface)
        context.set_source_rgba(1.0, 0.0, 0.0, 0.5)
        context.rectangle(0, 0, 1, 1)
        context.fill()
        rgba = imagec.rgba_from_cairo(surface)
        self.assertEqual(tuple(rgba[0, 0]), (255, 0, 0, 128))
        self.assertEqual(tuple(rgba[0, 1]), (0, 0, 0, 0))


class Amf3Test(unittest.TestCase):
    def test_scalars(self):
        table = [
            (None, "01"), (False, "02"), (True, "03"), (0, "0400"), (127, "047f"), (128, "048100"),
            (16383, "04ff7f"), (16384, "04818000"), ((1 << 28) - 1, "04bfffffff"), (-1, "04ffffffff"),
            ((1 << 28), "05" + struct.pack(">d", 1 << 28).hex()), (0.5, "053fe0000000000000"),
            ("", "0601"), ("ab", "06056162"), (b"\x01", "0c0301"),
        ]
        for value, expected in table:
            with self.subTest(value=value):
                self.assertEqual(amf3.encode(value).hex(), expected)

    def test_repeated_strings_are_references_and_keys_share_the_table(self):
        encoded = amf3.encode({"a": "a", "b": ["a", ""]})
        # object, dynamic anonymous traits, key "a" inline, value "a" by reference 0, key "b" inline,
        # array of two: "a" by reference 0, "" inline, then the end of the dynamic members.
        self.assertEqual(encoded.hex(), "0a0b01" "0361" "0600" "0362" "090501" "0600" "0601" "01")

    def test_array_collection_is_externalizable_around_an_array(self):
        encoded = amf3.encode(amf3.ArrayCollection([1]))
        name = amf3.ARRAY_COLLECTION_CLASS.encode()
        self.assertEqual(encoded, b"\x0a\x07" + bytes([len(name) << 1 | 1]) + name + b"\x09\x03\x01\x04\x01")

    def test_values_without_a_form_are_refused(self):
        for value in ({1: "x"}, {"": 1}, object()):
            with self.subTest(value=value), self.assertRaises((TypeError, ValueError)):
                amf3.encode(value)

    def test_jsonc_is_zlib_over_one_object(self):
        document = {"name": "root", "children": [{"type": "image", "x": 4}]}
        self.assertEqual(zlib.decompress(jsonc.encode(document)), amf3.encode(document))
        with self.assertRaises(TypeError):
            jsonc.encode([document])


class LittleEndianTablesTest(unittest.TestCase):
    def test_locale_records_run_to_the_end_without_a_header(self):
        body = zlib.decompress(locale.encode({"KT_B": "zwei", "KT_A": "ä"}))
        key, offset = read_le_text(body, 0)
        text, offset = read_le_text(body, offset)
        self.assertEqual((key, text), ("KT_A", "ä"))
        key, offset = read_le_text(body, offset)
        text, offset = read_le_text(body, offset)
        self.assertEqual((key, text, offset), ("KT_B", "zwei", len(body)))

    def test_versioning_data_holds_host_count_and_entries(self):
        body = zlib.decompress(versioning.encode("http://h", [("b.x", "e2", 7), ("a.x", "e1", 300)]))
        host, offset = read_le_text(body, 0)
        (count,) = struct.unpack_from("<i", body, offset)
        offset += 4
        entries = []
        for _ in range(count):
            path, offset = read_le_text(body, offset)
            etag, offset = read_le_text(body, offset)
            (size,) = struct.unpack_from("<i", body, offset)
            offset += 4
            entries.append((path, etag, size))
        self.assertEqual((host, entries, offset), ("http://h", [("a.x", "e1", 300), ("b.x", "e2", 7)], len(body)))

    def test_etags_follow_the_content(self):
        self.assertEqual(versioning.etag_of(b"x"), versioning.etag_of(b"x"))
        self.assertNotEqual(versioning.etag_of(b"x"), versioning.etag_of(b"y"))


class ManifestPathsTest(unittest.TestCase):
    def test_manifest_entries_name_the_files_the_client_reads(self):
        table = [
            ("plovette-texture", "x/ui/y.png", ["x/ui/y_sd.imageC", "x/ui/y_hd.imageC"]),
            ("plovette-texture", "assets/textures/sky.jpg", ["assets/textures/sky.imageC"]),
            ("json", "a/ui/jsonsprite/p.json", ["a/ui/jsonspritec/p_sd.jsonC", "a/ui/jsonspritec/p_hd.jsonC"]),
            ("json", "a/data/p.json", ["a/data/p.json"]),
            ("korvane-mesh", "m/robot.zkm3", ["m/robot.3d"]),
            ("sound", "s/ui/click.mp3", ["s/ui/click.mp3"]),
        ]
        for resource_type, path, expected in table:
            with self.subTest(path=path):
                self.assertEqual(manifest.manifest_file_paths(resource_type, path), expected)

    def test_rules_rewrite_by_extension_and_suffix_any_ui_path(self):
        self.assertEqual(manifest.rule_file_path("assets/ui/icons/#/#.png", "_hd"), "assets/ui/icons/#/#_hd.imageC")
        self.assertEqual(manifest.rule_file_path("a/ui/jsonsprite/#.json", "_hd"), "a/ui/jsonspritec/#_hd.jsonC")
        self.assertEqual(manifest.rule_file_path("a/data/#.json", "_sd"), "a/data/#.jsonC")
        self.assertEqual(manifest.rule_file_paths("assets/ui/shop/#.png", ["coins"]),
                         ["assets/ui/shop/coins_sd.imageC", "assets/ui/shop/coins_hd.imageC"])

    def test_malformed_rules_and_entries_are_refused(self):
        for rule_id, path in (("a.#.b", "x/#.png"), ("a.b", "x.png"), ("a.#", "x/#/#.png")):
            with self.subTest(rule_id=rule_id), self.assertRaises(ValueError):
                manifest.rule(rule_id, path, "plovette-texture")
        with self.assertRaises(ValueError):
            manifest.entry("x", "x.png", "zip")

    def test_the_manifest_refuses_clashes_and_dangling_dependencies(self):
        collected = manifest.ResourceManifest()
        collected.add_entry(manifest.entry("font", "f.xml", "bitmap-font", dependencies=["font_xml"]))
        with self.assertRaises(ValueError):
            collected.add_entry(manifest.entry("font", "g.xml", "xml"))
        with self.assertRaises(ValueError):
            collected.check_dependencies()


class AtlasTest(unittest.TestCase):
    def test_regions_hold_their_pictures_and_trimmed_ones_keep_their_frame(self):
        first = numpy.zeros((10, 8, 4), dtype=numpy.uint8)
        first[2:5, 3:6] = (200, 100, 50, 255)
        second = numpy.full((4, 4, 4), 255, dtype=numpy.uint8)
        packed = atlas.pack({"first": first, "second": second})
        regions = {region.name: region for region in packed.regions}
        trimmed = regions["first"]
        self.assertEqual((trimmed.width, trimmed.height, trimmed.frame), (3, 3, (-3, -2, 8, 10)))
        self.assertIsNone(regions["second"].frame)
        for region, picture in ((trimmed, first[2:5, 3:6]), (regions["second"], second)):
            placed = packed.rgba[region.y : region.y + region.height, region.x : region.x + region.width]
            self.assertTrue(numpy.array_equal(placed, picture))
        xml = atlas.describe(packed, "atlas.png").decode()
        self.assertIn('name="first" x="%d" y="%d" width="3" height="3" frameX="-3" frameY="-2"' % (trimmed.x, trimmed.y),
                      xml)

    def test_many_pictures_never_overlap(self):
        generator = numpy.random.default_rng(7)
        pictures = {f"p{index}": numpy.full((int(h), int(w), 4), 255, dtype=numpy.uint8)
                    for index, (h, w) in enumerate(generator.integers(1, 60, size=(80, 2)))}
        packed = atlas.pack(pictures, trim_pictures=False, power_of_two=True)
        covered = numpy.zeros(packed.rgba.shape[:2], dtype=numpy.int32)
        for region in packed.regions:
            covered[region.y : region.y + region.height, region.x : region.x + region.width] += 1
        self.assertLessEqual(covered.max(), 1)
        self.assertEqual(covered.sum(), sum(p.shape[0] * p.shape[1] for p in pictures.values()))
        height, width = packed.rgba.shape[:2]
        self.assertEqual((height & (height - 1), width & (width - 1)), (0, 0))


if __name__ == "__main__":
    unittest.main()


class VideoCTest(unittest.TestCase):
    def frames(self, body: bytes, count: int):
        """(kind, pixels) of each frame after the 24-byte header, the deltas XORed back."""
        offset, picture, decoded = 24, None, []
        for _ in range(count):
            kind, length = struct.unpack_from(">Bi", body, offset)
            pixels = numpy.frombuffer(zlib.decompress(body[offset + 5 : offset + 5 + length]), dtype=numpy.uint8)
            picture = pixels if kind == videoc.KEY_FRAME else numpy.bitwise_xor(picture, pixels)
            decoded.append((kind, picture.tobytes()))
            offset += 5 + length
        self.assertEqual(offset, len(body))
        return decoded

    def test_the_header_and_a_delta_that_gives_the_frame_back(self):
        # A noisy picture compresses badly, so that the one changed pixel is cheaper as a delta.
        still = numpy.random.RandomState(7).randint(0, 256, (4, 8, 3)).astype(numpy.uint8)
        moved = still.copy()
        moved[1, 2] = (255, 128, 1)
        body = videoc.encode([still, moved, moved], 12)
        self.assertEqual(body[:4], b"VIDC")
        self.assertEqual(struct.unpack_from(">iiiii", body, 4), (1, 8, 4, 12, 3))
        decoded = self.frames(body, 3)
        self.assertEqual(decoded[0], (videoc.KEY_FRAME, still.tobytes()))
        self.assertEqual(decoded[1], (videoc.DELTA_FRAME, moved.tobytes()))
        self.assertEqual(decoded[2][1], moved.tobytes())

    def test_frames_of_another_size_or_rate_are_refused(self):
        frame = numpy.zeros((2, 2, 3), dtype=numpy.uint8)
        with self.assertRaises(ValueError):
            videoc.encode([frame, numpy.zeros((2, 3, 3), dtype=numpy.uint8)], 10)
        with self.assertRaises(ValueError):
            videoc.encode([frame], 61)
        with self.assertRaises(ValueError):
            videoc.encode([], 10)
