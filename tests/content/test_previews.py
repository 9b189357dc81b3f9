"""The preview pictures: the small renderer draws what is in front, outlined, on a clear background, and the pack
gets a picture under the id that each sold chassis, skin and weapon is shown by."""
import pathlib
import tempfile
import unittest
import zlib

import numpy as np

from compiler import modelling, previewing, previews, voxelbuild

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
RED, BLUE = 0xFF0000, 0x0000FF


def decoded_imagec(path: pathlib.Path) -> np.ndarray:
    """The RGBA pixels of an ".imageC" file."""
    body = zlib.decompress(path.read_bytes())
    width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
    argb = np.frombuffer(body[8:], dtype=np.uint8).reshape(height, width, 4)
    return argb[..., [1, 2, 3, 0]]


class RendererTest(unittest.TestCase):
    def test_a_box_fills_the_middle_is_outlined_in_ink_and_leaves_the_corners_clear(self):
        model = modelling.Model("box").add(modelling.Part("box", (4, 4, 4), color=RED))
        picture = previewing.render_model(model, 64)
        self.assertEqual(picture.shape, (64, 64, 4))
        self.assertEqual(picture[32, 32, 3], 255)
        self.assertGreater(picture[32, 32, 0], 100)
        self.assertLess(picture[32, 32, 2], 40, "a red box is drawn red")
        self.assertEqual(picture[0, 0, 3], 0)
        self.assertEqual(picture[63, 63, 3], 0)
        # Along the middle row, the first drawn pixel is the ink round the drawing, darker than the box.
        row = picture[32]
        first = int(np.argmax(row[:, 3] > 0))
        self.assertLess(int(row[first, 0]), int(row[32, 0]))

    def test_the_nearer_part_hides_the_one_behind_it(self):
        # The default camera looks at the front (+Z): the blue part stands in front of the red one.
        model = modelling.Model("two").add(modelling.Part("box", (4, 4, 1), (0, 0, 0), color=RED),
                                          modelling.Part("box", (2, 2, 1), (0, 0, 3), color=BLUE))
        picture = previewing.render_model(model, 64, camera=previewing.Camera(180, 0))
        centre = picture[32, 32]
        self.assertGreater(int(centre[2]), int(centre[0]), "blue in front")

    def test_paint_slots_take_the_items_colours(self):
        model = modelling.Model("painted").add(modelling.Part("box", (4, 4, 4), paint=1))
        picture = previewing.render_model(model, 32, paints=(BLUE, RED))
        self.assertGreater(int(picture[16, 16, 2]), int(picture[16, 16, 0]))

    def test_voxel_tops_and_sides_wear_their_own_colours(self):
        solid = np.ones((2, 2, 2), dtype=bool)
        tops = np.zeros((2, 2, 2, 3))
        tops[..., 1] = 1.0
        sides = np.zeros((2, 2, 2, 3))
        sides[..., 0] = 1.0
        picture = previewing.render_voxels(solid, (tops, sides), 64, previewing.Camera(180, -60))
        # Seen steeply from above, the upper middle is the green top; the lower edge a red side.
        upper = picture[24, 32]
        lower = picture[50, 32]
        self.assertGreater(int(upper[1]), int(upper[0]))
        self.assertGreater(int(lower[0]), int(lower[1]))

    def test_two_renders_of_one_model_are_identical(self):
        model = modelling.Model("ball").add(modelling.Part("ball", (2,), color=RED))
        self.assertTrue(np.array_equal(previewing.render_model(model, 48), previewing.render_model(model, 48)))


class PackPreviewsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = pathlib.Path(tempfile.mkdtemp(prefix="previews-test-"))

    def catalogue(self, name):
        return previews._catalogue(CONTENT, name)

    def test_every_chassis_skin_and_weapon_gets_its_preview_and_silhouette(self):
        written = set()
        for result in (previews.compile_chassis(CONTENT, self.out), previews.compile_weapons(CONTENT, self.out)):
            written |= {entry["Id"] for entry in result["resources"]}
        for catalogue, prefix in (("carBodies", "body.preview."), ("carBodySkins", "body.preview."),
                                  ("carWeapons", "weapon.preview."), ("carWeaponSkins", "weapon.preview.")):
            for row in self.catalogue(catalogue).values():
                if not row.get("Purchasable"):
                    continue
                with self.subTest(item=row["Id"]):
                    self.assertIn(prefix + row["ViewId"], written)
                    self.assertIn(prefix + row["ViewId"] + previews.SILHOUETTE_SUFFIX, written)
        picture = decoded_imagec(self.out / previews.OUT_FOLDER / "body.preview.body_wheels_hd.imageC")
        self.assertEqual(picture.shape[:2], (previews.PREVIEW_SIZE * 2, previews.PREVIEW_SIZE * 2))
        self.assertGreater((picture[..., 3] > 0).mean(), 0.2, "the chassis fills the picture")

    def test_a_block_cube_shows_its_colour_on_every_face(self):
        looks = previews.BlockLooks(CONTENT)
        picture = previews.block_cube(looks, looks.rows["block_brick"], 64)
        brick = looks.rows["block_brick"]["Color"]
        covered = picture[picture[..., 3] == 255]
        self.assertGreater(len(covered), 64 * 64 // 3)
        self.assertGreater(covered[:, 0].mean(), covered[:, 2].mean(), f"brick {brick:06x} is red")

    def test_a_house_robot_picture_stands_its_body_on_its_chassis(self):
        looks = previews.BlockLooks(CONTENT)
        table = voxelbuild.BlockTable(CONTENT)
        module = previews.robots._load(CONTENT, "robots/robots.py")
        resource_id, robot = next(iter(module.robots(lambda: voxelbuild.VoxelBox.of_chunks(1, 1, 1, table))))
        models = previews._all_models(CONTENT)
        with_chassis = previews._robot_picture(robot, looks, models, self.catalogue("carBodySkins"),
                                               self.catalogue("carBodies"))
        body_only = previews._robot_picture(dict(robot, chassis="no_such_chassis"), looks, {}, {}, {})
        self.assertGreater((with_chassis[..., 3] > 0).sum(), 0, resource_id)
        self.assertFalse(np.array_equal(with_chassis, body_only), "the chassis is drawn under the body")


if __name__ == "__main__":
    unittest.main()


class WeaponPreviewCameraTest(unittest.TestCase):
    """The buy popup turns a weapon in front of the camera catalogue's weapon preview camera, unscaled: the
    camera must hold every weapon whole and large enough to read, near the middle, at every step of its turn."""
    TURN_STEPS = 8

    @staticmethod
    def _camera():
        import json
        entry = json.loads((CONTENT / "catalogues/cameraConfig.json").read_text())["weapon_content_preview_camera"]
        eye = np.array([entry["StartX"], entry["StartY"], entry["StartZ"]], dtype=float)
        look = np.array([entry["LookX"], entry["LookY"], entry["LookZ"]], dtype=float)
        forward = (look - eye) / np.linalg.norm(look - eye)
        right = np.cross([0.0, 1.0, 0.0], forward)
        right /= np.linalg.norm(right)
        up = np.cross(forward, right)
        return eye, forward, right, up, np.tan(np.radians(entry["FieldOfView"]) / 2)

    def test_every_weapon_stands_whole_and_readable_near_the_middle_of_its_preview(self):
        """In view units (the frame is 2 across): whole inside the frame, at least a quarter of it across even seen
        end on, and its middle within a sixth of the frame's width of the frame's middle."""
        from models import weapons
        eye, forward, right, up, half_view = self._camera()
        shown = [model for model in weapons.models() if model.resource_id.startswith("weapon.")]
        self.assertTrue(shown)
        for model in shown:
            corners = np.array([corner[0] for part in model.parts for corner in modelling.part_triangles(part)])
            for step in range(self.TURN_STEPS):
                with self.subTest(model=model.resource_id, step=step):
                    angle = 2 * np.pi * step / self.TURN_STEPS
                    turn = np.array([[np.cos(angle), 0, np.sin(angle)], [0, 1, 0],
                                     [-np.sin(angle), 0, np.cos(angle)]])
                    seen = (corners @ turn.T) - eye
                    depth = seen @ forward
                    x = (seen @ right) / (depth * half_view)
                    y = (seen @ up) / (depth * half_view)
                    self.assertLessEqual(max(abs(x).max(), abs(y).max()), 1, "cut by the frame")
                    self.assertGreaterEqual(max(x.max() - x.min(), y.max() - y.min()), 0.5, "too small to read")
                    self.assertLessEqual(max(abs(x.max() + x.min()), abs(y.max() + y.min())) / 2, 1 / 3,
                                         "off the middle")
