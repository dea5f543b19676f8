"""Runs clang-tidy over the program's, the server's, the tests' and the benchmarks' sources.

tidy.py BUILD JOBS [PATTERN]

A run takes minutes, so a line every half minute says how many files are done.
"""

import json
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, wait
from pathlib import Path

PROGRESS_EVERY = 30  # seconds

build, jobs = Path(sys.argv[1]), int(sys.argv[2])
pattern = sys.argv[3] if len(sys.argv) > 3 else ""
ours = tuple(str(Path(folder).resolve()) + "/" for folder in ("src", "server", "tests", "bench"))
entries = [entry for entry in json.loads((build / "compile_commands.json").read_text())
           if entry["file"].startswith(ours) and re.search(pattern, entry["file"])]


def is_clean(entry):
    run = subprocess.run(["clang-tidy", "--quiet", "-p", build, entry["file"]],
                         capture_output=True, text=True)
    if run.returncode:
        print(run.stdout, flush=True)
    return run.returncode == 0


def taken(seconds):
    return f"{int(seconds) // 60} min {int(seconds) % 60:02d} s"


started = time.monotonic()
print(f"clang-tidy: {len(entries)} files, {jobs} at once", flush=True)
with ThreadPoolExecutor(jobs) as pool:
    futures = [pool.submit(is_clean, entry) for entry in entries]
    pending = set(futures)
    while pending:
        _, pending = wait(pending, timeout=PROGRESS_EVERY)
        if pending:
            print(f"clang-tidy: {len(entries) - len(pending)} of {len(entries)} files done in "
                  f"{taken(time.monotonic() - started)}", flush=True)
    results = [future.result() for future in futures]
print(f"clang-tidy: {sum(results)} of {len(results)} files clean in "
      f"{taken(time.monotonic() - started)}")
sys.exit(not all(results))
