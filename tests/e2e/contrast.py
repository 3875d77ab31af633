#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Contrasts on screenshots, as legibility guidelines measure them.

  contrast.py edge SHOT X Y W H
      a control's outermost pixels against the pixels just outside them:
      "edge_pixels=N edge_standing_out=N edge_weakest=R"
  contrast.py ring FOCUSED PLAIN X Y W H
      the pixels of the control's place that stand out by 3:1 from the same
      place in PLAIN (its ring), and of those the ones that stand out by 3:1
      from every neighbour outside the ring: "ring=N ring_around=N
      ring_weakest=R" (R: the weakest contrast of any ring pixel against a
      neighbour outside the ring)
  contrast.py text SHOT X Y W H GROUND_X GROUND_Y
      the strongest contrast inside the rectangle against the ground pixel,
      a text's darkest (or lightest) glyph pixels: "text=R ground=#rrggbb"

Places are screen pixels; SHOT, FOCUSED and PLAIN are binary PPM files.
"""
import sys


def read_ppm(path):
    data = open(path, 'rb').read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b'#':
            at = data.index(b'\n', at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width = int(fields[1])
    pixels = data[at + 1:]

    def pixel(x, y):
        i = (y * width + x) * 3
        return tuple(pixels[i:i + 3])
    return pixel


def luminance(c):
    lin = [v / 255 / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def edge(shot, x, y, w, h):
    at = read_ppm(shot)
    pixels = standing = 0
    weakest = 21.0
    for py in range(y, y + h):
        for px in range(x, x + w):
            outside = []
            if px == x:
                outside.append((px - 1, py))
            if px == x + w - 1:
                outside.append((px + 1, py))
            if py == y:
                outside.append((px, py - 1))
            if py == y + h - 1:
                outside.append((px, py + 1))
            if not outside:
                continue
            pixels += 1
            ratio = min(contrast(at(px, py), at(*o)) for o in outside)
            standing += ratio >= 3
            weakest = min(weakest, ratio)
    print('edge_pixels=%d edge_standing_out=%d edge_weakest=%.2f' % (pixels, standing, weakest))


def ring(focused, plain, x, y, w, h):
    on, off = read_ppm(focused), read_ppm(plain)

    def in_ring(px, py):
        return x <= px < x + w and y <= py < y + h and contrast(on(px, py), off(px, py)) >= 3
    count = around = 0
    weakest = 21.0
    for py in range(y, y + h):
        for px in range(x, x + w):
            if not in_ring(px, py):
                continue
            count += 1
            ratios = [contrast(on(px, py), on(nx, ny))
                      for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1))
                      if not in_ring(nx, ny)]
            low = min(ratios, default=21.0)
            around += low >= 3
            weakest = min(weakest, low)
    print('ring=%d ring_around=%d ring_weakest=%.2f' % (count, around, weakest))


def text(shot, x, y, w, h, gx, gy):
    at = read_ppm(shot)
    ground = at(gx, gy)
    strongest = max(contrast(at(px, py), ground) for py in range(y, y + h) for px in range(x, x + w))
    print('text=%.2f ground=#%02x%02x%02x' % ((strongest,) + ground))


if __name__ == '__main__':
    kind, args = sys.argv[1], sys.argv[2:]
    if kind == 'edge':
        edge(args[0], *map(int, args[1:5]))
    elif kind == 'ring':
        ring(args[0], args[1], *map(int, args[2:6]))
    elif kind == 'text':
        text(args[0], *map(int, args[1:7]))
    else:
        sys.exit('contrast.py: no measure "%s"' % kind)
