#!/usr/bin/env python3
"""make_archive.py STAGE ARCHIVE: zips every file under STAGE into ARCHIVE, named relative to STAGE, in name
order with one fixed time stamp and no owner or access times, so the same files always give the same bytes.
The simmers' read-me gets Windows line ends, so Notepad shows its lines."""
import os
import sys
import zipfile

stage, archive = sys.argv[1], sys.argv[2]
files = sorted(os.path.relpath(os.path.join(d, f), stage).replace(os.sep, "/")
               for d, _, names in os.walk(stage) for f in names)
with zipfile.ZipFile(archive + ".part", "w", zipfile.ZIP_DEFLATED) as z:
    for name in files:
        info = zipfile.ZipInfo(name, date_time=(2002, 1, 1, 0, 0, 0))
        info.external_attr = 0o644 << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(stage, name), "rb") as f:
            data = f.read()
        if name.endswith(".txt"):
            data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        z.writestr(info, data)
os.replace(archive + ".part", archive)
