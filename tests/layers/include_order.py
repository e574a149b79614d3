#!/usr/bin/env python3
"""Fails when a source includes a layer it may not call.

Each layer may include only itself and the layers it depends on, directly or
through another, as the layer table of design.md draws them; the window
system's toolkit headers and its private qt/ headers stay inside
src/platform/user, which reaches qt/ through a private root only.
"""
import pathlib
import re
import sys

# Each unit and the units it depends on directly.
DEPENDS = {
    "runtime": [],
    "float_80": ["runtime"],
    "debug_options": ["runtime"],
    "parser": ["float_80", "debug_options"],
    "func_lib": ["parser"],
    "platform/gdi": ["runtime"],
    "platform/winapi_drawing": ["platform/gdi"],
    "plotwork": ["float_80", "platform/winapi_drawing"],
    "picture_files": ["plotwork", "platform/winapi_drawing"],
    "platform/user": ["platform/winapi_drawing"],
    "platform/winapi": ["platform/user"],
    "app": ["func_lib", "plotwork", "picture_files"],
    "app/resources": [],
    "app/options": ["app"],
    "app/cli": ["app/options"],
    "app/window": ["app/options", "platform/winapi"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
TOOLKIT = re.compile(r"^\s*#\s*include\s+<Q", re.MULTILINE)


def reachable(unit):
    seen, todo = set(), [unit]
    while todo:
        for dep in DEPENDS[todo.pop()]:
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen | {unit}


def unit_of(relative):
    """The unit of a path under src/: app's sub-folders and the platform's are units of their own."""
    parts = pathlib.PurePosixPath(relative).parts
    if parts[0] in ("app", "platform") and len(parts) > 2 and f"{parts[0]}/{parts[1]}" in DEPENDS:
        return f"{parts[0]}/{parts[1]}"
    return parts[0]


def faults(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        unit = unit_of(relative)
        if unit not in DEPENDS:
            yield f"{relative}: folder of no known layer"
            continue
        text = path.read_text(encoding="utf-8")
        allowed = reachable(unit)
        for included in INCLUDE.findall(text):
            target = unit_of(included)
            if target in DEPENDS and target not in allowed:
                yield f"{relative}: includes {included} of layer {target}"
            if included.startswith("platform/user/qt/"):
                yield f"{relative}: reaches the window system's private {included} by the public root"
            if included.startswith("qt/") and unit != "platform/user":
                yield f"{relative}: includes the window system's private {included}"
        if TOOLKIT.search(text) and unit != "platform/user":
            yield f"{relative}: includes a toolkit header outside the window system"


def main():
    src = pathlib.Path(sys.argv[1])
    found = list(faults(src))
    for fault in found:
        print(fault)
    if found:
        return 1
    print(f"layers kept: {len(DEPENDS)} units of {src}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
