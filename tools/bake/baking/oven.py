"""Brings the baked folder in line with a plan, running only the jobs whose results it lacks."""

from concurrent.futures import ProcessPoolExecutor, as_completed

from .fault import WRONG_FORM, Fault, wrong_form
from .store import write_whole


class Oven:
    """`keys` says which result each baked file holds, and is kept true as files are written and removed."""

    def __init__(self, project, cache, keys):
        self._project = project
        self._cache = cache
        self.keys = keys
        self.written = 0

    def stale(self, plan):
        return {name: output for name, output in plan.outputs.items() if self.keys.get(name) != output.key}

    def bake(self, outputs):
        """Returns the faults of the jobs that failed."""
        waiting = {}
        for name, output in outputs.items():
            if (content := self._cache.get(output.key)) is not None:
                self._write(name, output, content)
            else:
                waiting.setdefault(output.job.key, {})[name] = output
        return sorted(self._run(waiting.values()))

    def remove_all_but(self, names):
        baked = self._project.baked
        for name in self._project.baked_names() - names:
            (baked / name).unlink()
            self.keys.pop(name, None)
        for folder in sorted(filter(lambda path: path.is_dir(), baked.rglob("*")), reverse=True):
            if not any(folder.iterdir()):
                folder.rmdir()

    def _run(self, groups):
        with ProcessPoolExecutor() as pool:
            running = {pool.submit(_run_job, next(iter(outputs.values())).job): outputs for outputs in groups}
            for finished in as_completed(running):
                outputs = running.pop(finished)
                try:
                    self._keep(outputs, finished.result())
                except Fault as fault:
                    name, output = next(iter(outputs.items()))
                    yield f"{output.source}: {name}: {fault}"

    def _keep(self, outputs, results):
        for name, output in outputs.items():
            self._cache.put(output.key, results[output.index])
            self._write(name, output, results[output.index])

    def _write(self, name, output, content):
        write_whole(self._project.baked / name, content)
        self.keys[name] = output.key
        self.written += 1


def _run_job(job):
    """Some options are only used, and so found wrong, while the job runs."""
    try:
        return job.make(*job.arguments)
    except WRONG_FORM as error:
        raise wrong_form(error) from None
