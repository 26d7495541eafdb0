#!/usr/bin/env python3
"""Turns the driver's 24-bit bottom-up BMP captures into PNG files.
Plain Python, no packages. Usage: bmp_to_png.py IN.bmp OUT.png"""

import struct
import sys
import zlib


def readBmp(Path):
    with open(Path, "rb") as File:
        Data = File.read()
    Offset = struct.unpack_from("<I", Data, 10)[0]
    Width, Height, _, Bits = struct.unpack_from("<iiHH", Data, 18)
    if Bits != 24 or Height <= 0:
        sys.exit("bmp_to_png: %s is no bottom-up 24-bit BMP" % Path)
    Stride = (Width * 3 + 3) & ~3
    Rows = []
    for Row in range(Height - 1, -1, -1):
        Start = Offset + Row * Stride
        Bgr = Data[Start:Start + Width * 3]
        Rgb = bytearray(len(Bgr))
        Rgb[0::3], Rgb[1::3], Rgb[2::3] = Bgr[2::3], Bgr[1::3], Bgr[0::3]
        Rows.append(bytes(Rgb))
    return Width, Height, Rows


def chunk(Kind, Body):
    return struct.pack(">I", len(Body)) + Kind + Body + struct.pack(">I", zlib.crc32(Kind + Body))


def writePng(Path, Width, Height, Rows):
    Raw = b"".join(b"\0" + Row for Row in Rows)
    with open(Path, "wb") as File:
        File.write(b"\x89PNG\r\n\x1a\n")
        File.write(chunk(b"IHDR", struct.pack(">IIBBBBB", Width, Height, 8, 2, 0, 0, 0)))
        File.write(chunk(b"IDAT", zlib.compress(Raw, 9)))
        File.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    writePng(sys.argv[2], *readBmp(sys.argv[1]))
