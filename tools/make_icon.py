#!/usr/bin/env python3
"""Draws Vellumark's icon: a sheet of vellum with rows of rating dots and a
quill. Writes src/ui/vellumark.ico (16, 32 and 48 pixels) and the 48-pixel
PNG of the Linux desktop entry. Plain Python, no packages.

Shapes live on a unit square; every pixel is sampled on a grid and the
samples averaged, which gives smooth edges at each size."""

import os
import struct
import sys
import zlib

ICON_SIZES = (16, 32, 48)
PNG_SIZE = 48
SAMPLES = 6  # per pixel and axis

VELLUM = (244, 232, 200, 255)
EDGE = (122, 82, 48, 255)
FOLD = (222, 203, 160, 255)
INK = (59, 42, 26, 255)
VANE = (60, 74, 140, 255)
SHAFT = (232, 224, 240, 255)
NIB = (34, 34, 34, 255)

QUILL_NIB = (0.56, 0.84)
QUILL_TOP = (0.97, 0.04)


def inside(Polygon, X, Y):
    Result = False
    Count = len(Polygon)
    for I in range(Count):
        (X1, Y1), (X2, Y2) = Polygon[I], Polygon[(I + 1) % Count]
        if (Y1 > Y) != (Y2 > Y) and X < X1 + (Y - Y1) * (X2 - X1) / (Y2 - Y1):
            Result = not Result
    return Result


def segmentDistance(X, Y, A, B):
    Dx, Dy = B[0] - A[0], B[1] - A[1]
    T = ((X - A[0]) * Dx + (Y - A[1]) * Dy) / (Dx * Dx + Dy * Dy)
    T = max(0.0, min(1.0, T))
    return ((X - A[0] - T * Dx) ** 2 + (Y - A[1] - T * Dy) ** 2) ** 0.5


def outlineDistance(Polygon, X, Y):
    return min(segmentDistance(X, Y, Polygon[I], Polygon[(I + 1) % len(Polygon)])
               for I in range(len(Polygon)))


def along(X, Y, A, B):
    """Position of the point along A to B (0 at A, 1 at B) and its distance
    from that line."""
    Dx, Dy = B[0] - A[0], B[1] - A[1]
    Length = (Dx * Dx + Dy * Dy) ** 0.5
    T = ((X - A[0]) * Dx + (Y - A[1]) * Dy) / (Length * Length)
    Side = abs((X - A[0]) * Dy - (Y - A[1]) * Dx) / Length
    return T, Side


def strokePixels(Size):
    return max(1, round(0.035 * Size))


def snap(Value, Size, WidthPixels):
    """Puts a line of the given width on whole pixels, so that small sizes
    stay sharp: an odd width centred on a pixel, an even one on a seam."""
    Pixels = Value * Size
    Centre = int(Pixels) + (0.5 if WidthPixels % 2 else 0.0)
    return Centre / Size


def sheetShapes(Size):
    """The sheet's outline and its folded corner."""
    Width = strokePixels(Size)
    Left, Right = snap(0.12, Size, Width), snap(0.76, Size, Width)
    Top, Bottom = snap(0.04, Size, Width), snap(0.96, Size, Width)
    Fold = snap(0.22, Size, Width) - Top
    Sheet = [(Left, Top), (Right - Fold, Top), (Right, Top + Fold), (Right, Bottom), (Left, Bottom)]
    Corner = [(Right - Fold, Top), (Right - Fold, Top + Fold), (Right, Top + Fold)]
    return Sheet, Corner


def dotRows(Size):
    """Rows of rating dots as (height, count, filled), and their radius;
    fewer rows where the pixels are few."""
    if Size <= 16:
        return [(6.5 / 16, 3, 2), (10.5 / 16, 3, 1)], 1.15 / 16
    return [(snap(0.30, Size, 1), 3, 3), (snap(0.48, Size, 1), 3, 2),
            (snap(0.66, Size, 1), 3, 1)], 0.055


def colourAt(X, Y, Size):
    """The topmost shape's colour at a point, or None for the background."""
    Pixel = 1.0 / Size
    Stroke = strokePixels(Size) * Pixel
    Sheet, Corner = sheetShapes(Size)
    Colour = None
    if inside(Sheet, X, Y):
        Colour = FOLD if inside(Corner, X, Y) else VELLUM
    if outlineDistance(Sheet, X, Y) < Stroke / 2 or outlineDistance(Corner, X, Y) < Stroke / 2:
        Colour = EDGE
    Rows, Radius = dotRows(Size)
    First = 3.5 / 16 if Size <= 16 else snap(0.26, Size, 1)
    for RowY, Count, Filled in Rows:
        for I in range(Count):
            Cx = First + I * (3.0 / 16 if Size <= 16 else 2.3 * Radius)
            Distance = ((X - Cx) ** 2 + (Y - RowY) ** 2) ** 0.5
            if Distance < Radius:
                Hollow = I >= Filled and Distance < Radius - max(Pixel, Radius * 0.45)
                Colour = VELLUM if Hollow else INK
    T, Side = along(X, Y, QUILL_NIB, QUILL_TOP)
    if 0.0 <= T <= 1.0:
        if T < 0.12:
            if Side < max(Pixel * 0.6, 0.03 * T / 0.12 + 0.005):
                Colour = NIB
        else:
            # The vane swells towards its middle and tapers to a point.
            U = (T - 0.12) / 0.88
            Width = 0.13 * (U ** 0.6) * (1.0 - U) ** 0.7 * 1.9
            if Side < Width:
                Colour = VANE
                if Side < max(Pixel * 0.35, 0.012) and Size > 16:
                    Colour = SHAFT
    return Colour


def render(Size):
    """Rows of (red, green, blue, alpha), top row first."""
    Rows = []
    for Py in range(Size):
        Row = []
        for Px in range(Size):
            Sum = [0.0, 0.0, 0.0, 0.0]
            for Sy in range(SAMPLES):
                for Sx in range(SAMPLES):
                    X = (Px + (Sx + 0.5) / SAMPLES) / Size
                    Y = (Py + (Sy + 0.5) / SAMPLES) / Size
                    Colour = colourAt(X, Y, Size)
                    if Colour is not None:
                        Alpha = Colour[3] / 255.0
                        for C in range(3):
                            Sum[C] += Colour[C] * Alpha
                        Sum[3] += Alpha
            Coverage = Sum[3] / (SAMPLES * SAMPLES)
            if Sum[3] == 0:
                Row.append((0, 0, 0, 0))
            else:
                Row.append(tuple(round(Sum[C] / Sum[3]) for C in range(3))
                           + (round(Coverage * 255),))
        Rows.append(Row)
    return Rows


def iconImage(Rows):
    """One icon image: a 32-bit bottom-up DIB followed by its AND mask."""
    Size = len(Rows)
    Header = struct.pack("<IiiHHIIiiII", 40, Size, Size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    Pixels = b"".join(bytes((B, G, R, A)) for Row in reversed(Rows) for (R, G, B, A) in Row)
    MaskStride = ((Size + 31) // 32) * 4
    Mask = bytearray()
    for Row in reversed(Rows):
        Line = bytearray(MaskStride)
        for Px, Pixel in enumerate(Row):
            if Pixel[3] == 0:
                Line[Px // 8] |= 0x80 >> (Px % 8)
        Mask += Line
    return Header + Pixels + bytes(Mask)


def icoFile(Images):
    Directory = struct.pack("<HHH", 0, 1, len(Images))
    Offset = 6 + 16 * len(Images)
    Entries = b""
    for Size, Data in Images:
        Entries += struct.pack("<BBBBHHII", Size % 256, Size % 256, 0, 0, 1, 32, len(Data), Offset)
        Offset += len(Data)
    return Directory + Entries + b"".join(Data for _, Data in Images)


def pngFile(Rows):
    def chunk(Kind, Data):
        return (struct.pack(">I", len(Data)) + Kind + Data
                + struct.pack(">I", zlib.crc32(Kind + Data) & 0xFFFFFFFF))
    Size = len(Rows)
    Raw = b"".join(b"\0" + bytes(V for Pixel in Row for V in Pixel) for Row in Rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", Size, Size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(Raw, 9))
            + chunk(b"IEND", b""))


def main():
    Root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    Rendered = {Size: render(Size) for Size in set(ICON_SIZES) | {PNG_SIZE}}
    Targets = {
        os.path.join(Root, "src", "ui", "vellumark.ico"):
            icoFile([(Size, iconImage(Rendered[Size])) for Size in ICON_SIZES]),
        os.path.join(Root, "packaging", "linux", "vellumark.png"): pngFile(Rendered[PNG_SIZE]),
    }
    for Path, Data in Targets.items():
        os.makedirs(os.path.dirname(Path), exist_ok=True)
        with open(Path, "wb") as File:
            File.write(Data)
        print(f"{Path}: {len(Data)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
