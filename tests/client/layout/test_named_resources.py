"""Every localisation key and every interface resource that the client's code names exists in the starter pack:
a missing text would show a raw key, a missing layout or picture an empty screen or a stalled preload."""
import json
import pathlib
import re
import shutil
import tempfile
import unittest

from compiler import pipeline

ROOT = pathlib.Path(__file__).resolve().parents[3]
CONTENT = ROOT / "content"
# The pack as tools/compile-content left it: a build started from it, stamps included, runs only what changed since
# and gives a clean build's result, where a clean build of the whole pack is minutes of a busy machine.
COMPILED = ROOT / "build" / "content"
SOURCES = ROOT / "src" / "client"
# A key whose name goes on at run time ("KT_RANKING_" + a number) is a prefix, not a key.
KEY = re.compile(r'"(KT_[A-Z0-9_]*[A-Z0-9]|DLVMOBILE_[A-Z0-9_]*[A-Z0-9])"')
# Layouts and the interface's pictures; models and sounds are checked with their own kinds.
RESOURCE = re.compile(r'"([a-z0-9_]+_json_sprite|jsonsprite\.[a-z0-9_.]+_json_sprite|big_asset\.[a-z0-9_]*[a-z0-9])"')
# Models named whole ("mesh." + a name); a name that the code goes on ("mesh.comic." + a bullet's mesh) ends in a
# point and is a prefix.
MESH = re.compile(r'"(mesh\.[a-z0-9_.]*[a-z0-9])"')
# Particles of the particle catalogue, named by constants of the code ("..._PARTICLE = ...").
PARTICLE = re.compile(r'[A-Z0-9_]*PARTICLE[A-Z0-9_]*\s*=\s*"([a-z0-9_]+)"')
# Constants of that shape that name a catalogue field, not a particle.
NOT_PARTICLES = {"particle"}
BASE_LOCALE = "en_US"


def named_in_code(pattern: re.Pattern) -> dict:
    """Each name the code holds, with one file that names it."""
    found = {}
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix in (".cpp", ".h", ".inc"):
            for name in pattern.findall(path.read_text(encoding="utf-8", errors="replace")):
                found.setdefault(name, str(path.relative_to(ROOT)))
    return found


class NamedResourcesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="named-resources-")
        out = pathlib.Path(cls.folder.name)
        if (COMPILED / pipeline.STAMP_FILE).is_file():
            shutil.copytree(COMPILED, out, dirs_exist_ok=True)
        pipeline.run(CONTENT, out)
        cls.resources = {entry["Id"] for entry in json.loads((out / "manifest/resources.json").read_text())}
        cls.particles = json.loads((CONTENT / "catalogues/particle.json").read_text(encoding="utf-8"))
        # Every locale falls back to the English text, so a key with an English text has a text everywhere.
        cls.texts = set()
        for theme in (CONTENT / "texts").glob("*.json"):
            cls.texts |= set(json.loads(theme.read_text(encoding="utf-8")).get(BASE_LOCALE, {}))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_key_in_the_code_has_a_text(self):
        keys = named_in_code(KEY)
        self.assertGreater(len(keys), 100, "the scan finds the keys")
        missing = {key: where for key, where in keys.items() if key not in self.texts}
        self.assertEqual(missing, {})

    def test_every_interface_resource_in_the_code_is_in_the_pack(self):
        ids = named_in_code(RESOURCE)
        self.assertIn("input_virtual_joystick_json_sprite", ids, "the scan finds the layouts")
        missing = {name: where for name, where in ids.items() if name not in self.resources}
        self.assertEqual(missing, {})

    def test_every_model_in_the_code_is_in_the_pack(self):
        names = named_in_code(MESH)
        self.assertIn("mesh.cloud", names, "the scan finds the models")
        missing = {name: where for name, where in names.items() if name not in self.resources}
        self.assertEqual(missing, {})

    def test_every_particle_in_the_code_is_in_the_catalogue_with_its_view_in_the_pack(self):
        names = {name: where for name, where in named_in_code(PARTICLE).items() if name not in NOT_PARTICLES}
        self.assertIn("spawn_effect_01", names, "the scan finds the particles")
        missing = {name: where for name, where in names.items() if name not in self.particles}
        self.assertEqual(missing, {})
        views = {entry["Id"]: entry["ViewId"] for entry in self.particles.values()}
        unseen = {name: view for name, view in views.items() if view not in self.resources}
        self.assertEqual(unseen, {})

    def test_every_particle_that_a_bullet_names_is_in_the_catalogue(self):
        bullets = json.loads((CONTENT / "catalogues/bullets.json").read_text(encoding="utf-8"))
        named = {bullet[key] for bullet in bullets.values()
                 for key in ("ParticleViewId", "ExplosionViewId", "TrailParticleViewId") if bullet.get(key)}
        self.assertEqual(named - set(self.particles), set())


if __name__ == "__main__":
    unittest.main()
