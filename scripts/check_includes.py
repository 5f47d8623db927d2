#!/usr/bin/env python3
"""Fails when a source file includes a header of a library outside its own link closure.

Usage: check_includes.py LIBRARY_GRAPH SRC_DIR
The graph (written by CMake) has per library a line "target folder dep..." and a line
"+ target header..." with the headers it exports, relative to src/.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main(graph_path, src_dir):
    folders, deps, owner = {}, {}, {}
    for line in pathlib.Path(graph_path).read_text().splitlines():
        parts = line.split()
        if not parts:
            continue
        if parts[0] == "+":
            for header in parts[2:]:
                owner[header] = parts[1]
        else:
            folders[parts[0]] = parts[1]
            deps[parts[0]] = parts[2:]

    def closure(target):
        seen, stack = set(), [target]
        while stack:
            t = stack.pop()
            if t not in seen:
                seen.add(t)
                stack.extend(deps.get(t, []))
        return seen

    src = pathlib.Path(src_dir)
    faults = []
    # A folder is one library named after it (platform/core: platform_core); a header-only
    # target beside it owns just the headers it exports.
    for target, folder in sorted(folders.items()):
        if target != folder.replace("/", "_"):
            continue
        for path in sorted((src / folder).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = f"{folder}/{path.name}"
            user = owner.get(rel, target)
            allowed = closure(user)
            text = path.read_text(errors="replace")
            for m in INCLUDE.finditer(text):
                header = m.group(1)
                exporter = owner.get(header)
                if exporter is None or exporter in allowed:
                    continue
                line = text.count("\n", 0, m.start()) + 1
                faults.append(f"{path.relative_to(src)}:{line}: includes {header} of {exporter}, "
                              f"which {user} does not link")
    for f in faults:
        print(f)
    if faults:
        return 1
    print(f"includes: {len(folders)} libraries follow the target graph")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
