#!/usr/bin/env python3
"""Writes a web app manifest: the drills' pages installed as an app of their
own, from wherever they are served (every address is relative).

usage: manifest.py NAME SHORT_NAME START_PAGE ID > FILE.webmanifest"""
import json
import sys

if len(sys.argv) != 5:
    sys.exit(__doc__)
name, short_name, start, app_id = sys.argv[1:]
json.dump({
    "name": name,
    "short_name": short_name,
    "id": app_id,
    "start_url": start,
    "scope": "./",
    "display": "standalone",
    "orientation": "landscape",
    "background_color": "#000000",
    "theme_color": "#111111",
    "icons": [
        {"src": f"{app_id}-192.png", "sizes": "192x192", "type": "image/png"},
        {"src": f"{app_id}-512.png", "sizes": "512x512", "type": "image/png"},
    ],
}, sys.stdout, ensure_ascii=False, indent=2)
print()
