#!/usr/bin/env python3
"""Fails when a target outside the window system can include its private headers.

private_headers.py COMPILER DIR...: DIR... are the include directories of one
target outside src/platform/user. The layer's public header must compile with
them, so that the check sees a working include path; its private qt/ header
must not be found.
"""
import pathlib
import subprocess
import sys
import tempfile

PUBLIC = '#include "platform/user/user.h"\n'
PRIVATE = '#include "qt/message_queue.h"\n'


def compiles(compiler, dirs, text):
    with tempfile.TemporaryDirectory() as folder:
        probe = pathlib.Path(folder) / "probe.cpp"
        probe.write_text(text)
        flags = [f"-I{d}" for d in dirs if d]
        run = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", *flags, str(probe)],
                             capture_output=True, text=True)
        return run.returncode == 0, run.stderr


def main():
    compiler, dirs = sys.argv[1], sys.argv[2:]
    ok, errors = compiles(compiler, dirs, PUBLIC)
    if not ok:
        print(f"the public header does not compile with these directories:\n{errors}")
        return 1
    ok, errors = compiles(compiler, dirs, PRIVATE)
    if ok:
        print("a private header of the window system is on this target's include path")
        return 1
    missing = ("qt/message_queue.h: No such file", "'qt/message_queue.h' file not found")
    if not any(text in errors for text in missing):
        print(f"the private header was found, and failed for another reason:\n{errors}")
        return 1
    print("private headers kept out of reach")
    return 0


if __name__ == "__main__":
    sys.exit(main())
