"""Fails when a file includes what its place in the tree forbids, or a layout holds a rule.

check_layers.py [--self-test]: checks the tree it is run in, or first tries itself on small
trees. An include counts by the file that the compiler finds for it, whatever its spelling. A
layout holds a rule where a binding compares the data that it shows, or builds, chooses or lists a
text to show: the class behind the layout decides those. A reply is read by key only by the records
that it is read into, and by the call node, which reads its envelope.
"""

import posixpath
import re
import sys
import tempfile
from pathlib import Path

# From the top down: a folder of src/ may include itself and those after it. Below com/views/,
# each feature has a folder of its own, and they share one layer.
LAYERS = ["shell/", "com/views/", "com/views/kit/", "com/models/", "figure/", "com/utils/",
          "com/service/", "com/models/rules/", "ui/clip/", "ui/", "platform/"]
FEATURES = LAYERS.index("com/views/")
# What a feature's folder may include of another's, and nothing else: the earlier screens are
# built of today's panels, the advert flow runs wherever an advert is offered, the store pictures
# the items that it sells and finds as the gear does, and the ludus shows its news on the board.
BORROWS = {
    "arena": {"ads"},
    "classic": {"ads", "arena", "gear"},
    "hud": {"ads"},
    "ludus": {"social"},
    "progress": {"ads"},
    "store": {"ads", "gear"},
}
SERVER_MAY_USE = ("platform/amf/", "com/models/rules/")
# The one file of the game that may reach the practice server: it starts the one built in.
STARTS_SERVER = "src/main.cpp"
HARNESS = "tests/support/"
# Where the compiler looks for an include after the including file's own folder.
SEARCHED = ("src", "", "tests")
CHECKED = ("src", "server", "tests", "bench")
# The class that Model lets write its state by name, for the tests' fixtures alone.
STAGE = re.compile(r"^[ \t]*(?:class|struct)[ \t]+ModelStage\b(?![ \t]*;)", re.M)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)


def layer(path):
    """The layer of a path below src/, or None."""
    folders = [folder for folder in LAYERS if path.startswith(folder)]
    return LAYERS.index(max(folders, key=len)) if folders else None


def resolve(root, file, form, name):
    """The path from the root of the file that an include finds, or None where the tree has none."""
    folders = ([posixpath.dirname(file)] if form == '"' else []) + list(SEARCHED)
    for folder in folders:
        path = posixpath.normpath(posixpath.join(folder, name))
        if not path.startswith("../") and (root / path).is_file():
            return path
    return None


def includes(root):
    for top in CHECKED:
        for file in sorted((root / top).rglob("*")):
            if file.suffix in (".h", ".cpp"):
                own = file.relative_to(root).as_posix()
                for form, name in INCLUDE.findall(file.read_text()):
                    target = resolve(root, own, form, name)
                    if target is not None:
                        yield own, target


def feature(path):
    """The feature whose folder holds a path below src/, or None."""
    if layer(path) != FEATURES:
        return None
    parts = path.split("/")
    return parts[2] if len(parts) > 3 else None


def is_screen(path):
    return path.endswith("View.h") and layer(path) == FEATURES


def forbidden(own, target):
    """Why `own` must not include `target`, or None where it may."""
    top, _, rest = own.partition("/")
    to, _, inner = target.partition("/")
    if target.endswith(".cpp"):
        return "a source file"
    if to in ("tests", "bench") and top not in ("tests", "bench"):
        return "a test"
    if top == "src":
        if to == "server":
            return None if own == STARTS_SERVER else "the server"
        if to != "src" or layer(rest) is None or layer(inner) is None:
            return None
        if layer(inner) < layer(rest):
            return "a folder above its own"
        if is_screen(inner) and layer(rest) == FEATURES and Path(inner).stem != Path(rest).stem:
            return "another screen"
        mine, theirs = feature(rest), feature(inner)
        if mine and theirs and theirs != mine and theirs not in BORROWS.get(mine, ()):
            return f"another feature, which {mine} does not borrow from"
    if top == "server" and to == "src" and not inner.startswith(SERVER_MAY_USE):
        return "what the server does not share"
    if to == "tests" and not target.startswith(HARNESS):
        if own.startswith(HARNESS) or posixpath.dirname(target) != posixpath.dirname(own):
            return "another test's own file"
    return None


# What a binding reads its data from: the game state, a list's entry, and the objects that a
# layout is given.
DATA_ROOTS = {"Model", "modelData", "model", "view", "row", "card", "item"}
COMPARISON = re.compile(r"(?<![=!<>])(?:===?|!==?|<=?|>=?)(?![=>])")
# Properties that put their text in front of the player.
SHOWN = {"text", "title", "name", "subText", "caption", "label", "heading", "message", "value",
         "prompt", "hint", "note"}
JOINED = re.compile(r"""["'`]\s*\+|\+\s*["'`]|\.arg\(|\$\{""")
BINDING = re.compile(r"^[ \t]*(?:(?:readonly|required|default)[ \t]+)*(?:property[ \t]+[\w<>.]+[ \t]+)?"
                     r"([\w.]+)[ \t]*:[ \t]*(.*)$")
REQUIRED = re.compile(r"^\s*required\s+property\s+([\w<>.]+)\s+(\w+)", re.M)
# Items that a layout is given to place things by, not data.
PLACES = {"Item", "Flickable", "ListView", "GridView"}
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'')


DECLARED = re.compile(r"^[ \t]*(?:(?:readonly|default)[ \t]+)*property[ \t]+[\w<>.]+[ \t]+(\w+)[ \t]*:", re.M)
# Both sides of a choice, `a ? b : c`, `a || b` or `a ?? b`, but not `?.`.
CHOICE = re.compile(r"\?(?![.?])|\|\||\?\?")
LOGIC = re.compile(r"&&|\|\||\?\?")
# What changes a text rather than shows it: its case, a piece of it, a part put in its place.
TEXT_METHODS = re.compile(r"\.(?:toLowerCase|toUpperCase|toLocaleLowerCase|toLocaleUpperCase|"
                          r"charAt|slice|substring|substr|trim\w*|replace\w*|split|padStart|padEnd|"
                          r"repeat)\s*\(")
FUNCTION = re.compile(r"^[ \t]*function[ \t]+(\w+)[ \t]*\(([^)]*)\)[ \t]*\{", re.M)


def closing(text, start):
    """Where the block that opens at `start` ends."""
    depth = 0
    for at in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return at + 1
    return len(text)


def bindings(text):
    """The line, property and expression of each binding, handlers left out, and of each
    function's body, under the function's name, with the names that the function's own
    parameters hide."""
    lines = text.split("\n")
    number = 0
    while number < len(lines):
        found = BINDING.match(lines[number])
        start = number
        number += 1
        if not found:
            continue
        name, expression = found.groups()
        last = name.split(".")[-1]
        if re.match(r"on[A-Z]", last) or last == "id" or re.match(r"[A-Z]\w*\s*\{", expression):
            continue
        depth = expression.count("{") - expression.count("}")
        while depth > 0 and number < len(lines):
            expression += "\n" + lines[number]
            depth += lines[number].count("{") - lines[number].count("}")
            number += 1
        if expression.lstrip().startswith("function"):
            continue
        yield start + 1, last, expression, set()
    for found in FUNCTION.finditer(text):
        # A handler of a signal, in Connections, is one call into the class like any other.
        if not re.match(r"on[A-Z]", found.group(1)):
            body = text[found.end() - 1:closing(text, found.end() - 1)]
            hidden = set(re.findall(r"\w+", found.group(2)))
            yield text.count("\n", 0, found.start()) + 1, found.group(1), body, hidden


def reader(names):
    """Finds a read of one of the names, straight, through `root.` or `parent.`, or through an id."""
    return re.compile(r"(?<![\w.])(?:\w+\.)?(?:" + "|".join(sorted(names)) + r")\b(?!\s*:)")


def data_names(text, given):
    """What a layout reads its data from: the roots, what it is given, and every property of its
    own that is bound to one of those, however many steps away."""
    names = DATA_ROOTS | given - {"index"}
    declared = {found.group(1): binding_at(text, found.end()) for found in DECLARED.finditer(text)}
    while True:
        reads = reader(names)
        more = {name for name, expression in declared.items()
                if name not in names and reads.search(LITERAL.sub('""', expression))}
        if not more:
            return names
        names |= more


def binding_at(text, start):
    """The expression of a binding from `start` to the end of its line, or of its block."""
    end = text.find("\n", start)
    expression = text[start:end if end >= 0 else len(text)]
    if expression.count("{") > expression.count("}"):
        brace = text.index("{", start)
        expression = text[start:closing(text, brace)]
    return expression


def rules(root):
    for file in sorted((root / "src").rglob("*.qml")):
        text = re.sub(r"//[^\n]*", "", file.read_text())
        given = {name for kind, name in REQUIRED.findall(text) if kind not in PLACES}
        names = data_names(text, given)
        own = file.relative_to(root).as_posix()
        for line, name, expression, hidden in bindings(text):
            reads = reader(names - hidden) if names - hidden else re.compile("(?!)")
            plain = LITERAL.sub('""', expression)
            read = len(reads.findall(plain))
            if COMPARISON.search(plain) and read:
                yield f"{own}:{line}: {name} compares data: decide it in the class"
            if TEXT_METHODS.search(plain) and read:
                yield f"{own}:{line}: {name} changes a text: give the text from the class"
            if name in SHOWN and JOINED.search(expression):
                yield f"{own}:{line}: {name} builds a text: build it in the class"
            elif name in SHOWN and CHOICE.search(plain) and (read or LITERAL.search(
                    expression.replace('""', ""))):
                yield f"{own}:{line}: {name} chooses a text: choose it in the class"
            elif LOGIC.search(plain) and read > 1:
                yield f"{own}:{line}: {name} combines data: decide it in the class"
            if re.search(r'\[\s*""\s*,', plain):
                yield f"{own}:{line}: {name} lists texts: keep the list in the class"


# Where a reply may be read by key: the records, the call node's envelope, and the reply's own type.
READ_BY_RECORDS = ("src/com/models/", "src/com/utils/CallNode.cpp", "src/com/utils/CallResult.")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# A name declared as a reply: a variable, a parameter or a member, or a function that returns one.
REPLY_NAME = re.compile(r"\bCallResult\b(?:[ \t]+const\b)?[ \t]*[&*]?[ \t]*(\w+)")
# One step into a reply: by a key, by a row's number, or to its rows or its names.
STEP = re.compile(r"\s*(?:\[|\.row\s*\(|\.rows\s*\(|\.keys\s*\()")


def closing_of(text, start, open_, close):
    """The index just after the bracket that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        depth += (text[index] == open_) - (text[index] == close)
        if depth == 0:
            return index + 1
    return len(text)


def steps(text, start):
    """The steps into a reply from `start`, and where they end."""
    count = 0
    while found := STEP.match(text, start):
        bracket = found.end() - 1
        pair = ("[", "]") if text[bracket] == "[" else ("(", ")")
        start = closing_of(text, bracket, *pair)
        count += 1
    return count, start


def reply_functions(root):
    """The functions of the game that return a reply or a part of one, such as a cached block."""
    names = set()
    for file in sorted((root / "src").rglob("*.h")):
        own = file.relative_to(root).as_posix()
        if not own.startswith("src/com/utils/CallResult."):
            text = COMMENT.sub("", file.read_text())
            names |= {found.group(1) for found in REPLY_NAME.finditer(text)
                      if re.match(r"\s*\(", text[found.end():])}
    return names - {"operator"}


def reply_reads(root):
    """Each read of a reply by key outside the records: the file, the line and the steps taken."""
    functions = reply_functions(root)
    for file in sorted((root / "src").rglob("*")):
        own = file.relative_to(root).as_posix()
        if file.suffix not in (".h", ".cpp") or own.startswith(READ_BY_RECORDS):
            continue
        text = COMMENT.sub(lambda found: re.sub(r"[^\n]", " ", found.group()), file.read_text())
        header = file.with_suffix(".h")
        declared = text + (COMMENT.sub("", header.read_text()) if header.is_file() else "")
        names = {found.group(1) for found in REPLY_NAME.finditer(declared)} - {"operator", "const"}
        # A name that `auto` gives a reply's part, or one of its rows, is a reply too.
        while True:
            given = [rf"{re.escape(name)}\b" for name in sorted(names)]
            given += [rf"(?:\w+(?:\.|->))?{re.escape(name)}\s*\(\s*\)" for name in sorted(functions)]
            reads = re.compile(r"\bauto\b[ \t]*&{0,2}[ \t]*(\w+)\s*[=:]\s*(?:" + "|".join(given) + ")")
            more = set()
            for found in reads.finditer(text):
                _, end = steps(text, found.end())
                if re.match(r"\s*[;)]", text[end:]) and found.group(1) not in names:
                    more.add(found.group(1))
            if not more:
                break
            names |= more
        starts = [rf"(?<![\w:]){re.escape(name)}\b" for name in sorted(names)]
        starts += [rf"(?<![\w:]){re.escape(name)}\s*\(\s*\)" for name in sorted(functions)]
        if not starts:
            continue
        for found in re.finditer("|".join(starts), text):
            count, _ = steps(text, found.end())
            if count:
                yield own, text.count("\n", 0, found.start()) + 1, count


def unread_replies(root):
    for own, line, _ in reply_reads(root):
        yield f"{own}:{line}: reads a reply by key: read it into its record in src/com/models"


def stages(root):
    """The files outside the tests that declare the class that may write the game state."""
    for top in CHECKED:
        if top == "tests":
            continue
        for file in sorted((root / top).rglob("*")):
            if file.suffix in (".h", ".cpp") and STAGE.search(file.read_text()):
                yield file.relative_to(root).as_posix()


def breaches(root):
    yield from rules(root)
    yield from unread_replies(root)
    for own in stages(root):
        yield f"{own} declares ModelStage, which writes the game state: only a test may"
    for own, target in includes(root):
        if why := forbidden(own, target):
            yield f"{own} must not include {target}: {why}"
    for file in sorted((root / "src" / "com" / "views").glob("*.*")):
        yield f"src/com/views/{file.name} lies outside a feature's folder"
    for top in ("src", "tests"):
        for file in sorted((root / top).rglob("*.qml")):
            if re.search(r"^\s*(\w+: )?Text \{", file.read_text(), re.M):
                yield (f"{file.relative_to(root).as_posix()} uses Text, which can fetch addresses:"
                       " use PlainText or HtmlText")


# Small trees, each with the breaches that it must give.
SAMPLES = [
    ("screens include only their own header and what lies below", {
        "src/com/views/arena/PitsView.h": '#include "com/views/kit/Screen.h"',
        "src/com/views/arena/PitsView.cpp": '#include "PitsView.h"\n#include "Podium.h"\n'
                                            '#include "moc_PitsView.cpp"',
        "src/com/views/arena/Podium.h": '#include "com/views/ads/AdvertFlow.h"',
        "src/com/views/ads/AdvertFlow.h": "",
        "src/com/views/classic/ArenaLayout.h": '#include "com/views/arena/Podium.h"',
        "src/com/views/kit/Screen.h": '#include "../../models/Model.h"\n#include "ui/Picture.h"',
        "src/com/models/Model.h": "",
        "src/ui/Picture.h": "",
        "src/ui/clip/Clip.h": '#include "ui/Picture.h"\n#include "platform/Timer.h"',
        "src/platform/Timer.h": "",
        "src/main.cpp": '#include "server/Server.h"\n#include "com/views/arena/PitsView.h"',
        "server/Server.h": '#include "platform/amf/Amf.h"\n#include "server/Game.h"',
        "server/Game.h": "",
        "src/platform/amf/Amf.h": "",
    }, []),
    ("a screen or panel reaches a screen by every spelling", {
        "src/com/views/arena/PitsView.h": "",
        "src/com/views/arena/WantedView.cpp": '#include "com/views/arena/PitsView.h"',
        "src/com/views/arena/Podium.cpp": '#include "PitsView.h"',
        "src/com/views/classic/ArenaView.cpp": '  #  include <com/views/arena/PitsView.h>',
        "src/com/views/classic/ArenaLayout.cpp": '#include "../classic/../arena/PitsView.h"',
    }, [f"src/com/views/{name}.cpp must not include src/com/views/arena/PitsView.h: another screen"
        for name in ("arena/Podium", "arena/WantedView", "classic/ArenaLayout", "classic/ArenaView")]),
    ("a feature borrows only what its table names, and lies in its own folder", {
        "src/com/views/arena/Podium.h": "",
        "src/com/views/gear/Gear.h": "",
        "src/com/views/store/SackLayout.cpp": '#include "com/views/gear/Gear.h"',
        "src/com/views/ludus/LudusCard.cpp": '#include "../arena/Podium.h"',
        "src/com/views/arena/FightCard.cpp": '#include "com/views/classic/ItemRow.h"',
        "src/com/views/classic/ItemRow.h": '#include "com/views/gear/Gear.h"',
        "src/com/views/Stray.h": "",
    }, ["src/com/views/arena/FightCard.cpp must not include src/com/views/classic/ItemRow.h:"
        " another feature, which arena does not borrow from",
        "src/com/views/ludus/LudusCard.cpp must not include src/com/views/arena/Podium.h:"
        " another feature, which ludus does not borrow from",
        "src/com/views/Stray.h lies outside a feature's folder"]),
    ("a folder reaches one above it by a relative path", {
        "src/com/views/arena/Podium.h": "",
        "src/com/views/kit/Component.cpp": '#include "../arena/Podium.h"',
        "src/com/models/Model.cpp": '#include "../views/kit/Component.h"',
        "src/com/views/kit/Component.h": "",
        "src/ui/Art.cpp": '#include "clip/Clip.h"',
        "src/ui/clip/Clip.h": "",
    }, ["src/com/models/Model.cpp must not include src/com/views/kit/Component.h:"
        " a folder above its own",
        "src/com/views/kit/Component.cpp must not include src/com/views/arena/Podium.h:"
        " a folder above its own",
        "src/ui/Art.cpp must not include src/ui/clip/Clip.h: a folder above its own"]),
    ("the server and the game keep to their own", {
        "server/Game.cpp": '#include "com/models/Model.h"\n#include "com/models/rules/Price.h"',
        "src/com/models/Model.h": '#include "server/Game.h"',
        "src/com/models/rules/Price.h": "",
        "server/Game.h": "",
        "src/shell/ZEVA.cpp": '#include "support/GameTest.h"\n#include "Loader.cpp"',
        "src/shell/Loader.cpp": "",
        "tests/support/GameTest.h": "",
    }, ["server/Game.cpp must not include src/com/models/Model.h: what the server does not share",
        "src/com/models/Model.h must not include server/Game.h: the server",
        "src/shell/ZEVA.cpp must not include src/shell/Loader.cpp: a source file",
        "src/shell/ZEVA.cpp must not include tests/support/GameTest.h: a test"]),
    ("a test uses the harness and its own folder's files, and the harness no test's", {
        "tests/server/ServerTest.h": "",
        "tests/server/FightTest.cpp": '#include "ServerTest.h"\n#include "support/GameTest.h"',
        "tests/shell/StartTest.cpp": '#include "server/ServerTest.h"\n#include "../game/Drive.h"',
        "tests/game/Drive.h": "",
        "tests/support/GameTest.h": '#include "game/Drive.h"\n#include "server/Game.h"',
        "tests/support/Monkey.cpp": '#include "GameTest.h"',
        "server/Game.h": "",
        "bench/Fight.cpp": '#include "support/GameTest.h"\n#include "server/ServerTest.h"',
    }, ["bench/Fight.cpp must not include tests/server/ServerTest.h: another test's own file",
        "tests/shell/StartTest.cpp must not include tests/game/Drive.h: another test's own file",
        "tests/shell/StartTest.cpp must not include tests/server/ServerTest.h:"
        " another test's own file",
        "tests/support/GameTest.h must not include tests/game/Drive.h: another test's own file"]),
    ("only a test may declare the class that writes the game state", {
        "src/com/models/Model.h": "class Model {\n    friend class ModelStage;\n};",
        "src/com/views/store/Till.cpp": "class ModelStage\n{\n};",
        "server/Cheat.h": "struct ModelStage : Base {};",
        "bench/Setup.cpp": "class ModelStage;\nclass ModelStage {};",
        "tests/support/ModelStage.h": "class ModelStage\n{\n};",
    }, [f"{name} declares ModelStage, which writes the game state: only a test may"
        for name in ("bench/Setup.cpp", "server/Cheat.h", "src/com/views/store/Till.cpp")]),
    ("no layout uses Text", {
        "src/com/views/classic/ArenaViewForm.qml": "Item {\n    Text {\n    }\n}\n",
        "tests/shots/Sheet.qml": "Item {\n    label: Text {\n    }\n}\n",
        "src/com/views/progress/TaskViewForm.qml": "Item {\n    PlainText {\n    }\n}\n",
    }, [f"{name} uses Text, which can fetch addresses: use PlainText or HtmlText"
        for name in ("src/com/views/classic/ArenaViewForm.qml", "tests/shots/Sheet.qml")]),
    ("a layout places and binds, and its class decides", {
        "src/com/views/classic/ShopRowForm.qml": """Item {
    required property ShopRow view
    required property Flickable flickable
    property color tone: view.itemCost > Model.currentCoin ? Theme.red : Theme.cream
    visible: flickable.contentHeight > height && text !== ""
    Label {
        text: "Buy " + root.view.itemName
        name: root.view.isWin ? "Victory" : "Defeat"
        opacity: root.view.isWin ? 1 : 0.5
        icon: ["Vigor", "Willpower"].includes(stat) ? "icon" : ""
        onClicked: root.view.count > 0 ? root.view.buy() : null
    }
}""",
    }, ["src/com/views/classic/ShopRowForm.qml:4: tone compares data: decide it in the class",
        "src/com/views/classic/ShopRowForm.qml:7: text builds a text: build it in the class",
        "src/com/views/classic/ShopRowForm.qml:8: name chooses a text: choose it in the class",
        "src/com/views/classic/ShopRowForm.qml:10: icon lists texts: keep the list in the class"]),
    ("a rule hidden one step away is still a rule", {
        "src/com/views/store/PackForm.qml": """Item {
    id: root
    required property Pack view
    required property string caption
    property int cost: view.itemCost
    property int purse: Model.currentCoin
    readonly property bool affords: cost <= purse
    property int slots: 4
    function fits(count) {
        return count > root.view.limit;
    }
    function at(index) {
        return index > 0 ? slots : 0;
    }
    Label {
        subColor: cost > purse ? Theme.red : Theme.cream
        text: root.view.price || "BUY"
        title: root.view.areaLbl.charAt(0).toUpperCase() + root.view.areaLbl.slice(1)
        name: root.view.changeNote || root.view.priceTxt
        caption: root.view.isFilled ? root.view.gladiatorname : root.view.enemyGladiator
        icon: "icon_" + caption.toLowerCase()
        note: "Your code: " + Model.promoUID
        enabled: view.enabled && !view.used
        visible: root.view.statusbar.visible && (!root.view.navbar.onCapital || shown)
        opacity: root.enabled ? 1 : 0.5
        hint: root.view.hint ?? ""
    }
}""",
    }, [f"src/com/views/store/PackForm.qml:{line}: {what}" for line, what in [
        (7, "affords compares data: decide it in the class"),
        (9, "fits compares data: decide it in the class"),
        (16, "subColor compares data: decide it in the class"),
        (17, "text chooses a text: choose it in the class"),
        (18, "title changes a text: give the text from the class"),
        (19, "name chooses a text: choose it in the class"),
        (20, "caption chooses a text: choose it in the class"),
        (21, "icon changes a text: give the text from the class"),
        (22, "note builds a text: build it in the class"),
        (23, "enabled combines data: decide it in the class"),
        (24, "visible combines data: decide it in the class"),
        (26, "hint chooses a text: choose it in the class"),
    ]]),
    ("a reply is read by key only by its record and by the call node", {
        "src/com/utils/CallResult.h": "class CallResult {\n"
                                      "    CallResult operator[](QAnyStringView key) const;\n"
                                      "    CallResult row(qsizetype index) const;\n};",
        "src/com/utils/CallNode.cpp": 'void CallNode::onReply(const CallResult &reply) {\n'
                                      '    const QString call = reply["CALL"].text();\n}',
        "src/com/models/Model.h": "class Model {\n    const CallResult &locale() const;\n};",
        "src/com/models/ShowRecords.cpp": 'ShowReply::ShowReply(const CallResult &reply)\n'
                                          '    : status(reply["SHOW"]["status"].text()) {}',
        "src/com/views/ads/TheatreView.h": "class TheatreView {\n    CallResult m_last;\n};",
        "src/com/views/ads/TheatreView.cpp": """void TheatreView::onShow(const CallResult &reply)
{
    const ShowReply show(reply);
    const QVariantMap shown{{"status", show.status}};
    QSettings settings;
    settings.setValue("status", shown["status"]);
    // A comment may name reply["SHOW"].
    const QString status = reply["SHOW"]["status"].text();
    const auto first = reply.row(0);
    log(first["id"].text() + m.locale()["title"].text());
    for (const CallResult &row : reply["LIST"].rows())
        log(row.text() + m_last["id"].text());
    for (const auto &entry : m.locale().rows())
        log(entry["id"].text());
    const auto texts = m.locale();
    log(texts["title"].text() + show.status);
}""",
        "src/com/views/ads/Offer.cpp": 'void Offer::open(const QJsonObject &json) { show(json["id"]); }\n'
                                       'QString Offer::of(const CallResult &item) {'
                                       ' return item[key()].text(); }',
    }, [f"src/com/views/ads/{line}: reads a reply by key: read it into its record in src/com/models"
        for line in ["Offer.cpp:2"] + [f"TheatreView.cpp:{number}"
                                       for number in (8, 9, 10, 10, 11, 12, 13, 14, 16)]]),
]

def self_test():
    failures = []
    for title, files, expected in SAMPLES:
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text + "\n")
            found = sorted(breaches(root))
        if found != sorted(expected):
            failures.append(f"check_layers.py: {title}:\n  expected {sorted(expected)}\n"
                            f"  found    {found}")
    return failures


if __name__ == "__main__":
    found = self_test() if sys.argv[1:] == ["--self-test"] else breaches(Path())
    sys.exit("\n".join(found) or None)
