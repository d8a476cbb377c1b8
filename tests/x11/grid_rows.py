#!/usr/bin/env python3
"""Finds the step grid's rows on the screen from two screenshots in XWD form (xwd -root):
one before and one after all rows were selected. Prints "top height left border": the first
row's top, the height of one row, the grid's left edge and the right edge of the first column.
Usage: grid_rows.py before.xwd after.xwd rows"""
import struct
import sys


def load(path):
    data = open(path, "rb").read()
    hdr = struct.unpack(">25I", data[:100])
    header_size, width, height = hdr[0], hdr[4], hdr[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = hdr[7], hdr[11], hdr[12], hdr[19]
    pixels = data[header_size + colours * 12:]
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def pixel(x, y):
        i = y * bytes_per_line + x * step
        return int.from_bytes(pixels[i:i + step], order) & 0xFFFFFF

    return width, height, pixel


def main():
    width, height, before = load(sys.argv[1])
    _, _, after = load(sys.argv[2])
    rows = int(sys.argv[3])
    changed = {}
    for y in range(height):
        xs = [x for x in range(width) if before(x, y) != after(x, y)]
        if xs:
            changed[y] = xs
    if not changed:
        sys.exit("nothing changed between the two screenshots")
    # The selected rows change across the grid's whole width; the header changes in part.
    widest = max(len(xs) for xs in changed.values())
    band = [y for y, xs in changed.items() if len(xs) >= 0.9 * widest]
    top, bottom = min(band), max(band)
    left = min(min(changed[y]) for y in band)
    right = max(max(changed[y]) for y in band)
    # A line between columns is the same before and after from the top row to the bottom one.
    border = next(x for x in range(left + 2, right)
                  if all(before(x, y) == after(x, y) for y in range(top, bottom + 1)))
    # The rows share the band; the line under the last row is not in it.
    row_height = (bottom - top + 2) / rows
    print(top, f"{row_height:.2f}", left, border)


main()
