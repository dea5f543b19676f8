"""Runs each scene of zeva-shots in a process of its own: shots.py BUILD JOBS GLOB."""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

program, jobs, wanted = f"{sys.argv[1]}/tests/zeva-shots", int(sys.argv[2]), sys.argv[3]


def scenes():
    listing = subprocess.run([program, "--gtest_list_tests", f"--gtest_filter=*{wanted}*"],
                             capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        if line.startswith(" "):
            yield suite + line.split()[0]
        else:
            suite = line.split()[0]


def passes(scene):
    run = subprocess.run([program, f"--gtest_filter={scene}"], capture_output=True, text=True)
    if run.returncode:
        print(run.stdout, run.stderr, flush=True)
    return run.returncode == 0


# The contact sheets are made of the other scenes' pictures, so they come last.
found = list(scenes())
with ThreadPoolExecutor(jobs) as pool:
    results = list(pool.map(passes, [scene for scene in found if not scene.startswith("Contact")]))
results += [passes(scene) for scene in found if scene.startswith("Contact")]
print(f"{sum(results)} of {len(results)} scenes saved in build/shots")
sys.exit(not (results and all(results)))
