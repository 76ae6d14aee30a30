#!/usr/bin/env python3
"""An installed tree: cmake --install of a build into a fresh folder, or a
tree given (the /usr of an unpacked package). Every drill named is there
under its installed name mathdrills-NAME with its desktop entry, AppStream
metadata, manual page and icons at every size, all naming each other the same
way; the installed program answers --version; nothing is installed for a
drill not named. Where desktop-file-validate, appstreamcli and mandoc are
found, the files must pass them without a single remark; with
--strict they must be found.

usage: installed_tree_test.py (--install BUILD_DIR | --tree DIR) [--strict] VERSION PROGRAM...
Exit 0 pass, 1 fail."""
import argparse
import glob
import gzip
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def desktop_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if not lines or lines[0] != "[Desktop Entry]":
        return None
    for line in lines[1:]:
        if "=" in line:
            key, value = line.split("=", 1)
            keys[key] = value
    return keys


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def validator_remarks(command, path):
    """What a validator says about `path` beyond success, or None when it is
    not installed."""
    if shutil.which(command[0]) is None:
        return None
    run = subprocess.run([*command, path], capture_output=True, text=True)
    said = (run.stdout + run.stderr).strip()
    if command[0] == "appstreamcli" and run.returncode == 0 and said.startswith("✔") and ":" not in said:
        said = ""  # "Validation was successful." and nothing else
    return said if run.returncode or said else ""


def check_program(prefix, program, version, fail, missing_validators):
    installed = f"mathdrills-{program}"
    binary = os.path.join(prefix, "bin", installed)
    if not os.access(binary, os.X_OK):
        fail(f"{installed} not in bin/")
    else:
        run = subprocess.run([binary, "--version"], capture_output=True, text=True, stdin=subprocess.DEVNULL)
        if run.returncode != 0 or not run.stdout.startswith(f"{installed} (mathdrills) {version}\n"):
            fail(f"{installed} --version gives {run.returncode}: {run.stdout[:80]!r}")
    if os.path.exists(os.path.join(prefix, "bin", program)):
        fail(f"bin/{program}: the short name is installed too")

    entry = os.path.join(prefix, "share", "applications", installed + ".desktop")
    keys = desktop_keys(entry) if os.path.isfile(entry) else None
    if keys is None:
        fail(f"no desktop entry {entry}")
    else:
        want = {"Type": "Application", "Exec": installed, "Icon": installed, "StartupWMClass": installed,
                "Terminal": "false"}
        for key, value in want.items():
            if keys.get(key) != value:
                fail(f"{entry}: {key}={keys.get(key)}, expected {value}")
        if not keys.get("Name"):
            fail(f"{entry}: no Name")

    metainfo = glob.glob(os.path.join(prefix, "share", "metainfo", f"*.{program}.metainfo.xml"))
    if len(metainfo) != 1:
        fail(f"{program}: {len(metainfo)} AppStream files")
    else:
        root = ET.parse(metainfo[0]).getroot()
        newest = root.find("releases/release")
        found = {
            "id": root.findtext("id"),
            "launchable": root.findtext("launchable"),
            "binary": root.findtext("provides/binary"),
            "newest release": newest.get("version") if newest is not None else None,
        }
        want = {"id": os.path.basename(metainfo[0])[:-len(".metainfo.xml")],
                "launchable": installed + ".desktop", "binary": installed, "newest release": version}
        for what, value in want.items():
            if found[what] != value:
                fail(f"{metainfo[0]}: {what} is {found[what]}, expected {value}")

    page = os.path.join(prefix, "share", "man", "man1", installed + ".1.gz")
    if not os.path.isfile(page):
        fail(f"no manual page {page}")
    else:
        with gzip.open(page, "rt", encoding="utf-8") as f:
            text = f.read()
        title = "MATHDRILLS\\-" + program.upper().replace("-", "\\-")
        if f".TH {title} 1 " not in text or f'"mathdrills {version}"' not in text:
            fail(f"{page}: no .TH line for {title} with version {version}")

    for size in ICON_SIZES:
        icon = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps", installed + ".png")
        got = png_size(icon) if os.path.isfile(icon) else None
        if got != (size, size):
            fail(f"{icon}: {got or 'missing'}, expected a {size}x{size} PNG")
    svg = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", installed + ".svg")
    try:
        if not ET.parse(svg).getroot().tag.endswith("svg"):
            fail(f"{svg}: not an SVG picture")
    except (OSError, ET.ParseError) as problem:
        fail(f"{svg}: {problem}")

    for command, path in ((["desktop-file-validate"], entry),
                          (["appstreamcli", "validate", "--no-net", "--pedantic"], (metainfo or [""])[0]),
                          (["mandoc", "-T", "lint"], page)):
        if not os.path.isfile(path):
            continue
        remarks = validator_remarks(command, path)
        if remarks is None:
            missing_validators.add(command[0])
        elif remarks:
            fail(f"{command[0]} on {path}:\n{remarks}")


def check_tree(prefix, version, programs, failures, missing_validators):
    for program in programs:
        check_program(prefix, program, version, failures.append, missing_validators)
    for entry in glob.glob(os.path.join(prefix, "share", "applications", "*.desktop")):
        name = os.path.basename(entry)[:-len(".desktop")]
        if name.removeprefix("mathdrills-") not in programs:
            failures.append(f"desktop entry {name}, which is no drill of this build")


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--install", metavar="BUILD_DIR")
    where.add_argument("--tree", metavar="DIR")
    parser.add_argument("--strict", action="store_true")
    parser.add_argument("version")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    failures = []
    missing_validators = set()
    if args.tree:
        check_tree(args.tree, args.version, args.programs, failures, missing_validators)
    else:
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", args.install, "--prefix", prefix], check=True,
                           stdout=subprocess.DEVNULL)
            check_tree(prefix, args.version, args.programs, failures, missing_validators)
    if missing_validators:
        names = ", ".join(sorted(missing_validators))
        if args.strict:
            failures.append(f"not found: {names}")
        else:
            print("not found, so not run:", names)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(args.programs)} drills installed, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
