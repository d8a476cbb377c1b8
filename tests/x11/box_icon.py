#!/usr/bin/env python3
"""Tells a message box's icon from a screenshot of the box in XWD form (xwd -id): prints
"warning" when its sign is mostly yellow, "information" when mostly blue, else "none"."""
import struct
import sys

data = open(sys.argv[1], "rb").read()
hdr = struct.unpack(">25I", data[:100])
header_size, width, height = hdr[0], hdr[4], hdr[5]
byte_order, bits_per_pixel, bytes_per_line, colours = hdr[7], hdr[11], hdr[12], hdr[19]
pixels = data[header_size + colours * 12:]
step = bits_per_pixel // 8
order = "little" if byte_order == 0 else "big"
yellow = blue = 0
# The icon stands at the box's left; the text and the buttons are black on grey.
for y in range(height):
    for x in range(min(width, 80)):
        i = y * bytes_per_line + x * step
        v = int.from_bytes(pixels[i:i + step], order)
        r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
        if r > 180 and g > 120 and b < 90:
            yellow += 1
        elif b > 150 and r < 100:
            blue += 1
print("warning" if yellow > 20 and yellow > blue else "information" if blue > 20 else "none")
