"""Writes RGBA pictures as PNG files, for the art scripts beside it."""
import struct
import zlib


def png(width, height, pixel):
    """The PNG bytes of a width x height picture; pixel(x, y) gives (r, g, b, a), top row first."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def write_pictures(script, folder, pictures):
    """The command line of a script that draws the pictures of one folder under the assets:
    pictures maps a file name (without .png) to what draws it. With --check, nothing is written and
    the exit status is 1 when a file on disk differs from what would be written."""
    import argparse
    import sys
    from pathlib import Path

    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--assets", default="assets")
    args = parser.parse_args()
    out = Path(args.assets) / folder
    stale = []
    for name, draw in pictures.items():
        path = out / (name + ".png")
        data = draw()
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path.name)
        else:
            out.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if stale:
        print("not what " + script + " writes: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0
