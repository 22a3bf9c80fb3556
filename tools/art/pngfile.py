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


def read_png(data):
    """(width, height, rows) of 8-bit RGB or RGBA PNG bytes, rows top first as lists of (r, g, b, a)."""
    import struct as _struct
    pos, chunks = 8, []
    while pos < len(data):
        length, kind = _struct.unpack(">I4s", data[pos:pos + 8])
        chunks.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
    header = next(body for kind, body in chunks if kind == b"IHDR")
    width, height, depth, colour = _struct.unpack(">IIBB", header[:10])
    if depth != 8 or colour not in (2, 6) or header[12] != 0:
        raise ValueError("only 8-bit, non-interlaced RGB or RGBA pictures are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) + ((line[x * channels + 3],) if channels == 4 else (255,))
                     for x in range(width)])
        previous = line
    return width, height, rows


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
