"""Draws every family into OUTPUT/<family>/<name>.svg and lists the pictures in OUTPUT/art.qrc."""

import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def drawn_pictures():
    """Every picture by its name, as its family and its markup."""
    found = {}
    for module in pkgutil.iter_modules([str(Path(__file__).parent / "families")]):
        for name, markup in importlib.import_module(f"families.{module.name}").pictures():
            if name in found:
                sys.exit(f"{module.name} draws {name}, which {found[name][0]} has drawn already")
            found[name] = (module.name, markup)
    return found


def main(output):
    output.mkdir(parents=True, exist_ok=True)
    for stale in output.glob("*/*.svg"):
        stale.unlink()
    entries = []
    for name, (family, markup) in sorted(drawn_pictures().items()):
        (output / family).mkdir(exist_ok=True)
        (output / family / f"{name}.svg").write_text(markup)
        entries.append(f'<file alias="{name}.svg">{family}/{name}.svg</file>\n')
    listing = f'<RCC><qresource prefix="/art">\n{"".join(entries)}</qresource></RCC>\n'
    (output / "art.qrc").write_text(listing)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: build.py OUTPUT")
    main(Path(sys.argv[1]))
