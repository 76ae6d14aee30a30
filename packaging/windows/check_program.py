#!/usr/bin/env python3
"""Checks that a Windows drill stands alone and is made up as one: it imports
only DLLs from the list of Windows' own (system_dlls.txt beside this script),
it is a window program (GUI subsystem), so no console window opens behind
it, and it carries its icon, version and manifest as resources.

usage: check_program.py OBJDUMP PROGRAM.exe
Exit 0 when it holds, 1 with what is wrong."""
import os
import re
import subprocess
import sys


# Resource type numbers and what they hold.
RESOURCES = {3: "icon picture", 14: "icon group", 16: "version", 24: "manifest"}


def system_dlls():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system_dlls.txt")
    with open(path) as f:
        return {line.strip().lower() for line in f if line.strip() and not line.startswith("#")}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    objdump, program = sys.argv[1:]
    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True, check=True).stdout
    imports = re.findall(r"^\s*DLL Name: (\S+)", headers, re.MULTILINE)
    subsystem = re.search(r"^Subsystem\s+\S+\s+\((.*)\)", headers, re.MULTILINE)
    # The resource types are the entries of the directory's first level.
    types = {int(t, 16) for t in re.findall(r"^[0-9a-f]+   Entry: ID: 0x([0-9a-f]+)", headers, re.MULTILINE)}
    problems = []
    if not imports:
        problems.append("no imports found in objdump's output")
    others = sorted({dll for dll in imports if dll.lower() not in system_dlls()})
    if others:
        problems.append("imports DLLs that Windows does not have of its own: " + ", ".join(others))
    if not subsystem or "GUI" not in subsystem.group(1):
        problems.append("not a window program: subsystem " + (subsystem.group(1) if subsystem else "unknown"))
    for kind, what in RESOURCES.items():
        if kind not in types:
            problems.append(f"has no {what} resource")
    name = os.path.basename(program)
    print(f"{name} imports: " + ", ".join(imports))
    for problem in problems:
        print(f"{name}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
