#!/usr/bin/env python3
"""Runs the terminal examples that a Markdown page or a man page shows and compares their output.

An example is a line "$ COMMAND" inside a fenced block (Markdown) or between .EX and .EE (man),
followed by the lines it prints, up to the next "$ " line or the end of the block. A block is
checked when one of its commands runs corvale-cli. Its commands run one after another in a
fresh folder, through bash, with the corvale-cli under test first on PATH; what a terminal
shows of them (standard output and standard error, CR LF read as LF) must be the lines shown,
trailing blank lines aside.

Usage: shown_examples.py CORVALE_CLI PAGE...
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```")
MAN_ESCAPES = [(r"\-", "-"), (r"\(aq", "'"), (r"\e", "\\"), (r"\&", "")]


def markdown_blocks(text):
    block = None
    for line in text.splitlines():
        if FENCE.match(line):
            if block is None:
                block = []
            else:
                yield block
                block = None
        elif block is not None:
            block.append(line)


def man_line(line):
    for escape, plain in MAN_ESCAPES:
        line = line.replace(escape, plain)
    return line


def man_blocks(text):
    block = None
    for line in text.splitlines():
        if line.startswith(".EX"):
            block = []
        elif line.startswith(".EE"):
            yield block
            block = None
        elif block is not None:
            block.append(man_line(line))


def examples(block):
    """The (command, shown output) pairs of a block, or none when it runs no corvale-cli."""
    pairs = []
    for line in block:
        if line.startswith("$ "):
            pairs.append((line[2:], []))
        elif pairs:
            pairs[-1][1].append(line)
    if not any(re.search(r"\bcorvale-cli\b", command) for command, _ in pairs):
        return []
    return [(command, "\n".join(shown).rstrip("\n")) for command, shown in pairs]


def run_block(pairs, bin_folder):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, PATH=f"{bin_folder}:{os.environ['PATH']}", LC_ALL="C.UTF-8")
        for command, shown in pairs:
            done = subprocess.run(["bash", "-c", command], cwd=folder, env=env,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
            printed = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n").rstrip("\n")
            if printed != shown:
                faults.append(f"$ {command}\n--- shown:\n{shown}\n--- printed:\n{printed}")
    return faults


def main():
    cli = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as bin_folder:
        (pathlib.Path(bin_folder) / "corvale-cli").symlink_to(cli)
        checked, faults = 0, []
        for page in map(pathlib.Path, sys.argv[2:]):
            text = page.read_text(encoding="utf-8")
            blocks = markdown_blocks(text) if page.suffix == ".md" else man_blocks(text)
            for block in blocks:
                pairs = examples(block)
                checked += len(pairs)
                faults += [f"{page.name}: {fault}" for fault in run_block(pairs, bin_folder)]
    for fault in faults:
        print(fault)
    if checked == 0:
        print("no example runs corvale-cli")
        return 1
    print(f"{checked} examples run, {len(faults)} differ")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
