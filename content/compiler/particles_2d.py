"""The 2D particle effects that layouts and the interface's bursts play, written as emitter settings in XML: each
element names one setting and carries it in "value", or in "x"/"y" and the colour channels. Lengths are those of
the 1024 x 768 reference screen; the client scales them to the screen and places the emitter itself."""
from xml.sax.saxutils import quoteattr

from compiler import jobs
from compiler.writers import manifest

FOLDER = "assets/particles2d"

# Bright confetti of every colour: each piece starts in a random colour around mid grey and keeps it.
_CONFETTI_COLOURS = {
    "startColor": {"red": 0.55, "green": 0.55, "blue": 0.55, "alpha": 1},
    "startColorVariance": {"red": 0.45, "green": 0.45, "blue": 0.45, "alpha": 0},
    "finishColor": {"red": 0.55, "green": 0.55, "blue": 0.55, "alpha": 0.6},
    "finishColorVariance": {"red": 0.45, "green": 0.45, "blue": 0.45, "alpha": 0},
}

EFFECTS = {
    # A box bursting: a ring of confetti thrown out at once, falling back as it spins.
    "confeti_explosion_particle": {
        "emitterType": 0, "maxParticles": 140, "explode": "true", "duration": 0.1,
        "particleLifeSpan": 2.4, "particleLifespanVariance": 0.6,
        "speed": 560, "speedVariance": 220, "angle": 270, "angleVariance": 180,
        "gravity": {"x": 0, "y": 720}, "sourcePositionVariance": {"x": 60, "y": 60},
        "startParticleSize": 20, "startParticleSizeVariance": 8,
        "finishParticleSize": 14, "finishParticleSizeVariance": 6,
        "rotationStart": 0, "rotationStartVariance": 180, "rotationEnd": 540, "rotationEndVariance": 360,
        "blendFuncSource": 1, "blendFuncDestination": 771, **_CONFETTI_COLOURS,
    },
    # Confetti raining gently over a celebration for as long as it shows.
    "confeti_rain_particle": {
        "emitterType": 0, "maxParticles": 90, "duration": -1,
        "particleLifeSpan": 6, "particleLifespanVariance": 1.5,
        "speed": 110, "speedVariance": 40, "angle": 90, "angleVariance": 12,
        "gravity": {"x": 0, "y": 30}, "sourcePositionVariance": {"x": 512, "y": 0},
        "startParticleSize": 16, "startParticleSizeVariance": 6,
        "finishParticleSize": 14, "finishParticleSizeVariance": 4,
        "rotationStart": 0, "rotationStartVariance": 180, "rotationEnd": 360, "rotationEndVariance": 360,
        "blendFuncSource": 1, "blendFuncDestination": 771, **_CONFETTI_COLOURS,
    },
}


def _element(name: str, value) -> str:
    if isinstance(value, dict):
        attributes = " ".join(f"{key}={quoteattr(str(item))}" for key, item in value.items())
        return f"    <{name} {attributes}/>"
    return f"    <{name} value={quoteattr(str(value))}/>"


def emitter_xml(settings: dict) -> bytes:
    lines = ["<particleEmitterConfig>"] + [_element(name, value) for name, value in settings.items()]
    return ("\n".join(lines + ["</particleEmitterConfig>"]) + "\n").encode("utf-8")


def compile_effects(source, out) -> dict:
    files = []
    resources = []
    for resource_id, settings in EFFECTS.items():
        path = f"{FOLDER}/{resource_id}.pex"
        files.append(jobs.write_output(out, path, emitter_xml(settings)))
        resources.append(manifest.entry(resource_id, path, "particle-2d"))
    return {"files": files, "resources": resources}


def stage(build):
    build.run_jobs([jobs.Job("particles-2d", compile_effects, params={})])
