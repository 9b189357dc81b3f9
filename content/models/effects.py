"""The particle effects of the particle catalogue: each a model of emitters (no parts), drawn with soft round or
star-shaped sprites, bright and chunky so that children read them at a glance.

Times are seconds, speeds units a second, sizes units; a robot is about 20 units tall. Effects that the catalogue
times ("Duration") burst once; the others loop. They are alpha-blended in saturated colours, so that they read on a
bright sky; only flashes and glows add light.
"""
import math

import numpy

from compiler import modelling
from compiler.modelling import Emitter, Model
from compiler.writers import imagec, model3d

SPRITE_EDGE = 64
# Every size is grown by this much, so that effects stay chunky beside a robot.
SIZE_FACTOR = 1.5
TEXTURES = {"soft_dot": 800001, "star": 800002, "ring": 800003, "square": 800004}


def _sprite(kind: str) -> bytes:
    """A white sprite with straight alpha: a soft dot, a five-pointed star, a ring or a rounded confetti square."""
    size = SPRITE_EDGE
    y, x = numpy.mgrid[0:size, 0:size].astype(numpy.float64)
    cx = cy = (size - 1) / 2
    dx, dy = (x - cx) / (size / 2), (y - cy) / (size / 2)
    radius = numpy.sqrt(dx * dx + dy * dy)
    if kind == "soft_dot":
        alpha = numpy.clip(1 - radius, 0, 1) ** 1.6
    elif kind == "ring":
        alpha = numpy.clip(1 - numpy.abs(radius - 0.72) / 0.2, 0, 1)
    elif kind == "square":
        edge = numpy.maximum(numpy.abs(dx), numpy.abs(dy))
        alpha = numpy.clip((0.8 - edge) * 8, 0, 1)
    else:
        angle = numpy.arctan2(dy, dx) + math.pi / 2
        # Five points: the outline's radius swings between 0.42 and 0.95 around the centre.
        outline = 0.42 + 0.53 * (0.5 + 0.5 * numpy.cos(5 * angle)) ** 2.2
        alpha = numpy.clip((outline - radius) * 10, 0, 1)
        alpha = numpy.maximum(alpha, numpy.clip(0.35 - radius, 0, 1) * 2)
    rgba = numpy.zeros((size, size, 4), dtype=numpy.uint8)
    rgba[:, :, 0:3] = 255
    rgba[:, :, 3] = (numpy.clip(alpha, 0, 1) * 255).astype(numpy.uint8)
    return imagec.encode_rgba(rgba)


def _emitter(name, *, texture="soft_dot", count=24, cycle=1.0, loops=1, life=(0.5, 0.8), area=(2, 2, 2),
             velocity=(0, 0, 0), spread=0.0, gravity=0.0, size=(4, 6), end=(0.5, 1), colors=(0xFFFFFF,),
             alphas=(1, 0), spin=0, random_spin=0, shots=0, blend=2, hemisphere=False, world=False, at=(0, 0, 0),
             random_colors=False):
    ratios = [round(255 * i / max(1, len(colors) - 1)) for i in range(len(colors))]
    alpha_ratios = [round(255 * i / max(1, len(alphas) - 1)) for i in range(len(alphas))]
    settings = {
        "blendMode": blend, "sortMode": 0, "numParticles": count, "shots": shots, "duration": cycle, "delay": 0,
        "loops": loops, "gravityPower": abs(gravity), "randomScale": 0.25, "spin": spin, "randomSpin": random_spin,
        "randomVelocity": spread, "colors": list(colors), "colorRatios": ratios, "alphas": list(alphas),
        "alphaRatios": alpha_ratios, "energy": [life[0], life[1], 0], "area": list(area),
        "velocity": list(velocity), "gravity": [0, -1 if gravity >= 0 else 1, 0], "startSize": [value * SIZE_FACTOR for value in size],
        "endSize": [value * SIZE_FACTOR for value in end], "textureFrames": [1, 1], "useRandomColors": random_colors, "hemisphere": hemisphere,
        "worldVelocities": world, "worldPositions": world, "randomFrame": False, "reverse": False,
        "texture": TEXTURES[texture],
    }
    return Emitter(name, "root", at, settings)


def _effects():
    """Effect resource id -> emitters."""
    return {
        "particle.explosion_small": [
            _emitter("flash", blend=1, count=6, cycle=0.9, life=(0.18, 0.25), size=(10, 14), end=(16, 20),
                     colors=(0xFFFFFF, 0xFFE066), shots=1),
            _emitter("fire", count=28, cycle=0.9, life=(0.35, 0.6), spread=26, size=(5, 7), end=(1, 2),
                     colors=(0xFFF176, 0xFF9800, 0xE53935), shots=1),
            _emitter("puffs", count=10, cycle=0.9, life=(0.6, 0.85), spread=10, size=(4, 6), end=(9, 12),
                     colors=(0x9E9E9E, 0x616161), alphas=(0.7, 0), shots=1, hemisphere=True),
        ],
        "particle.explosion_big": [
            _emitter("flash", blend=1, count=8, cycle=1.4, life=(0.22, 0.3), size=(22, 28), end=(34, 40),
                     colors=(0xFFFFFF, 0xFFEB3B), shots=1),
            _emitter("fire", count=56, cycle=1.4, life=(0.5, 0.9), spread=48, size=(9, 13), end=(2, 4),
                     colors=(0xFFF59D, 0xFFA000, 0xD84315), shots=1),
            _emitter("sparks", texture="star", count=24, cycle=1.4, life=(0.6, 1.0), spread=70, gravity=60,
                     size=(3, 4), end=(1, 1.5), colors=(0xFFFF8D, 0xFF6D00), shots=1, random_spin=180),
            _emitter("smoke", count=16, cycle=1.4, life=(0.9, 1.3), spread=16, size=(8, 11), end=(20, 26),
                     colors=(0x8D8D8D, 0x4E4E4E), alphas=(0.75, 0), shots=1, hemisphere=True,
                     velocity=(0, 12, 0)),
        ],
        "particle.respawn_sparkle": [
            _emitter("ring", texture="star", count=16, cycle=1.2, life=(0.8, 1.1), area=(14, 0, 14),
                     velocity=(0, 26, 0), size=(4, 5), end=(1, 2), colors=(0x00E5FF, 0x7C4DFF, 0xD500F9),
                     spin=90, shots=1),
            _emitter("glow", count=10, cycle=1.2, life=(0.5, 0.9), area=(10, 4, 10), velocity=(0, 14, 0),
                     size=(6, 8), end=(1, 2), colors=(0xFFFFFF, 0x4DD0E1), shots=1),
        ],
        "particle.coin_effect_pickup_01": [
            _emitter("stars", texture="star", count=12, cycle=0.6, life=(0.4, 0.6), spread=22, size=(3.5, 4.5),
                     end=(0.5, 1), colors=(0xFFF59D, 0xFFC107), shots=1, hemisphere=True, random_spin=200),
            _emitter("pop", texture="ring", count=2, cycle=0.6, life=(0.3, 0.35), size=(3, 3), end=(14, 16),
                     colors=(0xFFE082, 0xFFB300), shots=1),
        ],
        "particle.jump_dust": [
            _emitter("dust", count=14, cycle=0.5, life=(0.35, 0.5), area=(8, 0, 8), spread=14, size=(3, 4),
                     end=(7, 9), colors=(0xD7CCC8, 0xBCAAA4), alphas=(0.85, 0), shots=1, hemisphere=True,
                     world=True),
        ],
        "particle.portal_swirl": [
            _emitter("swirl", texture="star", count=40, cycle=1.6, loops=0, life=(1.2, 1.6), area=(18, 26, 4),
                     velocity=(0, 8, 0), size=(2.5, 3.5), end=(0.5, 1), colors=(0xE040FB, 0x7C4DFF, 0x40C4FF),
                     spin=120, random_spin=60),
            _emitter("glow", blend=1, count=12, cycle=1.6, loops=0, life=(1.0, 1.4), area=(14, 22, 2), size=(8, 10),
                     end=(3, 4), colors=(0xB388FF, 0x18FFFF), alphas=(0.6, 0)),
        ],
        "particle.water_bubbles": [
            _emitter("bubbles", texture="ring", count=10, cycle=1.2, loops=0, life=(0.8, 1.2), area=(6, 4, 6),
                     velocity=(0, 18, 0), size=(1, 1.5), end=(2, 2.5), colors=(0xE1F5FE, 0x81D4FA), alphas=(0.9, 0)),
        ],
        "particle.water_splash": [
            _emitter("drops", count=24, cycle=0.7, life=(0.4, 0.6), area=(8, 0, 8), velocity=(0, 60, 0), spread=30,
                     size=(2, 3), end=(1, 1.5), colors=(0xFFFFFF, 0x4FC3F7), shots=1, world=True),
        ],
        "particle.lava_bubbles": [
            _emitter("bubbles", texture="ring", count=24, cycle=1.5, loops=0, life=(0.8, 1.3), area=(30, 2, 30),
                     velocity=(0, 10, 0), size=(2, 3), end=(5, 6), colors=(0xFFD54F, 0xFF6F00), world=True),
            _emitter("embers", count=16, cycle=1.5, loops=0, life=(1.0, 1.5), area=(30, 2, 30), velocity=(0, 22, 0),
                     spread=4, size=(2, 2.5), end=(0.5, 1), colors=(0xFFAB40, 0xDD2C00), world=True),
        ],
        "particle.confetti": [
            _emitter("confetti", texture="square", count=70, cycle=2.5, life=(1.6, 2.4), area=(20, 4, 20),
                     velocity=(0, 40, 0), spread=30, gravity=30, size=(2.5, 3.5), end=(2, 3),
                     colors=(0xFF5252, 0xFFD740, 0x69F0AE, 0x40C4FF, 0xE040FB), alphas=(1, 1, 0), shots=2,
                     random_spin=360, random_colors=True),
        ],
        "particle.muzzle_flash": [
            _emitter("flash", texture="star", count=4, cycle=0.15, life=(0.08, 0.12), size=(6, 8), end=(9, 11),
                     colors=(0xFFFFFF, 0xFFD54F), shots=1, random_spin=180),
            _emitter("sparks", count=8, cycle=0.15, life=(0.1, 0.15), velocity=(0, 0, 40), spread=12, size=(1.5, 2),
                     end=(0.4, 0.6), colors=(0xFFF59D, 0xFF9100), shots=1),
        ],
        "particle.hit_sparks": [
            _emitter("sparks", texture="star", count=18, cycle=0.4, life=(0.25, 0.4), spread=30, gravity=40,
                     size=(3.5, 4.5), end=(1, 1.5), colors=(0xFFF176, 0xFFC400, 0xFF6D00), shots=1,
                     random_spin=300),
        ],
        "particle.crystal_glow": [
            _emitter("glints", texture="star", count=10, cycle=2.0, loops=0, life=(1.2, 1.8), area=(10, 0, 10),
                     velocity=(0, 6, 0), size=(2, 3), end=(0.5, 1), colors=(0xFFFFFF, 0x84FFFF, 0x40C4FF),
                     alphas=(0, 1, 0), spin=60),
            _emitter("aura", blend=1, count=4, cycle=2.0, loops=0, life=(1.6, 2.0), size=(14, 16), end=(18, 20),
                     colors=(0x80D8FF, 0x40C4FF), alphas=(0, 0.45, 0)),
        ],
        "particle.level_up_stars": [
            _emitter("stars", texture="star", count=24, cycle=2.0, life=(1.2, 1.8), area=(18, 0, 18),
                     velocity=(0, 28, 0), size=(4, 5.5), end=(1, 2), colors=(0xFFEA00, 0xFFC400, 0xFF9100),
                     alphas=(1, 1, 0), spin=90, shots=3),
            _emitter("halo", texture="ring", count=3, cycle=2.0, life=(0.6, 0.7), size=(6, 6), end=(36, 40),
                     colors=(0xFFF9C4, 0xFFD54F), shots=3),
        ],
        "particle.flame_stream": [
            _emitter("flames", count=48, cycle=0.6, loops=0, life=(0.35, 0.55), velocity=(0, 4, 60), spread=8,
                     size=(3.5, 4.5), end=(10, 13), colors=(0xFFF9C4, 0xFFA726, 0xE64A19, 0x5D4037),
                     alphas=(1, 0.9, 0), world=True),
        ],
        # A jetpack's two nozzles burn all the time, on the ground too: a short hot jet straight down, a flame's
        # length under each, that the robot leaves behind as it flies.
        "particle.jet_thrust": [
            _emitter("jet", count=20, cycle=0.4, loops=0, life=(0.12, 0.22), area=(0.6, 0.6, 0.6), velocity=(0, -28, 0),
                     spread=3, size=(1.6, 2.0), end=(0.4, 0.6), colors=(0xFFF9C4, 0xFFB74D, 0xFF7043), world=True),
        ],
        # Thin faint wisps: the trail burns while the robot stands too, where it must not pile up into a glow.
        "particle.trail_smoke": [
            _emitter("smoke", count=14, cycle=0.8, loops=0, life=(0.5, 0.8), area=(1.5, 1.5, 1.5), spread=3,
                     velocity=(0, 9, 0), size=(2, 2.5), end=(5, 6), colors=(0xE0E0E0, 0xA8A8A8), alphas=(0.45, 0),
                     world=True),
        ],
        # The weapons' own effects: a flash at the muzzle for every shot, and a burst where a shot ends, in the
        # colour of the weapon's glow.
        "particle.muzzle_blaster": [
            _emitter("flash", texture="star", count=4, cycle=0.15, life=(0.08, 0.12), size=(5, 7), end=(8, 10),
                     colors=(0xFFFFFF, 0x7CF7FF), shots=1, random_spin=180, blend=1),
            _emitter("sparks", count=6, cycle=0.15, life=(0.1, 0.15), velocity=(0, 0, 40), spread=10,
                     size=(1.5, 2), end=(0.4, 0.6), colors=(0xE0FFFF, 0x18FFFF), shots=1),
        ],
        "particle.hit_blaster": [
            _emitter("sparks", texture="star", count=16, cycle=0.4, life=(0.25, 0.4), spread=30, gravity=30,
                     size=(3, 4), end=(1, 1.5), colors=(0xFFFFFF, 0x7CF7FF, 0x00B8D4), shots=1, random_spin=300),
            _emitter("pop", texture="ring", count=2, cycle=0.4, life=(0.2, 0.25), size=(3, 3), end=(12, 14),
                     colors=(0xE0FFFF, 0x18FFFF), shots=1),
        ],
        "particle.muzzle_cannon": [
            _emitter("flash", texture="star", count=5, cycle=0.2, life=(0.1, 0.15), size=(8, 10), end=(12, 14),
                     colors=(0xFFFFFF, 0xFFB347), shots=1, random_spin=180, blend=1),
            _emitter("smoke", count=8, cycle=0.2, life=(0.3, 0.45), velocity=(0, 4, 24), spread=8, size=(3, 4),
                     end=(7, 9), colors=(0xEEEEEE, 0x9E9E9E), alphas=(0.7, 0), shots=1),
        ],
        "particle.hit_cannon": [
            _emitter("flash", blend=1, count=5, cycle=0.9, life=(0.15, 0.22), size=(10, 13), end=(16, 19),
                     colors=(0xFFFFFF, 0xFFB347), shots=1),
            _emitter("fire", count=24, cycle=0.9, life=(0.3, 0.55), spread=24, size=(4.5, 6), end=(1, 2),
                     colors=(0xFFF176, 0xFFB347, 0xE65100), shots=1),
            _emitter("puffs", count=8, cycle=0.9, life=(0.55, 0.8), spread=9, size=(4, 5), end=(8, 11),
                     colors=(0x9E9E9E, 0x616161), alphas=(0.7, 0), shots=1, hemisphere=True),
        ],
        "particle.muzzle_flamer": [
            _emitter("flash", count=6, cycle=0.2, life=(0.12, 0.18), velocity=(0, 2, 30), spread=6, size=(4, 5),
                     end=(7, 8), colors=(0xFFF9C4, 0xFF6E40), shots=1, blend=1),
        ],
        "particle.hit_flamer": [
            _emitter("embers", count=14, cycle=0.5, life=(0.3, 0.5), spread=18, velocity=(0, 16, 0), size=(3, 4),
                     end=(1, 1.5), colors=(0xFFF9C4, 0xFF6E40, 0xBF360C), shots=1),
        ],
        "particle.muzzle_rocket": [
            _emitter("flash", texture="star", count=4, cycle=0.3, life=(0.1, 0.15), size=(7, 9), end=(11, 13),
                     colors=(0xFFFFFF, 0xFF5E8A), shots=1, random_spin=180, blend=1),
            _emitter("smoke", count=10, cycle=0.3, life=(0.4, 0.6), velocity=(0, 6, -20), spread=10, size=(3, 4),
                     end=(8, 10), colors=(0xF5F5F5, 0xBDBDBD), alphas=(0.75, 0), shots=1),
        ],
        "particle.hit_rocket": [
            _emitter("flash", blend=1, count=8, cycle=1.4, life=(0.2, 0.28), size=(18, 24), end=(28, 34),
                     colors=(0xFFFFFF, 0xFF80AB), shots=1),
            _emitter("fire", count=44, cycle=1.4, life=(0.45, 0.8), spread=40, size=(7, 10), end=(2, 3),
                     colors=(0xFFF59D, 0xFF5E8A, 0xC51162), shots=1),
            _emitter("sparks", texture="star", count=18, cycle=1.4, life=(0.5, 0.9), spread=60, gravity=60,
                     size=(3, 4), end=(1, 1.5), colors=(0xFFFF8D, 0xFF4081), shots=1, random_spin=180),
        ],
        # Where a mining laser meets its block: sparks that keep spraying off the face and a hot glow, until the beam
        # goes.
        "particle.mining_impact": [
            _emitter("sparks", texture="star", count=18, cycle=0.5, loops=0, life=(0.2, 0.35), spread=22, gravity=40,
                     size=(1.6, 2.2), end=(0.3, 0.5), colors=(0xFFFFFF, 0xFFF59D, 0xFFB300), random_spin=300),
            _emitter("glow", blend=1, count=3, cycle=0.5, loops=0, life=(0.15, 0.25), size=(1.6, 2), end=(2.4, 2.8),
                     colors=(0xFFFFFF, 0xFFE082), alphas=(0.7, 0)),
        ],
        # Over an open extractor or an opened chest: bright motes that rise from it for as long as it stays open.
        "particle.mining_collector_effect": [
            _emitter("motes", texture="star", count=14, cycle=1.2, loops=0, life=(0.7, 1.1), area=(10, 2, 10),
                     velocity=(0, 22, 0), size=(1.8, 2.6), end=(0.4, 0.8), colors=(0xFFFFFF, 0xFFF200, 0x84FFFF),
                     random_spin=200),
            _emitter("glow", blend=1, count=2, cycle=1.2, loops=0, life=(0.5, 0.7), size=(10, 12), end=(14, 16),
                     colors=(0xFFF59D, 0xFFF200), alphas=(0.5, 0)),
        ],
        # A cell that a blast clears: a puff of rock dust and a few chips.
        "particle.editor_explosion_tool_effect_01": [
            _emitter("dust", count=8, cycle=0.9, life=(0.4, 0.7), area=(8, 8, 8), spread=20, velocity=(0, 10, 0),
                     size=(6, 8), end=(14, 18), colors=(0xD7CCC8, 0x8D6E63), alphas=(0.8, 0), shots=1),
            _emitter("chips", count=6, cycle=0.9, life=(0.4, 0.6), spread=50, gravity=90, size=(1.5, 2.2),
                     end=(1, 1.2), colors=(0x795548, 0x5D4037), shots=1, random_spin=200),
        ],
        "particle.smoke_puff": [
            _emitter("smoke", count=6, cycle=0.8, life=(0.5, 0.8), spread=5, velocity=(0, 6, 0), size=(3, 4),
                     end=(8, 10), colors=(0xFFFFFF, 0xBDBDBD), alphas=(0.7, 0), shots=1),
        ],
        # The flame thrower's flame: it burns from the muzzle along the weapon's forward while the flame is on, and
        # moves with the weapon.
        "particle.flame_effect": [
            _emitter("flames", count=40, cycle=0.5, loops=0, life=(0.3, 0.45), velocity=(0, 6, 150), spread=14,
                     size=(3.5, 4.5), end=(11, 14), colors=(0xFFF9C4, 0xFFA726, 0xE64A19, 0x5D4037),
                     alphas=(1, 0.9, 0)),
            _emitter("core", blend=1, count=12, cycle=0.5, loops=0, life=(0.15, 0.25), velocity=(0, 0, 90),
                     spread=6, size=(3, 4), end=(6, 8), colors=(0xFFFFFF, 0xFFEB3B), alphas=(0.9, 0)),
        ],
        "particle.teleport_effect_01": [
            _emitter("swirl", texture="star", count=36, cycle=0.9, life=(0.45, 0.8), area=(10, 20, 10),
                     velocity=(0, 46, 0), size=(2.5, 3.5), end=(0.5, 1), colors=(0xFFFFFF, 0x84FFFF, 0xB388FF),
                     spin=240, shots=1),
            _emitter("flash", blend=1, count=4, cycle=0.9, life=(0.2, 0.3), size=(14, 18), end=(30, 36),
                     colors=(0xFFFFFF, 0x80D8FF), alphas=(0.9, 0), shots=1),
            _emitter("ring", texture="ring", count=2, cycle=0.9, life=(0.35, 0.45), area=(0, 8, 0), size=(4, 4),
                     end=(34, 38), colors=(0xE1F5FE, 0x40C4FF), shots=1),
        ],
        # A robot blasted in a battle: a big burst of fire and sparks, and the grey smoke that rises after it.
        "particle.explosion_effect": [
            _emitter("flash", blend=1, count=8, cycle=1.2, life=(0.2, 0.28), size=(18, 24), end=(30, 36),
                     colors=(0xFFFFFF, 0xFFEB3B), shots=1),
            _emitter("fire", count=48, cycle=1.2, life=(0.45, 0.8), spread=44, size=(8, 11), end=(2, 3),
                     colors=(0xFFF59D, 0xFFA000, 0xD84315), shots=1),
            _emitter("sparks", texture="star", count=20, cycle=1.2, life=(0.5, 0.9), spread=66, gravity=60,
                     size=(3, 4), end=(1, 1.5), colors=(0xFFFF8D, 0xFF6D00), shots=1, random_spin=180),
        ],
        "particle.explosion_smoke_effect": [
            _emitter("smoke", count=18, cycle=1.8, life=(1.0, 1.6), area=(8, 4, 8), spread=10, velocity=(0, 16, 0),
                     size=(7, 9), end=(18, 24), colors=(0x9E9E9E, 0x5A5A5A), alphas=(0.7, 0), shots=1),
        ],
        # While a robot's model loads, a soft swirl of sparkles stands where it will appear.
        "particle.mesh_loading_effect": [
            _emitter("sparkles", texture="star", count=18, cycle=1.2, loops=0, life=(0.8, 1.2), area=(12, 16, 12),
                     velocity=(0, 10, 0), size=(2.5, 3.5), end=(0.5, 1), colors=(0xFFFFFF, 0x84FFFF, 0xB388FF),
                     alphas=(0, 1, 0), spin=120),
        ],
        # Social items: a green cloud behind a robot or pet, a burp's bubbles in front of it, sparkles, music notes,
        # the bubbles of a pet under water and the cartoon puff of a robot that changes into another.
        "particle.fart": [
            _emitter("cloud", count=10, cycle=1.2, life=(0.7, 1.1), spread=6, velocity=(0, 5, -6), size=(4, 5),
                     end=(12, 15), colors=(0xC6FF7A, 0x8BC34A), alphas=(0.8, 0), shots=1),
        ],
        "particle.burp": [
            _emitter("bubbles", texture="ring", count=8, cycle=1.0, life=(0.6, 0.9), spread=8, velocity=(0, 10, 8),
                     size=(2, 3), end=(4, 6), colors=(0xE1F5FE, 0x80DEEA), alphas=(0.9, 0), shots=1),
        ],
        "particle.sparkles": [
            _emitter("sparkles", texture="star", count=16, cycle=1.0, loops=0, life=(0.6, 1.0), area=(10, 6, 10),
                     velocity=(0, 8, 0), size=(2.5, 3.5), end=(0.5, 1), colors=(0xFFFFFF, 0xFFE57F, 0xFF80AB),
                     spin=180),
        ],
        # The burst of a rocket of the fireworks battery, high over the plaza: a ball of coloured stars.
        "particle.fireworks_burst": [
            _emitter("stars", texture="star", count=60, cycle=1.4, life=(0.9, 1.4), spread=70, size=(4, 6),
                     end=(1, 2), colors=(0xFF5C8A, 0xFFD23F, 0x3FA9F5, 0x5CCB3A, 0xFFFFFF), gravity=20, shots=1,
                     random_colors=True, hemisphere=False),
            _emitter("flash", count=4, cycle=0.4, life=(0.2, 0.35), size=(30, 40), end=(50, 60),
                     colors=(0xFFF6E3,), alphas=(0.9, 0), shots=1),
        ],
        "particle.notes": [
            _emitter("notes", texture="star", count=10, cycle=1.4, loops=0, life=(0.9, 1.3), area=(8, 2, 8),
                     velocity=(0, 14, 0), spread=4, size=(3, 4), end=(2, 3), colors=(0x7C4DFF, 0x40C4FF, 0xFF4081),
                     random_colors=True),
        ],
        "particle.bubble_fart_effect": [
            _emitter("bubbles", texture="ring", count=12, cycle=1.2, life=(0.8, 1.2), area=(4, 2, 4),
                     velocity=(0, 18, 0), spread=4, size=(1.5, 2.5), end=(3, 4), colors=(0xFFFFFF, 0xB3E5FC),
                     alphas=(0.9, 0), shots=1),
        ],
        "particle.bubbles_effect": [
            _emitter("bubbles", texture="ring", count=10, cycle=1.2, loops=0, life=(0.8, 1.2), area=(6, 2, 6),
                     velocity=(0, 16, 0), spread=3, size=(1.5, 2.5), end=(3, 4), colors=(0xFFFFFF, 0xB3E5FC),
                     alphas=(0.9, 0)),
        ],
        "particle.cartoon_smoke_effect": [
            _emitter("puff", count=16, cycle=0.9, life=(0.5, 0.8), area=(12, 8, 12), spread=20, size=(7, 9),
                     end=(16, 20), colors=(0xFFFFFF, 0xE0E0E0), alphas=(0.95, 0), shots=1),
            _emitter("stars", texture="star", count=8, cycle=0.9, life=(0.4, 0.7), spread=40, size=(3, 4),
                     end=(1, 2), colors=(0xFFEB3B, 0xFFFFFF), shots=1),
        ],
        # A pet's celebrations: hearts of stars when a need is met, and a bigger burst when it gains a level.
        "particle.pet_effect_need_fulfilled_1": [
            _emitter("stars", texture="star", count=14, cycle=1.2, life=(0.7, 1.0), area=(8, 4, 8),
                     velocity=(0, 20, 0), spread=6, size=(2.5, 3.5), end=(1, 1.5), colors=(0xFF80AB, 0xFFFFFF),
                     shots=1),
        ],
        "particle.pet_effect_need_fulfilled_2": [
            _emitter("glow", blend=1, count=4, cycle=1.2, life=(0.4, 0.6), size=(10, 12), end=(18, 22),
                     colors=(0xFFFFFF, 0xFF80AB), alphas=(0.7, 0), shots=1),
        ],
        "particle.pet_effect_level_up_1": [
            _emitter("stars", texture="star", count=24, cycle=1.5, life=(0.8, 1.2), area=(10, 4, 10),
                     velocity=(0, 30, 0), spread=10, size=(3, 4), end=(1, 1.5), colors=(0xFFE57F, 0xFFFFFF),
                     shots=1),
        ],
        "particle.pet_effect_level_up_2": [
            _emitter("ring", texture="ring", count=3, cycle=1.5, life=(0.5, 0.7), size=(4, 4), end=(30, 34),
                     colors=(0xFFF59D, 0xFFC400), shots=1),
        ],
        "particle.pet_effect_level_up_3": [
            _emitter("confetti", texture="square", count=30, cycle=1.5, life=(1.0, 1.4), area=(10, 4, 10),
                     velocity=(0, 36, 0), spread=20, gravity=30, size=(2, 3), end=(1.5, 2),
                     colors=(0xFF5252, 0xFFD740, 0x69F0AE, 0x40C4FF), random_colors=True, shots=1),
        ],
        "particle.pet_effect_level_up_4": [
            _emitter("flash", blend=1, count=4, cycle=1.5, life=(0.5, 0.6), size=(14, 16), end=(26, 30),
                     colors=(0xFFFFFF, 0xFFE57F), alphas=(0.8, 0), shots=1),
        ],
        # The party confetti of a battle's winner, by the resource id that the battle preloads.
        "confeti_particle": [
            _emitter("confetti", texture="square", count=60, cycle=2.5, life=(1.6, 2.4), area=(24, 4, 24),
                     velocity=(0, 44, 0), spread=30, gravity=30, size=(2.5, 3.5), end=(2, 3),
                     colors=(0xFF5252, 0xFFD740, 0x69F0AE, 0x40C4FF, 0xE040FB), alphas=(1, 1, 0), shots=2,
                     random_spin=360, random_colors=True),
        ],
        # A portal end's idle glow: sparkles rise slowly through its opening for as long as the portal stands.
        "particle.teleport_effect_02": [
            _emitter("sparkles", texture="star", count=20, cycle=1.6, loops=0, life=(1.0, 1.5), area=(18, 4, 4),
                     velocity=(0, 18, 0), size=(2, 3), end=(0.5, 1), colors=(0xFFFFFF, 0x84FFFF, 0x40C4FF),
                     alphas=(0, 1, 0), spin=90),
        ],
        # A flame thrower placed on a block: it burns along the effect's forward axis while on, and then dies down.
        "particle.flame_effect_no_world_positions": [
            _emitter("flames", count=36, cycle=0.5, loops=0, life=(0.35, 0.5), velocity=(0, 0, 110), spread=10,
                     size=(3.5, 4.5), end=(10, 13), colors=(0xFFF9C4, 0xFFA726, 0xE64A19, 0x5D4037),
                     alphas=(1, 0.9, 0)),
            _emitter("core", blend=1, count=10, cycle=0.5, loops=0, life=(0.15, 0.25), velocity=(0, 0, 70),
                     spread=5, size=(3, 4), end=(6, 8), colors=(0xFFFFFF, 0xFFEB3B), alphas=(0.9, 0)),
        ],
        "particle.flame_effect_ending_no_world_positions": [
            _emitter("embers", count=18, cycle=0.6, life=(0.3, 0.5), velocity=(0, 0, 50), spread=12,
                     size=(3, 4), end=(1, 1.5), colors=(0xFFCC80, 0xE64A19, 0x5D4037), alphas=(0.9, 0), shots=1),
            _emitter("smoke", count=8, cycle=0.6, life=(0.4, 0.6), velocity=(0, 10, 20), spread=6, size=(3, 4),
                     end=(8, 10), colors=(0x9E9E9E, 0x616161), alphas=(0.6, 0), shots=1),
        ],
        # Entering a low-gravity spot: soft white feathers burst out and drift slowly down.
        "particle.feather_explosion_effect": [
            _emitter("feathers", texture="soft_dot", count=24, cycle=1.2, life=(0.8, 1.2), area=(6, 6, 6),
                     velocity=(0, 20, 0), spread=30, gravity=12, size=(2.5, 3.5), end=(2, 2.5),
                     colors=(0xFFFFFF, 0xE1D5FF), alphas=(1, 1, 0), shots=1, random_spin=360),
        ],
        "particle.spawn_effect_01": [
            _emitter("column", texture="star", count=30, cycle=1.0, life=(0.6, 1.0), area=(16, 2, 16),
                     velocity=(0, 40, 0), size=(3, 4), end=(0.5, 1), colors=(0x00E5FF, 0x2979FF, 0x651FFF), shots=1),
            _emitter("burst", texture="ring", count=2, cycle=1.0, life=(0.4, 0.5), size=(4, 4), end=(30, 34),
                     colors=(0xB2EBF2, 0x00B8D4), shots=1),
        ],
    }


def models():
    return []


def containers():
    images = {f"{name}.imageC": _sprite(name) for name in TEXTURES}
    maps = {"map": [{"id": texture_id, "source": f"{name}.imageC"} for name, texture_id in TEXTURES.items()]}
    for resource_id, emitters in _effects().items():
        model = Model(resource_id)
        for emitter in emitters:
            model.emit(emitter)
        tree, vertices, frames, _ = modelling.build_tree(model)
        tree["maps"] = maps
        yield resource_id, model3d.encode(tree, vertices, frames, images=images)
