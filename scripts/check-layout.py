#!/usr/bin/env python3
"""Checks the layout of src/ from its #include lines; exits 1 and names what breaks a rule.

- The headless subsystem folders (src/<subsystem>/, without widgets/) include one another one way:
  no cycle, and the lowest two keep to themselves: platform/ includes no other folder, formats/
  only platform/.
- shell/ (and shell/widgets/) offers the window and its services and includes no part's install
  function (a `*Install.h` of another folder): the window's composition lives in app/.
- No source file in src/ is longer than 1,000 lines.
- No member is F-named (`QString FText;`): members are `m_name`.

usage: check-layout.py [SRC_DIR]   (default: the src/ beside this script's folder)
       check-layout.py --self-test   (checks the checker on small made-up trees)
"""

import os
import re
import sys

MAX_LINES = 1000
# What the lowest folders may include besides themselves.
ALLOWED = {"platform": set(), "formats": {"platform"}}
# Files that still break a rule while the layout is being mended; each leaves this list when it
# is mended.
PENDING = set()
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
F_MEMBER = re.compile(r"^\s+[A-Za-z_][\w:<>, *&]*[ *&](F[A-Z][a-z]\w*)\s*(=[^;]*|\{[^}]*\})?;")


def folder_of(rel):
    """The folder a file belongs to: 'document' or 'document/widgets' (deeper ones fold in)."""
    parts = rel.split("/")
    if len(parts) >= 3 and parts[1] == "widgets":
        return parts[0] + "/widgets"
    return parts[0]


def read_sources(src):
    files = {}
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(directory, name)
                files[os.path.relpath(path, src).replace(os.sep, "/")] = path
    return files


def resolve(rel, include, files):
    """The file an include names: beside the includer first, then from src/."""
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), include)).replace(os.sep, "/")
    if beside in files:
        return beside
    return include if include in files else None


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for succ in sorted(graph.get(node, ())):
            if state.get(succ) == "open":
                return stack[stack.index(succ):] + [succ]
            if succ not in state:
                found = visit(succ)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(src):
    files = read_sources(src)
    problems = []
    graph = {}
    why = {}
    for rel, path in sorted(files.items()):
        with open(path, encoding="utf-8", errors="replace") as handle:
            lines = handle.readlines()
        pending = rel in PENDING and src == default_src()
        if len(lines) > MAX_LINES and not pending:
            problems.append(f"{rel}: {len(lines)} lines, more than {MAX_LINES}")
        source = folder_of(rel)
        for number, line in enumerate(lines, 1):
            member = F_MEMBER.match(line)
            if member:
                problems.append(f"{rel}:{number}: the member {member.group(1)} is F-named")
            match = INCLUDE.match(line)
            target_rel = match and resolve(rel, match.group(1), files)
            if not target_rel:
                continue
            target = folder_of(target_rel)
            if target == source:
                continue
            if source.split("/")[0] == "shell" and target_rel.endswith("Install.h") and not pending:
                problems.append(f"{rel}: shell/ includes the part's install function {target_rel}")
            if "/" in source or "/" in target:
                continue
            graph.setdefault(source, set()).add(target)
            why.setdefault((source, target), f"{rel} includes {target_rel}")
            allowed = ALLOWED.get(source)
            if allowed is not None and target not in allowed:
                problems.append(f"{rel}: {source}/ includes {target_rel} from {target}/")
    cycle = find_cycle(graph)
    if cycle:
        steps = [why[(a, b)] for a, b in zip(cycle, cycle[1:])]
        problems.append("the core's folders include in a circle " + " -> ".join(cycle) + ": "
                        + "; ".join(steps))
    return problems


def self_test():
    """Each made-up tree breaks one rule and must give exactly the problem named; the sound tree
    none."""
    import tempfile

    sound = {
        "platform/Errors.h": "",
        "formats/IniFile.h": '#include "platform/Errors.h"\n',
        "document/Tree.cpp": '#include "formats/IniFile.h"\n#include "Tree.h"\n',
        "document/Tree.h": "",
        "document/widgets/TreeInstall.h": "",
        "editing/widgets/EditingInstall.h": '#include "document/widgets/TreeInstall.h"\n',
        "shell/widgets/Window.cpp": '#include "document/Tree.h"\n',
        "app/Parts.cpp": '#include "editing/widgets/EditingInstall.h"\n',
    }
    faults = {
        "circle": ({"editing/Style.h": '#include "document/Tree.h"\n',
                    "document/Tree.h": '#include "editing/Style.h"\n'}, "circle"),
        "platform above": ({"platform/Errors.h": '#include "texttools/Words.h"\n',
                            "texttools/Words.h": ""}, "platform/ includes"),
        "formats on editing": ({"formats/IniFile.h": '#include "editing/Style.h"\n',
                                "editing/Style.h": ""}, "formats/ includes"),
        "shell installs": ({"shell/widgets/Window.cpp": '#include "document/widgets/TreeInstall.h"\n'},
                           "install function"),
        "long file": ({"document/Tree.cpp": "\n" * (MAX_LINES + 1)}, "more than"),
        "F member": ({"document/Tree.h": "class Tree {\n    std::vector<int> FItems;\n};\n"},
                     "F-named"),
    }
    failures = []
    for name, (changes, expected) in [("sound", ({}, None))] + list(faults.items()):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in {**sound, **changes}.items():
                os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as handle:
                    handle.write(text)
            problems = check(root)
        if expected is None and problems:
            failures.append(f"{name}: unexpected {problems}")
        if expected is not None and (len(problems) != 1 or expected not in problems[0]):
            failures.append(f"{name}: expected one problem with '{expected}', got {problems}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def default_src():
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    src = os.path.normpath(sys.argv[1]) if len(sys.argv) > 1 else default_src()
    problems = check(src)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
