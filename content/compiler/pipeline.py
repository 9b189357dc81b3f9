"""Runs every stage of the compiler in order.

A stage is a function (build) -> None. It hands the build jobs to run (`build.run_jobs`) and may add to the
resource manifest (`build.manifest`). A job is a top-level function that writes files below the output folder and
returns what it wrote; the build runs stale jobs in parallel in a process pool and skips those whose inputs,
settings and compiler code are unchanged since the last build (a stamp file records them). Files that an earlier
build wrote and this one did not are removed, so that an incremental build ends where a clean one would.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib

from compiler import (blocks, catalogues, effect_textures, fonts, interface, mines, models, particles_2d, prefabs,
                      previews, resources, robots, sounds, texts, versions, videos, worlds)
from compiler.jobs import Job, write_output
from compiler.writers.manifest import ResourceManifest
from compiler.writers.versioning import etag_of

STAMP_FILE = ".stamps.json"
STAMP_FORMAT = 1
MAX_WORKERS = 8


# Stages, in order; each kind of content registers its own here. The manifest is written after every stage that
# contributes to it, and the versioning data comes last because it lists every file.
STAGES = [
    fonts.stage,
    texts.stage,
    sounds.stage,
    models.stage,
    blocks.stage,
    effect_textures.stage,
    particles_2d.stage,
    prefabs.stage,
    worlds.stage,
    mines.stage,
    robots.stage,
    previews.stage,
    videos.stage,
    interface.stage,
    resources.stage,
    catalogues.stage,
    versions.stage,
]


class Build:
    def __init__(self, source: pathlib.Path, out: pathlib.Path, jobs: int = None):
        self.source = source.resolve()
        self.out = out.resolve()
        self.manifest = ResourceManifest()
        self.workers = jobs or min(os.cpu_count() or 1, MAX_WORKERS)
        self.etags = {}  # path below out -> etag, of every file this build produced
        self.ran = 0
        self._code_digest = _digest_of_compiler()
        self._previous = _read_stamps(self.out)
        self._stamps = {}
        self._job_keys = set()

    def run_jobs(self, jobs: "list[Job]") -> list:
        """Runs the jobs (stale ones in parallel) and returns their results in the jobs' order."""
        digests = []
        for job in jobs:
            if job.key in self._job_keys:
                raise ValueError(f"two jobs are called {job.key}")
            self._job_keys.add(job.key)
            digests.append(self._digest_of(job))
        results = [None] * len(jobs)
        stale = []
        for index, (job, digest) in enumerate(zip(jobs, digests)):
            previous = self._previous.get(job.key)
            if previous and previous["digest"] == digest and self._outputs_intact(previous):
                results[index] = previous
            else:
                stale.append(index)
        if stale:
            fresh = self._execute([jobs[index] for index in stale])
            for index, result in zip(stale, fresh):
                result["digest"] = digests[index]
                result["etags"] = self._hash_outputs(result["files"])
                results[index] = result
            self.ran += len(stale)
        for job, result in zip(jobs, results):
            self._stamps[job.key] = result
            self.etags.update(result["etags"])
            for written in result.get("resources", []):
                self.manifest.add_entry(written)
            for written in result.get("rules", []):
                self.manifest.add_rule(written)
        return results

    def write_file(self, relative: str, content: bytes):
        """For stages that write a file themselves (the manifest, the versioning data): written only when changed."""
        write_output(self.out, relative, content)
        self.etags[relative] = etag_of(content)

    def finish(self):
        """Removes what earlier builds wrote and this one did not, then saves the stamps."""
        for key, previous in self._previous.items():
            for relative in previous.get("files", []):
                if relative not in self.etags and (self.out / relative).is_file():
                    (self.out / relative).unlink()
        job_files = {name for result in self._stamps.values() for name in result["files"]}
        self._stamps["__direct__"] = {"files": sorted(set(self.etags) - job_files)}
        stamps = {"format": STAMP_FORMAT, "jobs": self._stamps}
        (self.out / STAMP_FILE).write_text(json.dumps(stamps, indent=1))

    def _digest_of(self, job: Job) -> str:
        digest = hashlib.sha256()
        digest.update(self._code_digest.encode())
        digest.update(f"{job.function.__module__}.{job.function.__qualname__}".encode())
        digest.update(json.dumps(job.params, sort_keys=True).encode())
        for relative in sorted(job.inputs):
            digest.update(str(relative).encode() + b"\0")
            digest.update(_read_input(self.source, relative))
        return digest.hexdigest()

    def _outputs_intact(self, previous: dict) -> bool:
        for relative in previous["files"]:
            path = self.out / relative
            if not path.is_file() or path.stat().st_size != previous["sizes"].get(relative, -1):
                return False
        return True

    def _hash_outputs(self, files: list) -> dict:
        return {relative: etag_of((self.out / relative).read_bytes()) for relative in files}

    def _execute(self, jobs: list) -> list:
        if len(jobs) == 1 or self.workers == 1:
            outcomes = [_run_job(job.function, self.source, self.out, job.params) for job in jobs]
        else:
            with concurrent.futures.ProcessPoolExecutor(max_workers=min(self.workers, len(jobs))) as pool:
                futures = [pool.submit(_run_job, job.function, self.source, self.out, job.params) for job in jobs]
                outcomes = [future.result() for future in futures]
        for job, outcome in zip(jobs, outcomes):
            outcome.setdefault("resources", [])
            outcome.setdefault("rules", [])
            outcome["files"] = sorted(outcome.get("files", []))
            outcome["sizes"] = {relative: (self.out / relative).stat().st_size for relative in outcome["files"]}
        return outcomes


def _run_job(function, source: pathlib.Path, out: pathlib.Path, params: dict) -> dict:
    return function(source, out, **params)


def _read_input(source: pathlib.Path, relative) -> bytes:
    path = pathlib.Path(relative)
    return path.read_bytes() if path.is_absolute() else (source / relative).read_bytes()


def _read_stamps(out: pathlib.Path) -> dict:
    try:
        stamps = json.loads((out / STAMP_FILE).read_text())
    except (OSError, ValueError):
        return {}
    return stamps.get("jobs", {}) if stamps.get("format") == STAMP_FORMAT else {}


def _digest_of_compiler() -> str:
    """Any change to the compiler's own code makes every job stale."""
    digest = hashlib.sha256()
    root = pathlib.Path(__file__).parent
    for path in sorted(root.rglob("*.py")):
        digest.update(str(path.relative_to(root)).encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def run(source: pathlib.Path, out: pathlib.Path, jobs: int = None) -> Build:
    out.mkdir(parents=True, exist_ok=True)
    build = Build(source, out, jobs)
    for stage in STAGES:
        stage(build)
    build.finish()
    return build
