#!/usr/bin/env python3
"""Reads CHANGELOG.md (releases as `## VERSION (YYYY-MM-DD)` headings, each
with a list of changes, newest first) and writes it in the forms a package
needs.

usage:
  changelog.py CHANGELOG.md date VERSION
      prints the newest release's date; fails unless that release is VERSION
  changelog.py CHANGELOG.md appstream OUT
      writes the <releases> element of the AppStream metadata
  changelog.py CHANGELOG.md debian OUT.gz PACKAGE "NAME <ADDRESS>"
      writes the Debian changelog, compressed as Debian wants it (gzip -9n)"""
import datetime
import gzip
import re
import sys
import textwrap
from xml.sax.saxutils import escape

HEADING = re.compile(r"^## (\d+(?:\.\d+)*) \((\d{4})-(\d{2})-(\d{2})\)\s*$")


def read_releases(path):
    """[(version, date, [change, ...])], newest first; a change is one list
    item with its continuation lines joined."""
    releases = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        heading = HEADING.match(line)
        if heading:
            version, *ymd = heading.groups()
            releases.append((version, datetime.date(*map(int, ymd)), []))
        elif not releases or not line.strip():
            continue
        elif line.startswith("- "):
            releases[-1][2].append(line[2:].strip())
        elif line.startswith("  ") and releases[-1][2]:
            releases[-1][2][-1] += " " + line.strip()
        else:
            sys.exit(f"{path}:{number}: expected a list item '- ' or its continuation")
    if not releases:
        sys.exit(f"{path}: no release heading '## VERSION (YYYY-MM-DD)'")
    for version, _, changes in releases:
        if not changes:
            sys.exit(f"{path}: release {version} lists no changes")
    return releases


def plain(text):
    """A change as plain text: code marks dropped."""
    return text.replace("`", "")


def appstream(releases):
    out = ["<releases>"]
    for version, date, changes in releases:
        out.append(f'    <release version="{version}" date="{date.isoformat()}">')
        out.append("      <description>")
        out.append("        <ul>")
        out.extend(f"          <li>{escape(plain(change))}</li>" for change in changes)
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out)


def debian(releases, package, maintainer):
    out = []
    for version, date, changes in releases:
        out.append(f"{package} ({version}) unstable; urgency=medium")
        out.append("")
        for change in changes:
            out.extend(textwrap.wrap(plain(change), 78, initial_indent="  * ", subsequent_indent="    "))
        # Releases are dated to the day: noon UTC stands for the time.
        stamp = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=datetime.timezone.utc)
        out.append("")
        out.append(f" -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}")
        out.append("")
    return "\n".join(out[:-1]) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    path, command, args = sys.argv[1], sys.argv[2], sys.argv[3:]
    releases = read_releases(path)
    if command == "date" and len(args) == 1:
        newest = releases[0][0]
        if newest != args[0]:
            sys.exit(f"{path}: the newest release is {newest}, but the project's version is {args[0]}")
        print(releases[0][1].isoformat())
    elif command == "appstream" and len(args) == 1:
        with open(args[0], "w", encoding="utf-8") as f:
            f.write(appstream(releases) + "\n")
    elif command == "debian" and len(args) == 3:
        data = debian(releases, args[1], args[2]).encode("utf-8")
        # No name and no time stamp in the header, so that the file is the
        # same whenever it is built.
        with open(args[0], "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
