"""Fails when a file includes a folder that stands above its own, or one screen includes another."""

import re
import sys
from pathlib import Path

# From the top down: a folder may include itself and those after it.
LAYERS = ["shell/", "com/views/", "com/views/modules/", "com/views/modules/kit/", "com/models/",
          "figure/", "com/utils/", "com/service/", "com/models/rules/", "platform/"]
SERVER_MAY_USE = ("platform/amf/", "com/models/rules/")


def layer(path):
    folders = [folder for folder in LAYERS if path.startswith(folder)]
    return LAYERS.index(max(folders, key=len)) if folders else None


def includes(folder):
    for file in sorted(Path(folder).rglob("*")):
        if file.suffix in (".h", ".cpp"):
            for name in re.findall(r'^#include "(.+)"', file.read_text(), re.M):
                if layer(name) is not None:
                    yield file, name


def breaches():
    for file, name in includes("src"):
        own = layer(file.relative_to("src").as_posix())
        other_screen = name.endswith("View.h") and Path(name).stem != file.stem
        if own is not None and (layer(name) < own or (own == layer(name) == 1 and other_screen)):
            yield f"{file} must not include {name}"
    for file, name in includes("server"):
        if not name.startswith(SERVER_MAY_USE):
            yield f"{file} must not include {name}"
    for file in Path("src").rglob("*.qml"):
        if re.search(r"^\s*(\w+: )?Text \{", file.read_text(), re.M):
            yield f"{file} uses Text, which can fetch addresses: use PlainText or HtmlText"


sys.exit("\n".join(breaches()) or None)
