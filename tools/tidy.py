"""Runs clang-tidy over the program's, the server's, the tests' and the benchmarks' sources.

tidy.py BUILD JOBS [PATTERN]
"""

import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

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


with ThreadPoolExecutor(jobs) as pool:
    results = list(pool.map(is_clean, entries))
print(f"clang-tidy: {sum(results)} of {len(results)} files clean")
sys.exit(not all(results))
