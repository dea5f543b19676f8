"""Draws the pictures of two commits and lists those that differ: shots_diff.py A B [GLOB].

Each commit is checked out in turn into one temporary worktree below build/, so the second is an
incremental build of the first, and each draws its pictures with its own `./dev shots GLOB`. The
pictures that differ are kept in build/shots-diff/A and build/shots-diff/B; the worktree and its
build are removed at the end, whatever happens. JOBS limits the build, as for ./dev.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

KEPT = Path("build/shots-diff")


def git(*arguments, folder="."):
    return subprocess.run(["git", "-C", str(folder), *arguments], capture_output=True, text=True,
                          check=True).stdout.strip()


def pixels(path):
    """The size and the rows of an 8-bit PNG without interlacing, or None for any other."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    at, header, packed = 8, None, bytearray()
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    if header is None:
        return None
    width, height, depth, colour, _, _, interlaced = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or interlaced or channels is None:
        return None
    raw = zlib.decompress(bytes(packed))
    stride = width * channels
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        unfilter(kind, line, above, channels)
        rows.append(bytes(line))
        above = line
    return (width, height, channels), rows


def unfilter(kind, line, above, step):
    if kind == 1:
        for i in range(step, len(line)):
            line[i] = (line[i] + line[i - step]) & 255
    elif kind == 2:
        for i in range(len(line)):
            line[i] = (line[i] + above[i]) & 255
    elif kind == 3:
        for i in range(len(line)):
            left = line[i - step] if i >= step else 0
            line[i] = (line[i] + ((left + above[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(len(line)):
            a = line[i - step] if i >= step else 0
            b, c = above[i], above[i - step] if i >= step else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def difference(first, second):
    """How two pictures differ, in words, or None where they are the same."""
    if first.read_bytes() == second.read_bytes():
        return None
    one, other = pixels(first), pixels(second)
    if one is None or other is None:
        return "differs"
    if one[0] != other[0]:
        return f"size {one[0][0]}x{one[0][1]} against {other[0][0]}x{other[0][1]}"
    step = one[0][2]
    count = 0
    for row, against in zip(one[1], other[1]):
        if row != against:
            count += sum(row[i:i + step] != against[i:i + step] for i in range(0, len(row), step))
    return f"{count} pixels" if count else None


def pictures(folder):
    return {path.relative_to(folder).as_posix() for path in folder.rglob("*.png")}


def draw(tree, commit, wanted, into):
    git("checkout", "--quiet", "--detach", commit, folder=tree)
    shutil.rmtree(tree / "build" / "shots", ignore_errors=True)
    # Both checkouts lie below the project, so a compiler cache that counts paths from the
    # project finds the builds of the project's own tree.
    env = dict(os.environ, CCACHE_BASEDIR=str(Path.cwd()))
    run = subprocess.run(["./dev", "shots", wanted], cwd=tree, env=env)
    if run.returncode:
        sys.exit(f"{commit} did not draw its pictures")
    shutil.move(tree / "build" / "shots", into)


def main(first, second, wanted="*"):
    try:
        commits = [git("rev-parse", "--verify", "--quiet", name + "^{commit}")
                   for name in (first, second)]
    except subprocess.CalledProcessError:
        sys.exit(f"{first} or {second} is not a commit")
    Path("build").mkdir(exist_ok=True)
    temporary = Path(tempfile.mkdtemp(prefix="shots-diff-", dir="build")).resolve()
    tree = temporary / "tree"
    try:
        git("worktree", "add", "--quiet", "--detach", str(tree), commits[0])
        for commit, side in zip(commits, "AB"):
            draw(tree, commit, wanted, temporary / side)
        a, b = temporary / "A", temporary / "B"
        shutil.rmtree(KEPT, ignore_errors=True)
        changed = 0
        for name in sorted(pictures(a) | pictures(b)):
            if not (a / name).exists() or not (b / name).exists():
                how = f"only in {first if (a / name).exists() else second}"
            else:
                how = difference(a / name, b / name)
            if how is None:
                continue
            changed += 1
            print(f"{name}: {how}")
            for side in (a, b):
                if (side / name).exists():
                    (KEPT / side.name / name).parent.mkdir(parents=True, exist_ok=True)
                    shutil.copy2(side / name, KEPT / side.name / name)
        total = len(pictures(a) | pictures(b))
        print(f"{changed} of {total} pictures differ" + (f", kept in {KEPT}" if changed else ""))
        return 1 if changed else 0
    finally:
        subprocess.run(["git", "worktree", "remove", "--force", str(tree)], capture_output=True)
        shutil.rmtree(temporary, ignore_errors=True)
        subprocess.run(["git", "worktree", "prune"], capture_output=True)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
