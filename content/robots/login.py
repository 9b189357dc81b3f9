"""The shadow robot of the login valley: it stands in for a known account's robot until that robot has loaded."""
import importlib.util
import pathlib

_spec = importlib.util.spec_from_file_location("tessaloom_login_robot_bodies",
                                               pathlib.Path(__file__).with_name("robots.py"))
_bodies = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_bodies)

SHADOW = 0x44506A
SHADOW_DARK = 0x2A3246
SHADOW_EYES = 0xB9C6E0


def shadow_robot(box):
    """A plain slate robot with pale eyes: any robot, before its own has loaded."""
    front, top = _bodies._head(box, 4, 8, 4, SHADOW)
    _bodies._eyes(box, 5, front, white=SHADOW_EYES, pupil=SHADOW_DARK)
    _bodies._antenna(box, top, SHADOW, tip=SHADOW_EYES)
    return {"chassis": "body_wheels", "skin": 101, "colors": [SHADOW, SHADOW_DARK]}


def robots(new_body):
    built = []
    for resource_id, build in (("vehicle.shadow_robot_01", shadow_robot),):
        body = new_body()
        robot = build(body)
        # Built facing -z, as the other robots are; stored facing the robot's forward.
        robot["body"] = body.turn_half()
        built.append((resource_id, robot))
    return built
