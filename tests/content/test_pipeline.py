"""The build as a whole: deterministic, incremental, and ending where a clean build would."""
import json
import pathlib
import shutil
import struct
import tempfile
import time
import unittest
import zlib

from compiler import pipeline

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
# An unchanged build must stay well inside this (measured: a few hundredths of a second).
UNCHANGED_BUILD_SECONDS = 2.0


def tree_bytes(folder: pathlib.Path) -> dict:
    return {str(path.relative_to(folder)): path.read_bytes() for path in sorted(folder.rglob("*")) if path.is_file()}


def copy_source(folder: pathlib.Path):
    shutil.copytree(CONTENT, folder, ignore=shutil.ignore_patterns("compiler", "__pycache__"))


def versioning_entries(out: pathlib.Path) -> dict:
    body = zlib.decompress((out / "versioning.bin").read_bytes())
    offset = 4 + struct.unpack_from("<i", body, 0)[0]
    (count,) = struct.unpack_from("<i", body, offset)
    offset += 4
    entries = {}
    for _ in range(count):
        fields = []
        for _ in range(2):
            (length,) = struct.unpack_from("<i", body, offset)
            fields.append(body[offset + 4 : offset + 4 + length].decode())
            offset += 4 + length
        entries[fields[0]] = (fields[1], struct.unpack_from("<i", body, offset)[0])
        offset += 4
    return entries


class PipelineTest(unittest.TestCase):
    """One clean build of the pack is made for the whole class, as `reference`: a clean build is minutes of a busy
    machine. A test that builds on from a finished build starts from a copy of it, stamps included."""

    @classmethod
    def setUpClass(cls):
        cls.shared = pathlib.Path(tempfile.mkdtemp(prefix="content-test-"))
        cls.reference = cls.shared / "reference"
        copy_source(cls.shared / "source")
        pipeline.run(cls.shared / "source", cls.reference)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shared)

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="content-test-"))
        self.source = self.folder / "source"
        copy_source(self.source)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def build(self, name="out", jobs=None):
        return pipeline.run(self.source, self.folder / name, jobs)

    def start_from_the_reference(self, name="out"):
        """The build's folder as a clean build of the unchanged pack left it."""
        shutil.copytree(self.reference, self.folder / name)

    def test_two_clean_builds_are_byte_identical_whatever_the_parallelism(self):
        self.build("second", jobs=1)
        first, second = tree_bytes(self.reference), tree_bytes(self.folder / "second")
        self.assertEqual(first.keys(), second.keys())
        for name in first:
            with self.subTest(file=name):
                self.assertEqual(first[name], second[name])

    def test_an_unchanged_build_runs_no_job_and_is_quick(self):
        self.start_from_the_reference()
        started = time.monotonic()
        again = self.build()
        self.assertEqual(again.ran, 0)
        self.assertLess(time.monotonic() - started, UNCHANGED_BUILD_SECONDS)

    def test_a_changed_source_reruns_its_jobs_and_the_versioning_data_follows(self):
        out = self.folder / "out"
        self.start_from_the_reference()
        texts = self.source / "texts" / "common.json"
        table = json.loads(texts.read_text())
        del table["de_DE"]["KT_OK"]
        texts.write_text(json.dumps(table))
        self.build()
        before = versioning_entries(out)
        table["en_US"]["KT_OK"] = "Okay"
        texts.write_text(json.dumps(table))
        again = self.build()
        after = versioning_entries(out)
        changed = {path for path in after if after[path] != before.get(path)}
        # One job a locale; without its own "KT_OK", German takes the new English text too.
        self.assertEqual(again.ran, 2)
        self.assertEqual(changed, {"assets/locale/en_US.locale", "assets/locale/de_DE.locale"})

    def test_files_of_a_removed_source_disappear(self):
        out = self.folder / "out"
        self.start_from_the_reference()
        texts = self.source / "texts" / "common.json"
        table = json.loads(texts.read_text())
        table["fr_FR"] = {"KT_OK": "D'accord"}
        texts.write_text(json.dumps(table))
        self.build()
        self.assertTrue((out / "assets/locale/fr_FR.locale").is_file())
        del table["fr_FR"]
        texts.write_text(json.dumps(table))
        self.build()
        self.assertFalse((out / "assets/locale/fr_FR.locale").exists())
        self.assertNotIn("assets/locale/fr_FR.locale", versioning_entries(out))
        manifest = json.loads((out / "manifest/resources.json").read_text())
        self.assertNotIn("locale.fr_FR", {entry["Id"] for entry in manifest})

    def test_every_listed_file_exists_with_its_size(self):
        out = self.reference
        entries = versioning_entries(out)
        self.assertIn("assets/ui/fonts/titan_bitmap_font_hd.imageC", entries)
        for path, (_, size) in entries.items():
            with self.subTest(path=path):
                self.assertEqual((out / path).stat().st_size, size)


if __name__ == "__main__":
    unittest.main()
