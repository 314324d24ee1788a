#!/usr/bin/env python3
"""Writes the 150 node icons as 16 x 16 SVG files (000.svg ... 149.svg) and nodeicons.qrc.

The icons are drawn on a 16-unit grid so that they stay sharp at 16 pixels and scale cleanly on
high-density screens. Run this script after changing a drawing; the generated files are kept in
the repository.
"""

import colorsys
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

OUTLINE = "#2b2b2b"


def shade(color, factor):
    """Lightens (factor > 1) or darkens (factor < 1) a #rrggbb colour."""
    r, g, b = (int(color[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, min(1.0, l * factor if factor < 1 else l + (1 - l) * (factor - 1)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
            + ("<defs>" + defs + "</defs>" if defs else "") + body + "</svg>\n")


def radial(gid, light, mid, dark, cx="35%", cy="30%"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="75%">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="0.45" stop-color="{mid}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>')


def linear(gid, top, bottom, horizontal=False):
    x2, y2 = ("1", "0") if horizontal else ("0", "1")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


# ---------------------------------------------------------------------------------------------
# Shapes shared by several icons


def ball(color, highlight=True, r=6.5):
    defs = radial("g", shade(color, 1.7), color, shade(color, 0.55))
    body = f'<circle cx="8" cy="8" r="{r}" fill="url(#g)" stroke="{shade(color, 0.4)}" stroke-width="0.8"/>'
    if highlight:
        body += '<ellipse cx="5.8" cy="5.2" rx="1.8" ry="1.2" fill="#fff" opacity="0.8"/>'
    return svg(body, defs)


def page(color):
    dark = shade(color, 0.6)
    return svg(
        f'<path d="M3.5 1.5h6l3 3v10h-9z" fill="{color}" stroke="{dark}" stroke-linejoin="round"/>'
        f'<path d="M9.5 1.5v3h3" fill="{shade(color, 1.5)}" stroke="{dark}" stroke-linejoin="round"/>'
        '<path d="M5 7.5h6M5 9.5h6M5 11.5h6M5 13.5h4" stroke="#fff" stroke-opacity="0.85"/>')


def book(color, mark=""):
    dark = shade(color, 0.55)
    return svg(
        # Page block seen from the side, then the cover and the spine.
        f'<path d="M4 2.5h9.5v12H4z" fill="#f4f1e6" stroke="{OUTLINE}" stroke-width="0.8"/>'
        '<path d="M12.5 4v9.5" stroke="#c9c2ab" stroke-width="0.8"/>'
        f'<path d="M2.5 1.5h9v12.5h-9z" fill="{color}" stroke="{dark}" stroke-linejoin="round"/>'
        f'<path d="M4.5 1.5v12.5" stroke="{dark}"/>'
        f'<path d="M6 4h4" stroke="{shade(color, 1.6)}" stroke-width="1.2"/>' + mark)


def post_it(color):
    dark = shade(color, 0.7)
    return svg(
        '<path d="M2.5 3.5h11v7l-4 4h-7z" fill="#000" opacity="0.18" transform="translate(0.8 0.8)"/>'
        f'<path d="M2 2h12v8l-4 4H2z" fill="{color}" stroke="{dark}" stroke-linejoin="round"/>'
        f'<path d="M14 10h-4v4" fill="{shade(color, 0.85)}" stroke="{dark}" stroke-linejoin="round"/>'
        f'<path d="M4 5h8M4 7.5h6" stroke="{shade(color, 0.5)}" stroke-width="0.8"/>')


def flower(petal, center="#f6c21a", petals=5, outline=None):
    outline = outline or shade(petal, 0.55)
    body = '<path d="M8 9.5v6" stroke="#3a8d2a" stroke-width="1.4"/>'
    body += '<path d="M8 13.5c1.5-2 3.5-2 4.5-1.5c-1 1.5-3 2.2-4.5 1.5z" fill="#4caf3a"/>'
    import math
    for i in range(petals):
        a = 2 * math.pi * i / petals - math.pi / 2
        x, y = 8 + 3.3 * math.cos(a), 6.5 + 3.3 * math.sin(a)
        body += (f'<circle cx="{x:.2f}" cy="{y:.2f}" r="2.5" fill="{petal}" '
                 f'stroke="{outline}" stroke-width="0.6"/>')
    body += f'<circle cx="8" cy="6.5" r="1.8" fill="{center}" stroke="{shade(center, 0.6)}" stroke-width="0.6"/>'
    return svg(body)


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    import math
    result = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        result.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(result)


def star(fill, stroke):
    return svg(f'<polygon points="{star_points(8, 8.6, 7.3, 3.0)}" fill="{fill}" '
               f'stroke="{stroke}" stroke-width="0.9" stroke-linejoin="round"/>')


def butterfly(color, spots="#fff", outline=None):
    outline = outline or shade(color, 0.45)
    wing = (f'fill="{color}" stroke="{outline}" stroke-width="0.7" stroke-linejoin="round"')
    return svg(
        f'<path d="M7.5 7C6 3 2.5 1 1.2 2.5C0.2 4 1.5 7.5 7.5 8z" {wing}/>'
        f'<path d="M8.5 7C10 3 13.5 1 14.8 2.5C15.8 4 14.5 7.5 8.5 8z" {wing}/>'
        f'<path d="M7.5 8.5C4 8.5 1.5 11 2.8 13.5C4 15 6.5 13 7.5 9.5z" {wing}/>'
        f'<path d="M8.5 8.5C12 8.5 14.5 11 13.2 13.5C12 15 9.5 13 8.5 9.5z" {wing}/>'
        f'<circle cx="4" cy="4.5" r="1" fill="{spots}"/><circle cx="12" cy="4.5" r="1" fill="{spots}"/>'
        f'<circle cx="4.5" cy="11.5" r="0.8" fill="{spots}"/><circle cx="11.5" cy="11.5" r="0.8" fill="{spots}"/>'
        '<path d="M8 5v9" stroke="#222" stroke-width="1.6" stroke-linecap="round"/>'
        '<path d="M8 5L6 1.5M8 5l2-3.5" stroke="#222" stroke-width="0.6" fill="none"/>')


def playing_card(symbol):
    return svg('<rect x="2.5" y="0.5" width="11" height="15" rx="1.5" fill="#fff" stroke="#555"/>'
               + symbol)


def tarot(background, symbol, frame="#6b3fa0"):
    """A tall tarot card: a purple frame round a coloured picture panel."""
    return svg(f'<rect x="2" y="0.5" width="12" height="15" rx="1" fill="#f3e9c6" stroke="{frame}"/>'
               f'<rect x="3.2" y="1.7" width="9.6" height="12.6" fill="{background}"/>'
               f'<g transform="translate(8 8) scale(1.2) translate(-8 -7)">{symbol}</g>')


def digit(path, color="#1d5fbf"):
    return svg(f'<rect x="1.5" y="0.5" width="13" height="15" rx="3" fill="{color}" '
               f'stroke="{shade(color, 0.55)}"/>'
               f'<path d="{path}" fill="none" stroke="#fff" stroke-width="2" '
               'stroke-linecap="round" stroke-linejoin="round"/>')


def person(cx, cy, color, scale=1.0):
    """Head and shoulders of a person, the head's centre at (cx, cy)."""
    r = 2.0 * scale
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f2c7a0" stroke="{shade(color, 0.5)}" stroke-width="0.6"/>'
            f'<path d="M{cx - 3.6 * scale} {cy + 6.3 * scale}c0-3 1.5-4.2 {3.6 * scale}-4.2'
            f's{3.6 * scale} 1.2 {3.6 * scale} 4.2z" fill="{color}" stroke="{shade(color, 0.5)}" stroke-width="0.6"/>')


def figure(transform="", color="#1d5fbf"):
    """A full standing figure with arms held out, drawn upright around (8, 8)."""
    return (f'<g transform="{transform}" stroke="{color}" stroke-width="2" stroke-linecap="round" '
            'stroke-linejoin="round" fill="none">'
            f'<circle cx="8" cy="2.6" r="2.1" fill="{color}" stroke="none"/>'
            '<path d="M8 5.8v4.4M8 10.2l-3 4.3M8 10.2l3 4.3M3 5.5l5 1.3 5-1.3"/></g>')


def monitor(screen, face=""):
    return svg('<rect x="1" y="1.5" width="14" height="10" rx="1" fill="#d9d6cc" stroke="#555"/>'
               f'<rect x="2.5" y="3" width="11" height="7" fill="{screen}"/>'
               '<path d="M6 11.5h4l1 2.5H5z" fill="#bdb9ad" stroke="#555" stroke-linejoin="round"/>'
               '<path d="M3.5 14.5h9" stroke="#555" stroke-linecap="round"/>' + face)


def disc(extra=""):
    defs = ('<linearGradient id="cd" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#e8e8f0"/><stop offset="0.3" stop-color="#9fd9f6"/>'
            '<stop offset="0.5" stop-color="#f5e37a"/><stop offset="0.7" stop-color="#e9a6e2"/>'
            '<stop offset="1" stop-color="#c8c8d4"/></linearGradient>')
    return svg('<circle cx="8" cy="8" r="7" fill="url(#cd)" stroke="#777" stroke-width="0.8"/>'
               '<circle cx="8" cy="8" r="2.2" fill="#fff" stroke="#999" stroke-width="0.6"/>'
               '<circle cx="8" cy="8" r="0.9" fill="#777"/>' + extra, defs)


def pepper(color):
    """A bell pepper: square shoulders, three lobes at the bottom, a green stalk."""
    dark = shade(color, 0.55)
    return svg(f'<path d="M2.5 6C2.5 4 4.5 3.3 8 4c3.5-0.7 5.5 0 5.5 2l-0.8 6.5c-0.3 2-2.2 2.4-3.2 1.5'
               f'c-0.8 1-2.2 1-3 0c-1 0.9-2.9 0.5-3.2-1.5z" fill="{color}" stroke="{dark}" stroke-width="0.8" stroke-linejoin="round"/>'
               f'<path d="M6.4 4.6c-0.6 3-0.5 6.5 0.1 9.4M9.6 4.6c0.6 3 0.5 6.5-0.1 9.4" fill="none" stroke="{dark}" stroke-width="0.6"/>'
               f'<path d="M4 6.5v4" stroke="{shade(color, 1.6)}" stroke-width="0.9" stroke-linecap="round"/>'
               '<path d="M5.3 4.3c0.8-1.2 4.6-1.2 5.4 0c-1.5 0.8-3.9 0.8-5.4 0z" fill="#2e7d32" stroke="#1b5e20" stroke-width="0.5"/>'
               '<path d="M8 3.6V2.2C8 1.3 8.8 0.8 9.8 0.8" stroke="#2e7d32" stroke-width="1.5" fill="none" stroke-linecap="round"/>')


def yin_yang(light, dark, edge):
    return svg(f'<circle cx="8" cy="8" r="7" fill="{light}"/>'
               f'<path d="M8 1a7 7 0 0 1 0 14a3.5 3.5 0 0 1 0-7a3.5 3.5 0 0 0 0-7z" fill="{dark}"/>'
               f'<circle cx="8" cy="4.5" r="1.1" fill="{dark}"/><circle cx="8" cy="11.5" r="1.1" fill="{light}"/>'
               f'<circle cx="8" cy="8" r="7" fill="none" stroke="{edge}"/>')


# ---------------------------------------------------------------------------------------------
# Suit symbols

SPADE = ('<path d="M8 3C6 6 3.5 7 3.5 9.3C3.5 11.2 5.8 12 7.3 10.5L6.5 13h3l-0.8-2.5'
         'C10.2 12 12.5 11.2 12.5 9.3C12.5 7 10 6 8 3z" fill="#111"/>')
HEART_SUIT = ('<path d="M8 13C5 10.5 3.5 8.8 3.5 6.8C3.5 5.2 4.7 4 6.1 4C7 4 7.6 4.5 8 5.2'
              'C8.4 4.5 9 4 9.9 4C11.3 4 12.5 5.2 12.5 6.8C12.5 8.8 11 10.5 8 13z" fill="#d4141c"/>')
DIAMOND_SUIT = '<path d="M8 2.5L12 8L8 13.5L4 8z" fill="#d4141c"/>'
CLUB_SUIT = ('<circle cx="8" cy="5.3" r="2.2" fill="#111"/><circle cx="5.4" cy="9.1" r="2.2" fill="#111"/>'
             '<circle cx="10.6" cy="9.1" r="2.2" fill="#111"/><path d="M8 7.5L6.8 13h2.4z" fill="#111"/>')


def icons():
    i = {}
    i["Navy Page"] = page("#1f2f7a")
    i["Red Page"] = page("#c62828")
    i["Sky Blue Page"] = page("#5ab4ea")
    i["Green Page"] = page("#2e8b3a")
    i["Purple Book"] = book("#7b3fb0")
    i["Yellow Book"] = book("#f0c419")
    i["Help Book"] = book("#1f64c8", '<path d="M6 7.3c0-1.2 0.9-1.8 1.8-1.8s1.8 0.6 1.8 1.6c0 1.2-1.7 1.3-1.7 2.7" '
                          'fill="none" stroke="#fff" stroke-width="1.2" stroke-linecap="round"/>'
                          '<circle cx="7.9" cy="11.6" r="0.75" fill="#fff"/>')
    i["Open Folder"] = svg('<path d="M1 3.5h4.5l1 1.5H13v2H1z" fill="#d9a21b" stroke="#8a6210" stroke-linejoin="round"/>'
                           '<path d="M1 13.5V3.5" stroke="#8a6210"/>'
                           '<path d="M1 13.5L3 7h12.5l-2 6.5z" fill="#f7cd4a" stroke="#8a6210" stroke-linejoin="round"/>')
    i["Red Book"] = book("#c62828")
    i["Notepad"] = svg('<rect x="2.5" y="2.5" width="11" height="13" fill="#fffbe0" stroke="#666"/>'
                       '<rect x="2.5" y="2.5" width="11" height="2.5" fill="#d84a3a" stroke="#666"/>'
                       '<path d="M4.5 1v3M7 1v3M9.5 1v3M12 1v3" stroke="#444" stroke-width="1" stroke-linecap="round"/>'
                       '<path d="M4 7.5h8M4 9.5h8M4 11.5h8M4 13.5h5" stroke="#7aa7d8" stroke-width="0.8"/>')
    i["Blue Post It"] = post_it("#6fb7f2")
    i["Green Post It"] = post_it("#8ee07a")
    i["Red Post It"] = post_it("#f0625a")
    i["Yellow Post It"] = post_it("#fbe55a")
    i["White Post It"] = post_it("#f8f8f8")
    i["Pink Post It"] = post_it("#f7a3d0")
    pins = "".join(f'<path d="M1 {y}h2.5M12.5 {y}h2.5M{y} 1v2.5M{y} 12.5v2.5" stroke="#9a9a9a" stroke-width="1"/>'
                   for y in (5, 8, 11))
    i["Microchip"] = svg(pins + '<rect x="3.5" y="3.5" width="9" height="9" rx="0.8" fill="#2c2c2c" stroke="#000"/>'
                         '<circle cx="5.3" cy="5.3" r="0.7" fill="#888"/>'
                         '<rect x="6" y="6.5" width="4" height="3" fill="#555"/>')
    i["Keys"] = svg('<circle cx="4.5" cy="4.5" r="3" fill="none" stroke="#8c8c8c" stroke-width="1.2"/>'
                    '<g stroke="#c99a16" stroke-width="1.6" stroke-linecap="round" fill="none">'
                    '<circle cx="7" cy="7" r="1.8" fill="#f2c94c"/><path d="M8.3 8.3l5.5 5.5M12 12l-1.3 1.3M13.5 10.5l-1 1"/></g>'
                    '<g stroke="#7d8a96" stroke-width="1.6" stroke-linecap="round" fill="none">'
                    '<circle cx="4.5" cy="8.5" r="1.6" fill="#c9d3dc"/><path d="M4.5 10.2v5M4.5 13h2M4.5 14.8h1.6"/></g>')
    i["Telephone"] = svg('<path d="M3 9l1.5-3h7L13 9v4.5H3z" fill="#c62828" stroke="#6d1010" stroke-linejoin="round"/>'
                         '<path d="M1 5.5C1 2.5 15 2.5 15 5.5v1.5h-3.5V5.2h-7V7H1z" fill="#222" stroke="#000" stroke-width="0.6" stroke-linejoin="round"/>'
                         '<circle cx="8" cy="10.3" r="2" fill="#f4f4f4" stroke="#6d1010" stroke-width="0.7"/>'
                         '<circle cx="8" cy="10.3" r="0.6" fill="#6d1010"/>')
    i["Computer"] = svg('<rect x="1.5" y="1" width="13" height="9" rx="1" fill="#e1ddd0" stroke="#555"/>'
                        '<rect x="3" y="2.5" width="10" height="6" fill="#2a6fd6"/>'
                        '<path d="M3.5 7.5l3-3 2 2 1.5-1.5 2.5 2.5" stroke="#9fd0ff" fill="none" stroke-width="0.8"/>'
                        '<path d="M6.5 10h3v1.5h-3z" fill="#bdb9ad"/>'
                        '<path d="M1 12.5h14l-1 2.5H2z" fill="#e1ddd0" stroke="#555" stroke-linejoin="round"/>'
                        '<path d="M3 13.7h10" stroke="#888" stroke-width="0.8" stroke-dasharray="1 0.6"/>')
    i["Video Camera"] = svg('<circle cx="4.5" cy="3.8" r="2.6" fill="#444" stroke="#111" stroke-width="0.7"/>'
                            '<circle cx="9.5" cy="3.8" r="2.6" fill="#444" stroke="#111" stroke-width="0.7"/>'
                            '<circle cx="4.5" cy="3.8" r="0.8" fill="#bbb"/><circle cx="9.5" cy="3.8" r="0.8" fill="#bbb"/>'
                            '<rect x="1.5" y="6.5" width="10" height="6.5" rx="1" fill="#333" stroke="#111"/>'
                            '<path d="M11.5 8.5l3.5-2v6.5l-3.5-2z" fill="#555" stroke="#111" stroke-linejoin="round"/>'
                            '<circle cx="3.3" cy="8.2" r="0.7" fill="#e53935"/>')
    i["Television"] = svg('<path d="M5 1.5l3 3 3-3" stroke="#555" fill="none" stroke-linecap="round"/>'
                          '<rect x="0.5" y="4.5" width="15" height="10" rx="1.5" fill="#8a5a2b" stroke="#4a2e12"/>'
                          '<rect x="2" y="6" width="9.5" height="7" rx="1" fill="#6fc2e8" stroke="#222" stroke-width="0.7"/>'
                          '<path d="M3 7.5c1.5-1 3-1 4 0" stroke="#fff" stroke-opacity="0.7" fill="none" stroke-width="0.8"/>'
                          '<circle cx="13.5" cy="7.5" r="0.9" fill="#ddd"/><circle cx="13.5" cy="10.5" r="0.9" fill="#ddd"/>')
    i["Speaker"] = svg('<path d="M1.5 5.5h3l4-3.5v12l-4-3.5h-3z" fill="#555" stroke="#222" stroke-linejoin="round"/>'
                       '<path d="M10.5 5.5c1 1.5 1 3.5 0 5M12.5 3.5c2 2.5 2 6.5 0 9" fill="none" stroke="#1d5fbf" '
                       'stroke-width="1.3" stroke-linecap="round"/>')
    i["Clock"] = svg('<circle cx="8" cy="8" r="7" fill="#fff" stroke="#1d4f91" stroke-width="1.4"/>'
                     '<path d="M8 1.8v1.4M8 12.8v1.4M1.8 8h1.4M12.8 8h1.4" stroke="#333"/>'
                     '<path d="M8 8V4M8 8l3 2" stroke="#111" stroke-width="1.3" stroke-linecap="round"/>'
                     '<circle cx="8" cy="8" r="0.8" fill="#c62828"/>')
    grid = "".join(f'<rect x="{x}" y="{y}" width="1.6" height="1.4" fill="#555"/>'
                   for y in (7.5, 10, 12.5) for x in (3.5, 6.3, 9.1, 11.9)
                   if not (y == 12.5 and x > 9))
    i["Calander"] = svg('<rect x="1.5" y="2.5" width="13" height="12.5" rx="1" fill="#fff" stroke="#555"/>'
                        '<rect x="1.5" y="2.5" width="13" height="3.5" fill="#d32f2f" stroke="#555"/>'
                        '<path d="M4.5 1v3M11.5 1v3" stroke="#333" stroke-width="1.3" stroke-linecap="round"/>' + grid)
    i["Card Deck"] = svg('<rect x="1.5" y="3" width="8" height="11" rx="1" fill="#fff" stroke="#555" transform="rotate(-18 5.5 8.5)"/>'
                         '<rect x="4" y="2" width="8" height="11" rx="1" fill="#fff" stroke="#555" transform="rotate(-4 8 7.5)"/>'
                         '<rect x="6.5" y="2.5" width="8" height="11" rx="1" fill="#fff" stroke="#555" transform="rotate(12 10.5 8)"/>'
                         '<g transform="translate(5.7 3.2) scale(0.55) rotate(12 8 8)">' + HEART_SUIT + '</g>')
    i["Robot"] = svg('<path d="M8 1v2.5" stroke="#555"/><circle cx="8" cy="1.3" r="1" fill="#e53935"/>'
                     '<rect x="2.5" y="3.5" width="11" height="9" rx="1.5" fill="#b0bec5" stroke="#455a64"/>'
                     '<rect x="1" y="6.5" width="1.5" height="3" fill="#78909c"/><rect x="13.5" y="6.5" width="1.5" height="3" fill="#78909c"/>'
                     '<rect x="4.5" y="5.5" width="2.5" height="2.5" fill="#ffeb3b" stroke="#455a64" stroke-width="0.6"/>'
                     '<rect x="9" y="5.5" width="2.5" height="2.5" fill="#ffeb3b" stroke="#455a64" stroke-width="0.6"/>'
                     '<path d="M5 10.3h6" stroke="#455a64" stroke-width="1.2"/><path d="M6.5 10v0.8M8 10v0.8M9.5 10v0.8" stroke="#b0bec5" stroke-width="0.6"/>'
                     '<rect x="5" y="12.5" width="6" height="2.5" fill="#78909c" stroke="#455a64" stroke-width="0.6"/>')
    i["Smiley Face"] = svg('<circle cx="8" cy="8" r="7" fill="#ffd42a" stroke="#b58a00"/>'
                           '<ellipse cx="5.6" cy="6" rx="0.9" ry="1.3" fill="#222"/><ellipse cx="10.4" cy="6" rx="0.9" ry="1.3" fill="#222"/>'
                           '<path d="M4.3 9.3c1.5 3 5.9 3 7.4 0" fill="none" stroke="#222" stroke-width="1.1" stroke-linecap="round"/>')
    spikes = "".join(f'<path d="M8 8L{8 + 7.2 * c:.2f} {8 + 7.2 * s:.2f}" stroke="#222" stroke-width="1.4" stroke-linecap="round"/>'
                     for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.707, 0.707), (-0.707, 0.707), (0.707, -0.707), (-0.707, -0.707)))
    i["Mine"] = svg(spikes + '<circle cx="8" cy="8" r="4.6" fill="#333" stroke="#000"/>'
                    '<circle cx="6.6" cy="6.5" r="1.2" fill="#fff"/>')
    i["Silver Ball"] = ball("#a9b0b8")
    globe_lines = ('<ellipse cx="8" cy="7" rx="2.6" ry="5.5" fill="none" stroke="#e8f4ff" stroke-width="0.6"/>'
                   '<path d="M2.5 7h11M3.3 4.3h9.4M3.3 9.7h9.4" stroke="#e8f4ff" stroke-width="0.6"/>')
    i["Globe"] = svg('<circle cx="8" cy="7" r="5.5" fill="#3b8de0" stroke="#1d4f91"/>' + globe_lines +
                     '<path d="M2 7a6 6 0 0 0 12 0" fill="none" stroke="#8a6a2b" stroke-width="1.1"/>'
                     '<path d="M8 13v1.5M5 15.3h6" stroke="#8a6a2b" stroke-width="1.3" stroke-linecap="round"/>')
    continents = ('<path d="M3 5.5c1-2 3-3 4.5-2.5c0.5 1-1 1.5-0.5 2.5c0.5 1.5 2 1 2 2.5c0 1.5-1.5 2-1.5 3.5'
                  'c-1 0-2-1-2-2.5c0-1-1.8-1-2.5-2.5z" fill="#3f9d3a"/>'
                  '<path d="M10 3.5c1.5 0 3 1.5 3.5 3c-0.5 1-1.5 0.5-2 1.5c-0.5 1.5 0.5 3-0.5 4c-1 0-1.5-1.5-1.5-3'
                  'c0-1-1-1.5-0.5-2.5c0.5-1 1.5-1 1-3z" fill="#3f9d3a"/>')
    i["Telephone World"] = svg('<g transform="translate(9.3 6.7) scale(0.72) translate(-8 -8)">'
                               '<circle cx="8" cy="8" r="7" fill="#3b8de0" stroke="#1d4f91" stroke-width="1.2"/>' + continents + '</g>'
                               '<path d="M1.2 10c0-2 1-3.2 2.5-3.2l1.4 2-1.1 1.1c0.6 1.5 1.7 2.6 3.2 3.2l1.1-1.1 2 1.4'
                               'c0 1.5-1.2 2.5-3.2 2.5C3.9 15.9 1.2 13.3 1.2 10z" fill="#222" stroke="#fff" stroke-width="0.7" stroke-linejoin="round"/>')
    i["World"] = svg('<circle cx="8" cy="8" r="7" fill="#3b8de0" stroke="#1d4f91"/>' + continents +
                     '<path d="M4 13c1-1 2.5-1 4-0.5c1 0.4 2.5 0.4 3.5-0.3" stroke="#f5f5f5" stroke-width="1" fill="none"/>')
    i["Caution"] = svg('<path d="M8 1L15.3 14.5H0.7z" fill="#ffd000" stroke="#6b5800" stroke-linejoin="round"/>'
                       '<path d="M8 5.5v4.5" stroke="#111" stroke-width="1.8" stroke-linecap="round"/>'
                       '<circle cx="8" cy="12.3" r="1" fill="#111"/>')
    i["Question Mark"] = svg('<path d="M4.5 5C4.5 2.8 6 1.5 8 1.5s3.5 1.3 3.5 3.2c0 2.6-3.3 2.9-3.3 5.8" '
                             'fill="none" stroke="#1d5fbf" stroke-width="2.4" stroke-linecap="round"/>'
                             '<circle cx="8.2" cy="13.8" r="1.5" fill="#1d5fbf"/>')
    i["Warning"] = svg('<path d="M5.1 1h5.8L15 5.1v5.8L10.9 15H5.1L1 10.9V5.1z" fill="#d32f2f" stroke="#7a1010" stroke-linejoin="round"/>'
                       '<path d="M8 3.8v5.4" stroke="#fff" stroke-width="2" stroke-linecap="round"/>'
                       '<circle cx="8" cy="12" r="1.2" fill="#fff"/>')
    i["Information"] = svg('<circle cx="8" cy="8" r="7" fill="#1e6fd9" stroke="#0d3b7a"/>'
                           '<circle cx="8" cy="4.4" r="1.2" fill="#fff"/>'
                           '<path d="M6.5 7h2v5M6.3 12.2h3.4" stroke="#fff" stroke-width="1.6" fill="none" stroke-linejoin="round"/>')
    i["Two Heads"] = svg(person(5, 4.5, "#1d5fbf") + person(11, 6.5, "#c62828"))
    i["Upside Down Man"] = svg(figure("rotate(180 8 8)", "#c62828"))
    i["Falling Man"] = svg(figure("rotate(-70 8 8)", "#d35400") +
                           '<path d="M11.5 1.5l2 1M12.5 4l2.5 0.3M1.5 12l1.5 1" stroke="#888" stroke-width="0.8" stroke-linecap="round"/>')
    i["People"] = svg(person(4, 4, "#2e8b3a", 0.8) + person(12, 4, "#7b3fb0", 0.8) + person(8, 7.5, "#1d5fbf"))
    i["Hate Computer"] = monitor("#e53935",
                                 '<path d="M4.3 4.5l2 1M11.7 4.5l-2 1" stroke="#fff" stroke-width="0.9" stroke-linecap="round"/>'
                                 '<circle cx="5.7" cy="6.2" r="0.6" fill="#fff"/><circle cx="10.3" cy="6.2" r="0.6" fill="#fff"/>'
                                 '<path d="M5.5 9c1.5-1.4 3.5-1.4 5 0" fill="none" stroke="#fff" stroke-width="0.9" stroke-linecap="round"/>')
    i["Ying Yang (Red/Yellow)"] = yin_yang("#ffd400", "#d32f2f", "#7a1010")
    i["Target"] = svg('<circle cx="8" cy="8" r="7" fill="#d32f2f" stroke="#7a1010" stroke-width="0.6"/>'
                      '<circle cx="8" cy="8" r="5.3" fill="#fff"/><circle cx="8" cy="8" r="3.6" fill="#d32f2f"/>'
                      '<circle cx="8" cy="8" r="1.9" fill="#fff"/><circle cx="8" cy="8" r="0.8" fill="#d32f2f"/>')
    i["Data CD"] = disc('<path d="M9.3 10.5h5.2v4.5h-5.2z" fill="#1d5fbf" stroke="#0d3b7a" stroke-width="0.6"/>'
                        '<path d="M10.3 12h1M12.3 12h1.2M10.3 13.8h2M13.3 13.8h0.2" stroke="#fff" stroke-width="0.8"/>')
    i["Audio CD"] = disc('<path d="M11.2 14.5V9.2l3.6-1v5" fill="none" stroke="#111" stroke-width="0.9"/>'
                         '<ellipse cx="10.4" cy="14.5" rx="1.2" ry="0.9" fill="#111"/>'
                         '<ellipse cx="14" cy="13.2" rx="1.2" ry="0.9" fill="#111"/>')
    i["Floppy Disk"] = svg('<path d="M1.5 1.5h11l2 2v11h-13z" fill="#2c5fa8" stroke="#12305a" stroke-linejoin="round"/>'
                           '<rect x="4" y="1.5" width="7" height="4.5" fill="#d7dde5" stroke="#12305a" stroke-width="0.6"/>'
                           '<rect x="8.5" y="2.3" width="1.6" height="3" fill="#2c5fa8"/>'
                           '<rect x="3.5" y="8.5" width="9" height="6" fill="#fff" stroke="#12305a" stroke-width="0.6"/>'
                           '<path d="M5 10.5h6M5 12.5h6" stroke="#9aa" stroke-width="0.7"/>')
    i["Desk"] = svg('<rect x="0.5" y="5" width="15" height="2" fill="#a0642c" stroke="#5a3512" stroke-width="0.7"/>'
                    '<rect x="9" y="7" width="5.5" height="7.5" fill="#b97838" stroke="#5a3512" stroke-width="0.7"/>'
                    '<path d="M9 9.5h5.5M9 12h5.5" stroke="#5a3512" stroke-width="0.6"/>'
                    '<path d="M11 8.3h1.5M11 10.8h1.5M11 13.3h1.5" stroke="#f2d08a" stroke-width="0.7"/>'
                    '<path d="M2 7v7.5" stroke="#5a3512" stroke-width="1.4"/>'
                    '<rect x="3" y="2" width="4" height="3" fill="#eee" stroke="#666" stroke-width="0.6"/>')
    i["I-Grid"] = svg('<rect x="1.5" y="1.5" width="13" height="13" fill="#fff" stroke="#455a64"/>'
                      '<rect x="1.5" y="1.5" width="13" height="3.25" fill="#64a0e0" stroke="#455a64"/>'
                      '<rect x="1.5" y="1.5" width="3.25" height="13" fill="#b3d0f0" stroke="#455a64"/>'
                      '<path d="M4.75 8h9.75M4.75 11.25h9.75M8 4.75v9.75M11.25 4.75v9.75" stroke="#90a4ae" stroke-width="0.8"/>')
    i["Brain"] = svg('<path d="M8 2.5C6.5 1.5 4 2 3.5 3.8C1.8 4.2 1 6 1.8 7.5C1 9 1.8 11 3.5 11.2'
                     'C4 13 6.5 13.8 8 12.5C9.5 13.8 12 13 12.5 11.2C14.2 11 15 9 14.2 7.5C15 6 14.2 4.2 12.5 3.8'
                     'C12 2 9.5 1.5 8 2.5z" fill="#f4a6b8" stroke="#b04a66" stroke-width="0.9"/>'
                     '<path d="M8 2.8v9.5M4 5.5c1 0 1.7 0.8 1.5 1.8M3.3 9c1-0.5 2 0 2.3 0.8M12 5.5c-1 0-1.7 0.8-1.5 1.8'
                     'M12.7 9c-1-0.5-2 0-2.3 0.8M6 3.8c0.5 0.5 0.5 1 0.3 1.5M10 3.8c-0.5 0.5-0.5 1-0.3 1.5" '
                     'fill="none" stroke="#b04a66" stroke-width="0.8" stroke-linecap="round"/>'
                     '<path d="M7 12.5l0.5 2.5h1l0.5-2.5" fill="#e88fa5" stroke="#b04a66" stroke-width="0.6"/>')
    i["Nut and Bolt"] = svg('<path d="M1.5 1.5h6l-0.8 2.8H2.3z" fill="#b0b8c0" stroke="#3c444c" stroke-width="0.8" stroke-linejoin="round"/>'
                            '<rect x="3.2" y="4.3" width="2.6" height="10.5" fill="#c9d0d6" stroke="#3c444c" stroke-width="0.8"/>'
                            '<path d="M3.2 6.3l2.6-0.8M3.2 8.3l2.6-0.8M3.2 10.3l2.6-0.8M3.2 12.3l2.6-0.8M3.2 14.3l2.6-0.8" stroke="#3c444c" stroke-width="0.6"/>'
                            '<path d="M10 5.5h3.2l1.6 2.8-1.6 2.8H10L8.4 8.3z" fill="#b0b8c0" stroke="#3c444c" stroke-width="0.9" stroke-linejoin="round"/>'
                            '<circle cx="11.6" cy="8.3" r="1.3" fill="#fff" stroke="#3c444c" stroke-width="0.7"/>')
    i["Rocket"] = svg('<path d="M4.5 11.5L2 14l0.5-3.5zM4.5 11.5L2 14l3.5-0.5z" fill="#ff9800"/>'
                      '<path d="M2.5 13.5l2.3-3.3 1 1z" fill="#ffd54f"/>'
                      '<path d="M14.5 1.5C10.5 1.8 7 4.5 5 9l2 2C11.5 9 14.2 5.5 14.5 1.5z" fill="#eceff1" stroke="#455a64" stroke-width="0.8" stroke-linejoin="round"/>'
                      '<circle cx="10.5" cy="5.5" r="1.3" fill="#4fc3f7" stroke="#455a64" stroke-width="0.6"/>'
                      '<path d="M5.5 7.8L3 7.5 5.5 5.3H8zM8.2 10.5l0.3 2.5 2.2-2.5V8z" fill="#e53935" stroke="#8e1c1c" stroke-width="0.6" stroke-linejoin="round"/>')
    i["Orange Pepper"] = pepper("#f57c00")
    i["Tomato"] = svg('<circle cx="8" cy="9" r="6" fill="#e53935" stroke="#8e1c1c" stroke-width="0.8"/>'
                      '<ellipse cx="5.5" cy="7.5" rx="1.3" ry="0.8" fill="#ff8a80"/>'
                      '<path d="M8 3.2l1 1.8 2.3-0.6-1.5 1.8 1.5 0.9-2.4 0.1L8 7.5 7.1 5.2l-2.4-0.1 1.5-0.9-1.5-1.8 2.3 0.6z" fill="#388e3c" stroke="#1b5e20" stroke-width="0.4"/>'
                      '<path d="M8 3.5V1.5" stroke="#1b5e20" stroke-width="1.2" stroke-linecap="round"/>')
    i["Red Pepper"] = pepper("#d50000")
    i["Pumpkin"] = svg('<ellipse cx="8" cy="9.5" rx="7" ry="5.3" fill="#ef7c00" stroke="#8a4200" stroke-width="0.8"/>'
                       '<path d="M8 4.3C5.5 6 5.5 13 8 14.8M8 4.3C10.5 6 10.5 13 8 14.8M4.5 5C2 7 2.5 12.5 4.5 14M11.5 5C14 7 13.5 12.5 11.5 14" '
                       'fill="none" stroke="#8a4200" stroke-width="0.7"/>'
                       '<path d="M8 4.5c0-1.5 0.3-2.8 1.5-3.5" stroke="#4e7a1e" stroke-width="1.6" fill="none" stroke-linecap="round"/>')
    i["Aqua Ball"] = ball("#00bfb8")
    i["Blue Flower"] = flower("#3f6fe0")
    i["Lilac Flower"] = flower("#c8a2e8")
    spiky = "".join(f'<path d="M8 6.5L{8 + 6.2 * c:.2f} {6.5 + 6.2 * s:.2f}" stroke="#e8499a" stroke-width="1.3" stroke-linecap="round"/>'
                    for c, s in [(__import__("math").cos(a), __import__("math").sin(a))
                                 for a in [k * 3.14159 / 7 for k in range(14)]])
    i["Spikey Flower"] = svg('<path d="M8 9.5v6" stroke="#3a8d2a" stroke-width="1.4"/>' + spiky +
                             '<circle cx="8" cy="6.5" r="2.2" fill="#6d2c91" stroke="#3d1052" stroke-width="0.6"/>')
    i["Yellow Flower"] = flower("#ffd600", "#d35400")
    i["Purple Flower"] = flower("#7b1fa2", "#ffd600")
    i["White Flower"] = flower("#ffffff", "#f6c21a", outline="#8c8c8c")
    i["Red Flower"] = flower("#e53935", "#ffd600")
    i["Green Flower"] = flower("#7cd64a", "#c62828")
    i["Pink Flower"] = flower("#ff80c0", "#ffd600")
    i["Rose"] = svg('<path d="M8 10v5.5" stroke="#2e7d32" stroke-width="1.3"/>'
                    '<path d="M8 13c-1.5-1.8-4-1.8-5-0.8c1 1.5 3.5 1.8 5 0.8zM8 12c1.5-1.5 3.8-1.5 4.8-0.6c-1 1.4-3.3 1.7-4.8 0.6z" fill="#43a047" stroke="#1b5e20" stroke-width="0.5"/>'
                    '<path d="M3 5C3 2.5 5 1 8 1s5 1.5 5 4c0 3-2.2 5.5-5 5.5S3 8 3 5z" fill="#d50032" stroke="#7a0020" stroke-width="0.8"/>'
                    '<path d="M8 3.2c1.6 0 2.6 0.9 2.6 2.1S9.5 7.4 8 7.4 5.6 6.4 5.8 5.3c0.2-1 1.1-1.5 2-1.4 0.8 0.1 1.2 0.7 1 1.3" '
                    'fill="none" stroke="#7a0020" stroke-width="0.8" stroke-linecap="round"/>'
                    '<path d="M3.2 6c1.5 1.5 3 1.8 4.8 1.8s3.5-0.6 4.8-1.8" fill="none" stroke="#7a0020" stroke-width="0.6"/>')
    import math
    cog = []
    for k in range(16):
        r = 7.3 if k % 2 == 0 else 5.3
        for d in (-0.17, 0.17):
            a = 2 * math.pi * k / 16 + d
            cog.append(f"{8 + r * math.cos(a):.2f},{8 + r * math.sin(a):.2f}")
    i["Red Cog"] = svg(f'<polygon points="{" ".join(cog)}" fill="#d32f2f" stroke="#7a1010" stroke-width="0.7" stroke-linejoin="round"/>'
                       '<circle cx="8" cy="8" r="2.2" fill="#fff" stroke="#7a1010" stroke-width="0.7"/>')
    i["Blue Star"] = star("#2f6fe0", "#123d8a")
    i["Yellow and Red Star"] = svg(f'<polygon points="{star_points(8, 8.6, 7.3, 3.0)}" fill="#d32f2f" stroke="#7a1010" stroke-width="0.9" stroke-linejoin="round"/>'
                                   f'<polygon points="{star_points(8, 8.6, 4.3, 1.8)}" fill="#ffd600"/>')
    i["Yellow Star"] = star("#ffd600", "#9c7a00")
    i["Green Star"] = star("#2fae3a", "#176020")
    i["Four Triangles"] = svg('<path d="M1 1h6.5L1 7.5z" fill="#d32f2f"/><path d="M15 1v6.5L8.5 1z" fill="#1d5fbf"/>'
                              '<path d="M15 15H8.5L15 8.5z" fill="#2e8b3a"/><path d="M1 15V8.5L7.5 15z" fill="#ffc400"/>'
                              '<path d="M1 1h6.5L1 7.5zM15 1v6.5L8.5 1zM15 15H8.5L15 8.5zM1 15V8.5L7.5 15z" fill="none" stroke="#333" stroke-width="0.6" stroke-linejoin="round"/>')
    i["Hammer"] = svg('<path d="M7.2 6.8l7 7" stroke="#a0642c" stroke-width="2.2" stroke-linecap="round"/>'
                      '<path d="M1.5 5.5l4-4 1.5 1.5 2-0.5 1 1-4 4-1-1 0.3-1.7-1.3-1.3-1 1z" fill="#78909c" stroke="#263238" stroke-width="0.8" stroke-linejoin="round"/>')
    i["Eye"] = svg('<path d="M0.8 8C3 4 5.5 3 8 3s5 1 7.2 5C13 12 10.5 13 8 13S3 12 0.8 8z" fill="#fff" stroke="#333"/>'
                   '<circle cx="8" cy="8" r="3.4" fill="#2e7dd1" stroke="#1b4a80" stroke-width="0.6"/>'
                   '<circle cx="8" cy="8" r="1.6" fill="#111"/><circle cx="9" cy="7" r="0.7" fill="#fff"/>')
    i["Red Butterfly"] = butterfly("#e53935", "#ffe082")
    i["Bee"] = svg('<ellipse cx="5.8" cy="4.8" rx="2.6" ry="3.4" fill="#e3f2fd" stroke="#78909c" stroke-width="0.6" transform="rotate(-25 5.8 4.8)" opacity="0.95"/>'
                   '<ellipse cx="10.2" cy="4.8" rx="2.6" ry="3.4" fill="#e3f2fd" stroke="#78909c" stroke-width="0.6" transform="rotate(25 10.2 4.8)" opacity="0.95"/>'
                   '<ellipse cx="8" cy="10" rx="4" ry="5" fill="#ffc400" stroke="#333" stroke-width="0.8"/>'
                   '<path d="M4.3 8.5h7.4M4.2 11h7.6M5 13.4h6" stroke="#222" stroke-width="1.4"/>'
                   '<path d="M6 5.5L5 2.5M10 5.5l1-3" stroke="#222" stroke-width="0.7" stroke-linecap="round"/>')
    i["Pink Butterfly"] = butterfly("#f48fb1", "#fff")
    i["Yellow Butterfly"] = butterfly("#ffd600", "#ff8f00")
    i["Heart"] = svg('<path d="M8 14.5C3.5 11 1 8.5 1 5.5C1 3.3 2.7 1.5 4.8 1.5C6.2 1.5 7.3 2.3 8 3.5C8.7 2.3 9.8 1.5 11.2 1.5'
                     'C13.3 1.5 15 3.3 15 5.5C15 8.5 12.5 11 8 14.5z" fill="#e0102a" stroke="#7a0010" stroke-linejoin="round"/>'
                     '<ellipse cx="4.5" cy="5" rx="1.3" ry="0.9" fill="#fff" opacity="0.7"/>')
    i["Hand"] = svg('<path d="M5 15c-1.5-1.5-3.5-4-4-5.5c-0.3-1 0.8-1.6 1.6-0.8L4.5 10.5V3c0-0.8 1.4-0.8 1.4 0v5'
                    'V1.8c0-0.8 1.5-0.8 1.5 0V8V2.5c0-0.8 1.5-0.8 1.5 0V8.2V4c0-0.8 1.4-0.8 1.4 0v7c0 2-0.8 3-1.6 4z" '
                    'fill="#f5c9a0" stroke="#8d5a2b" stroke-width="0.8" stroke-linejoin="round"/>')
    i["Bowling Ball"] = svg(radial("bb", "#6a6a8a", "#1e1e3a", "#050510").join(['<defs>', '</defs>']) +
                            '<circle cx="8" cy="8" r="7" fill="url(#bb)" stroke="#000" stroke-width="0.6"/>'
                            '<circle cx="6" cy="5" r="1" fill="#000" stroke="#555" stroke-width="0.4"/>'
                            '<circle cx="9" cy="4.5" r="1" fill="#000" stroke="#555" stroke-width="0.4"/>'
                            '<circle cx="8" cy="7.3" r="1.1" fill="#000" stroke="#555" stroke-width="0.4"/>')
    i["Music Note"] = svg('<path d="M5.5 12.5V3.5l8-2v9" fill="none" stroke="#111" stroke-width="1.4" stroke-linejoin="round"/>'
                          '<path d="M5.5 3.5l8-2v2.5l-8 2z" fill="#111"/>'
                          '<ellipse cx="3.8" cy="12.8" rx="2.2" ry="1.7" fill="#111" transform="rotate(-20 3.8 12.8)"/>'
                          '<ellipse cx="11.8" cy="10.8" rx="2.2" ry="1.7" fill="#111" transform="rotate(-20 11.8 10.8)"/>')
    i["Flame"] = svg('<path d="M8 0.8C9 4 13 5.5 13 10a5 5 0 0 1-10 0c0-2.5 1.5-3.5 2-5.5C6.5 6 6.5 7.5 6.5 8C7.5 6 8.5 4 8 0.8z" '
                     'fill="#f4511e" stroke="#a12b00" stroke-width="0.8" stroke-linejoin="round"/>'
                     '<path d="M8 7.5C9 9 10.5 10 10.5 11.8a2.5 2.5 0 0 1-5 0C5.5 10.2 7 9.5 8 7.5z" fill="#ffd54f"/>')
    skull = ('<path d="M8 1.5C4.4 1.5 2.5 3.8 2.5 6.8c0 1.8 0.8 2.9 1.8 3.5V12.5h7.4V10.3c1-0.6 1.8-1.7 1.8-3.5'
             'C13.5 3.8 11.6 1.5 8 1.5z" fill="#f2f0e6" stroke="#333" stroke-width="0.9"/>'
             '<ellipse cx="5.7" cy="7.3" rx="1.5" ry="1.6" fill="#222"/><ellipse cx="10.3" cy="7.3" rx="1.5" ry="1.6" fill="#222"/>'
             '<path d="M8 9l-0.8 1.6h1.6z" fill="#222"/>'
             '<path d="M6 12.5v2h4v-2M7.3 12.5v2M8.7 12.5v2" fill="#f2f0e6" stroke="#333" stroke-width="0.7"/>')
    i["Skull"] = svg(skull)
    i["Aeroplane"] = svg('<path d="M14.5 1.5c-1-1-2.5 0-3.5 1L8.5 5 2 3 1 4l5.3 3.2L4 9.5 2 9.3 1.2 10l2.5 1.4L5 14l0.7-0.8-0.2-2'
                         'L7.8 8.8 11 14l1-1-2-6.5 2.5-2.5c1-1 2-2.5 1-3.5z" fill="#cfd8dc" stroke="#37474f" stroke-width="0.8" stroke-linejoin="round"/>')
    i["Paw Print"] = svg('<ellipse cx="8" cy="11" rx="3.6" ry="3" fill="#5d4037"/>'
                         '<ellipse cx="3" cy="7" rx="1.5" ry="2" fill="#5d4037" transform="rotate(-20 3 7)"/>'
                         '<ellipse cx="6" cy="4" rx="1.5" ry="2.1" fill="#5d4037"/>'
                         '<ellipse cx="10" cy="4" rx="1.5" ry="2.1" fill="#5d4037"/>'
                         '<ellipse cx="13" cy="7" rx="1.5" ry="2" fill="#5d4037" transform="rotate(20 13 7)"/>')
    i["Light Bulb"] = svg('<path d="M8 1a4.7 4.7 0 0 0-3 8.3c0.8 0.8 1 1.6 1 2.2h4c0-0.6 0.2-1.4 1-2.2A4.7 4.7 0 0 0 8 1z" '
                          'fill="#fff176" stroke="#9e8600" stroke-width="0.9"/>'
                          '<path d="M6.8 11.3V8.5L8 7.3l1.2 1.2v2.8" fill="none" stroke="#9e8600" stroke-width="0.6"/>'
                          '<rect x="5.8" y="11.5" width="4.4" height="2.6" rx="0.5" fill="#9e9e9e" stroke="#555" stroke-width="0.6"/>'
                          '<path d="M5.8 12.8h4.4" stroke="#555" stroke-width="0.5"/><path d="M7 14.5h2" stroke="#555" stroke-width="1" stroke-linecap="round"/>')
    i["Spade (Card)"] = playing_card(SPADE)
    i["Diamond (Card)"] = playing_card(DIAMOND_SUIT)
    i["Club (Card)"] = playing_card(CLUB_SUIT)
    i["Heart (Card)"] = playing_card(HEART_SUIT)
    i["Coin"] = svg(radial("c", "#fff6c0", "#f2c100", "#a67c00").join(['<defs>', '</defs>']) +
                    '<circle cx="8" cy="8" r="7" fill="url(#c)" stroke="#7a5a00"/>'
                    '<circle cx="8" cy="8" r="5" fill="none" stroke="#a67c00" stroke-width="0.7"/>'
                    '<path d="M9.8 5.6C9.3 5 8.7 4.8 8 4.8c-1 0-1.8 0.6-1.8 1.5c0 2 3.6 1.2 3.6 3.3c0 0.9-0.8 1.6-1.8 1.6'
                    'c-0.8 0-1.5-0.3-1.9-0.9M8 3.8v8.4" fill="none" stroke="#7a5a00" stroke-width="1" stroke-linecap="round"/>')
    i["Mug"] = svg('<path d="M5 1c-0.8 1 0.8 1.5 0 2.5M8 1c-0.8 1 0.8 1.5 0 2.5" fill="none" stroke="#9e9e9e" stroke-width="0.8"/>'
                   '<path d="M11.5 6.5h1.5a2 2 0 0 1 0 5h-1.5" fill="none" stroke="#1d5fbf" stroke-width="1.5"/>'
                   '<path d="M2.5 4.5h9.5v8.5a1.5 1.5 0 0 1-1.5 1.5H4a1.5 1.5 0 0 1-1.5-1.5z" fill="#1d5fbf" stroke="#0d3b7a" stroke-width="0.8"/>'
                   '<path d="M3 5h8.5" stroke="#5d3a1a" stroke-width="1"/>'
                   '<path d="M4.5 7v5" stroke="#fff" stroke-opacity="0.5"/>')
    i["Lamp"] = svg('<path d="M4.5 1.5h7L14 8H2z" fill="#ffb300" stroke="#8a5a00" stroke-linejoin="round"/>'
                    '<path d="M8 8v5" stroke="#6d4c41" stroke-width="1.4"/>'
                    '<path d="M4 14.8c0-1.3 1.8-2 4-2s4 0.7 4 2z" fill="#6d4c41" stroke="#3e2723" stroke-width="0.6"/>'
                    '<path d="M3.5 9l-1 1.5M12.5 9l1 1.5M8 9.3v0.2" stroke="#ffd54f" stroke-width="0.8" stroke-linecap="round"/>')
    i["Crystal Ball"] = svg(radial("cb", "#ffffff", "#b39ddb", "#5e35b1").join(['<defs>', '</defs>']) +
                            '<circle cx="8" cy="6.8" r="5.8" fill="url(#cb)" stroke="#4527a0" stroke-width="0.8"/>'
                            '<path d="M9.5 4.5l0.4 1 1 0.4-1 0.4-0.4 1-0.4-1-1-0.4 1-0.4z" fill="#fff"/>'
                            '<path d="M3.5 15.3l1.2-3h6.6l1.2 3z" fill="#8d6e63" stroke="#4e342e" stroke-width="0.7" stroke-linejoin="round"/>')
    # The major arcana: each card shows the figure or sign the card is known by.
    i["Lovers (Tarot)"] = tarot("#fde2e4", '<path d="M5.8 11C4.6 10 4 9.3 4 8.5c0-0.7 0.5-1.2 1.1-1.2 0.4 0 0.6 0.2 0.8 0.5 0.1-0.3 0.4-0.5 0.8-0.5 0.6 0 1.1 0.5 1.1 1.2 0 0.8-0.7 1.5-2 2.5z" fill="#e0102a"/>'
                                '<path d="M10 11C8.7 10 8.1 9.3 8.1 8.5c0-0.7 0.5-1.2 1.1-1.2 0.4 0 0.6 0.2 0.8 0.5 0.1-0.3 0.4-0.5 0.8-0.5 0.6 0 1.1 0.5 1.1 1.2 0 0.8-0.7 1.5-2 2.5z" fill="#e0102a"/>'
                                '<circle cx="8" cy="4" r="1.4" fill="#ffc400"/><path d="M8 2v0.5M6 4h0.5M9.5 4h0.5" stroke="#ffc400" stroke-width="0.6"/>')
    i["Chariot (Tarot)"] = tarot("#bbdefb", '<path d="M4.5 5h7v4.5h-7z" fill="#5c6bc0" stroke="#1a237e" stroke-width="0.6"/>'
                                 '<path d="M5 4.5l3-2 3 2" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>'
                                 '<circle cx="6" cy="10" r="1.6" fill="#fff" stroke="#1a237e" stroke-width="0.8"/>'
                                 '<circle cx="10" cy="10" r="1.6" fill="#fff" stroke="#1a237e" stroke-width="0.8"/>')
    i["Death (Tarot)"] = tarot("#212121",
                               '<g transform="translate(3.6 2.2) scale(0.55)">' + skull.replace('#f2f0e6', '#ffffff') + '</g>'
                               '<path d="M11.3 2.5v9.3" stroke="#a1887f" stroke-width="0.8"/>'
                               '<path d="M11.3 2.6C9.5 2.3 7.8 2.9 6.8 4c1.5-0.6 3-0.6 4.5-0.2z" fill="#cfd8dc"/>', frame="#111")
    i["Devil (Tarot)"] = tarot("#3e0d0d", '<path d="M5.6 5.6L3.8 1.8 7 4.6zM10.4 5.6l1.8-3.8L9 4.6z" fill="#ffe082" stroke="#000" stroke-width="0.4" stroke-linejoin="round"/>'
                               '<path d="M4.7 7.3C4.7 5.2 6.2 4.2 8 4.2s3.3 1 3.3 3.1c0 1.9-1.3 3.2-3.3 4.8-2-1.6-3.3-2.9-3.3-4.8z" fill="#e53935" stroke="#000" stroke-width="0.5"/>'
                               '<path d="M5.8 6.6l1.5 0.6M10.2 6.6l-1.5 0.6" stroke="#ffeb3b" stroke-width="0.9" stroke-linecap="round"/>'
                               '<path d="M6.4 9c1 0.6 2.2 0.6 3.2 0" fill="none" stroke="#000" stroke-width="0.6" stroke-linecap="round"/>')
    crown = ('<path d="M4.5 9l-0.5-4 2 2 2-3 2 3 2-2-0.5 4z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.6" stroke-linejoin="round"/>'
             '<circle cx="8" cy="7.5" r="0.6" fill="#d32f2f"/>')
    i["Emperor (Tarot)"] = tarot("#c62828", crown + '<rect x="4.5" y="9.5" width="7" height="1.5" fill="#8a5a00"/>')
    i["Empress (Tarot)"] = tarot("#a5d6a7", '<circle cx="8" cy="5.5" r="2.3" fill="none" stroke="#c79100" stroke-width="1.2"/>'
                                 '<path d="M8 7.8v3.6M6.3 9.8h3.4" stroke="#c79100" stroke-width="1.2"/>')
    i["Hang (Tarot)"] = tarot("#e3f2fd", '<path d="M4 2.6h8" stroke="#6d4c41" stroke-width="1.2"/>'
                              '<path d="M8 2.6v1.6" stroke="#6d4c41" stroke-width="0.7"/>'
                              '<path d="M8 4.2v4.3M8 4.2l-2 2.2M8 8.5l-1.9 1.4M8 8.5l1.9 1.4" stroke="#1d5fbf" stroke-width="1.2" stroke-linecap="round" fill="none"/>'
                              '<circle cx="8" cy="10.4" r="1.3" fill="#f2c7a0" stroke="#1d5fbf" stroke-width="0.5"/>')
    i["Hermit (Tarot)"] = tarot("#1a237e", '<circle cx="8.6" cy="6.8" r="3.4" fill="#fff59d" opacity="0.35"/>'
                                '<path d="M4.6 2.5v9.8" stroke="#a1887f" stroke-width="0.9" stroke-linecap="round"/>'
                                '<path d="M8.6 2.6v1.2M7 4h3.2l-0.4-0.8H7.4z" stroke="#bdbdbd" stroke-width="0.6" fill="#bdbdbd"/>'
                                '<rect x="7" y="4.2" width="3.2" height="4.6" fill="#ffeb3b" stroke="#bdbdbd" stroke-width="0.6"/>'
                                '<path d="M8.6 5l0.35 0.9 0.9 0.35-0.9 0.35-0.35 0.9-0.35-0.9-0.9-0.35 0.9-0.35z" fill="#fff"/>'
                                '<path d="M6.8 9h3.6" stroke="#bdbdbd" stroke-width="0.8"/>')
    i["Judge (Tarot)"] = tarot("#90caf9", '<path d="M4.5 10.5L10 5l1.5 1.5L6 12z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>'
                               '<path d="M9.5 4.5l2.5-1.5-1 2.5 1.5 1.5-2.5 0.5z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>'
                               '<path d="M6.5 8.5h3v2.5h-3z" fill="#fff" stroke="#d32f2f" stroke-width="0.5" transform="rotate(-45 8 9.5)"/>'
                               '<path d="M7 9.5h2M8 8.5v2" stroke="#d32f2f" stroke-width="0.6" transform="rotate(-45 8 9.5)"/>')
    i["Justice (Tarot)"] = tarot("#fff8e1", '<path d="M8 3v8M6 11h4M4.5 4.5h7" stroke="#6d4c41" stroke-width="0.8"/>'
                                 '<path d="M4.5 4.5l-1 3h2zM11.5 4.5l-1 3h2z" fill="none" stroke="#6d4c41" stroke-width="0.5"/>'
                                 '<path d="M3.3 7.5a1.2 1.2 0 0 0 2.4 0zM10.3 7.5a1.2 1.2 0 0 0 2.4 0z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>')
    i["Magician (Tarot)"] = tarot("#fff59d", '<path d="M8 4.5c-1-1.5-3.3-1.5-3.3 0s2.3 1.5 3.3 0c1-1.5 3.3-1.5 3.3 0s-2.3 1.5-3.3 0z" fill="none" stroke="#6a1b9a" stroke-width="0.9"/>'
                                  '<path d="M6 11.5l4-4.5" stroke="#6d4c41" stroke-width="1.2" stroke-linecap="round"/>'
                                  '<path d="M10 7l0.7-0.8" stroke="#fff" stroke-width="1.2" stroke-linecap="round"/>')
    i["Moon (Tarot)"] = tarot("#1a237e", '<path d="M9.5 3A3.8 3.8 0 1 0 9.5 10.5 3 3 0 1 1 9.5 3z" fill="#fff59d"/>'
                              '<circle cx="10.5" cy="10" r="0.4" fill="#fff"/><circle cx="5" cy="4" r="0.4" fill="#fff"/>')
    i["Pope (Tarot)"] = tarot("#ffcdd2", '<path d="M8 2.8v9M6 4.5h4M5.3 6.5h5.4M4.8 8.5h6.4" stroke="#c79100" stroke-width="1.1" stroke-linecap="round"/>')
    i["Prestess (Tarot)"] = tarot("#cfd8dc", '<rect x="4.5" y="3" width="1.8" height="8.5" fill="#212121"/>'
                                  '<rect x="9.7" y="3" width="1.8" height="8.5" fill="#ffffff" stroke="#9e9e9e" stroke-width="0.4"/>'
                                  '<path d="M8.8 5.5a1.5 1.5 0 1 0 0 2.6 1.2 1.2 0 1 1 0-2.6z" fill="#1e88e5"/>')
    i["Star (Tarot)"] = tarot("#0d47a1", f'<polygon points="{star_points(8, 6.8, 4.2, 1.6, 8)}" fill="#ffeb3b"/>'
                              '<circle cx="5" cy="10.8" r="0.4" fill="#fff"/><circle cx="11" cy="10.8" r="0.4" fill="#fff"/><circle cx="8" cy="11.3" r="0.4" fill="#fff"/>')
    i["Strength (Tarot)"] = tarot("#fff3e0", '<circle cx="8" cy="7" r="3.7" fill="#e65100"/>'
                                  '<circle cx="8" cy="7.3" r="2.3" fill="#ffb74d"/>'
                                  '<circle cx="7.2" cy="6.8" r="0.35" fill="#000"/><circle cx="8.8" cy="6.8" r="0.35" fill="#000"/>'
                                  '<path d="M7.5 8l0.5 0.5 0.5-0.5" fill="none" stroke="#000" stroke-width="0.4"/>'
                                  '<path d="M6 3c0.8-0.6 1.6-0.6 2 0 0.4-0.6 1.2-0.6 2 0" fill="none" stroke="#6a1b9a" stroke-width="0.5"/>')
    sun_rays = "".join(f'<path d="M{8 + 2.6 * math.cos(a):.2f} {7 + 2.6 * math.sin(a):.2f}L{8 + 3.8 * math.cos(a):.2f} {7 + 3.8 * math.sin(a):.2f}" '
                       'stroke="#ff8f00" stroke-width="0.8" stroke-linecap="round"/>' for a in [k * math.pi / 4 for k in range(8)])
    i["Sun (Tarot)"] = tarot("#81d4fa", sun_rays + '<circle cx="8" cy="7" r="2.2" fill="#ffd600" stroke="#ff8f00" stroke-width="0.5"/>')
    i["Temperance (Tarot)"] = tarot("#e1f5fe", '<path d="M4.5 4h2.5l-0.3 2.3a1 1 0 0 1-1.9 0z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>'
                                    '<path d="M9 8.5h2.5l-0.3 2.3a1 1 0 0 1-1.9 0z" fill="#ffc400" stroke="#8a5a00" stroke-width="0.5"/>'
                                    '<path d="M6.5 5c1.5 0.5 2.5 2 3.3 3.6" fill="none" stroke="#1e88e5" stroke-width="0.9" stroke-linecap="round"/>')
    i["Tower (Tarot)"] = tarot("#37474f", '<path d="M5.5 12V5h5v7z" fill="#9e9e9e" stroke="#212121" stroke-width="0.5"/>'
                               '<path d="M5 5V3.8h1v0.7h1V3.8h2v0.7h1V3.8h1V5z" fill="#9e9e9e" stroke="#212121" stroke-width="0.4"/>'
                               '<path d="M7.3 12V9.5h1.4V12" fill="#212121"/>'
                               '<path d="M11.5 2L9 5.5h1.5L8.5 9" fill="none" stroke="#ffeb3b" stroke-width="0.9" stroke-linejoin="round"/>'
                               '<path d="M4.8 6.5l-0.6 1M11.3 8l0.6 0.8" stroke="#ff7043" stroke-width="0.7"/>')
    i["Universe (Tarot)"] = tarot("#b2dfdb", '<ellipse cx="8" cy="7" rx="3" ry="4.2" fill="none" stroke="#2e7d32" stroke-width="1.2"/>'
                                  '<circle cx="8" cy="7" r="1.6" fill="#1e88e5"/><path d="M7.3 6.5c0.5 0.2 0.8 0.6 0.5 1.1" stroke="#43a047" stroke-width="0.6" fill="none"/>')
    i["Key"] = svg('<circle cx="4.5" cy="4.5" r="3.2" fill="#f2c94c" stroke="#8a6a00" stroke-width="1"/>'
                   '<circle cx="4" cy="4" r="1" fill="#fff" stroke="#8a6a00" stroke-width="0.6"/>'
                   '<path d="M6.8 6.8l7.5 7.5M11 11l-1.6 1.6M13 13l-1.2 1.2M12.2 9.8l-1 1" stroke="#8a6a00" stroke-width="1.8" stroke-linecap="round"/>'
                   '<path d="M6.8 6.8l7.5 7.5" stroke="#f2c94c" stroke-width="0.8" stroke-linecap="round"/>')
    i["Running Man"] = svg('<circle cx="10" cy="2.3" r="1.8" fill="#2e7d32"/>'
                           '<path d="M9.3 4.8L7.5 9.5M7.5 9.5l3 1.5-0.5 4M7.5 9.5L5 12.5l-3-0.5M9 5.5l3 2.5 2.5-1M9 5.5L6 6.5 4.5 9" '
                           'fill="none" stroke="#2e7d32" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round"/>'
                           '<path d="M0.5 5h3M0 7.5h2.5" stroke="#9e9e9e" stroke-width="0.8" stroke-linecap="round"/>')
    i["Purple Butterfly"] = butterfly("#8e24aa", "#e1bee7")
    i["Blue Butterfly"] = butterfly("#1e88e5", "#bbdefb")
    i["White Butterfly"] = butterfly("#fafafa", "#9e9e9e", outline="#616161")
    i["Light Blue Ball"] = ball("#6ec6ff")
    i["Blue Ball"] = ball("#1a47c8")
    i["Orange Ball"] = ball("#ff8c00")
    i["Green Ball"] = ball("#2eae3a")
    digits = [
        "M8 3.5c-2 0-3 2-3 4.5s1 4.5 3 4.5 3-2 3-4.5-1-4.5-3-4.5z",
        "M5.8 5.5L8.3 3.5v9M5.8 12.5h5",
        "M5.2 5.8c0.3-1.5 1.5-2.3 2.9-2.3 1.6 0 2.8 1 2.8 2.5 0 2.4-5.7 3.8-5.7 6.5h5.8",
        "M5.2 3.5h5.6L7.8 7.2c1.8-0.2 3.3 0.9 3.3 2.6 0 1.7-1.3 2.7-3 2.7-1.2 0-2.3-0.5-2.9-1.4",
        "M9.8 12.5v-9L4.8 9.7h6.6",
        "M10.6 3.5H6.1L5.6 7.5c0.6-0.4 1.4-0.6 2.3-0.6 1.8 0 3 1.1 3 2.7s-1.3 2.9-3.1 2.9c-1.2 0-2.2-0.4-2.9-1.2",
        "M10.3 4c-0.5-0.3-1.1-0.5-1.8-0.5-2.2 0-3.4 2.1-3.4 5 0 2.4 1 4 2.9 4 1.6 0 2.9-1.2 2.9-2.8s-1.2-2.7-2.8-2.7c-1.3 0-2.5 0.8-3 2",
        "M5 3.5h6l-4 9",
        "M8 8c-1.5 0-2.6-0.9-2.6-2.2S6.5 3.5 8 3.5s2.6 1 2.6 2.3S9.5 8 8 8zm0 0c-1.7 0-2.9 1-2.9 2.3S6.3 12.5 8 12.5s2.9-0.9 2.9-2.2S9.7 8 8 8z",
        "M5.7 12c0.5 0.3 1.1 0.5 1.8 0.5 2.2 0 3.4-2.1 3.4-5 0-2.4-1-4-2.9-4-1.6 0-2.9 1.2-2.9 2.8s1.2 2.7 2.8 2.7c1.3 0 2.5-0.8 3-2",
    ]
    for n, path in enumerate(digits):
        i[f"Number {n}"] = digit(path)
    i["Cat"] = svg('<path d="M2 14.5V5L4 1.5 6.3 4.5h3.4L12 1.5 14 5v9.5z" fill="#ff9e40" stroke="#8a4200" stroke-width="0.9" stroke-linejoin="round"/>'
                   '<path d="M3.3 4.5l0.8-1.5 1 1.3M12.7 4.5l-0.8-1.5-1 1.3" fill="#ffcc99" stroke="none"/>'
                   '<ellipse cx="5.7" cy="8" rx="1" ry="1.3" fill="#2e7d32"/><ellipse cx="10.3" cy="8" rx="1" ry="1.3" fill="#2e7d32"/>'
                   '<path d="M5.7 7.2v1.6M10.3 7.2v1.6" stroke="#000" stroke-width="0.5"/>'
                   '<path d="M7.3 10h1.4L8 10.8z" fill="#e91e63"/>'
                   '<path d="M8 10.8v0.8c-0.5 0.6-1.3 0.6-1.8 0.2M8 11.6c0.5 0.6 1.3 0.6 1.8 0.2" fill="none" stroke="#8a4200" stroke-width="0.5"/>'
                   '<path d="M0.5 10l4 0.5M0.5 12l4-0.5M15.5 10l-4 0.5M15.5 12l-4-0.5" stroke="#5d4037" stroke-width="0.5"/>')
    i["Picture Frame"] = svg('<rect x="0.5" y="1.5" width="15" height="13" fill="#a0642c" stroke="#5a3512"/>'
                             '<rect x="2.5" y="3.5" width="11" height="9" fill="#90caf9" stroke="#5a3512" stroke-width="0.6"/>'
                             '<path d="M2.5 12.5l3.5-5 2.5 3 1.5-2 3.5 4z" fill="#43a047"/>'
                             '<circle cx="10.8" cy="5.7" r="1.1" fill="#ffd600"/>')
    i["Green Tick"] = svg('<path d="M1.5 8.5l4.5 5L14.5 2.5" fill="none" stroke="#1b5e20" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>'
                          '<path d="M1.5 8.5l4.5 5L14.5 2.5" fill="none" stroke="#43c04a" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>')
    i["Red Cross"] = svg('<path d="M2.5 2.5l11 11M13.5 2.5l-11 11" stroke="#7a1010" stroke-width="3.8" stroke-linecap="round"/>'
                         '<path d="M2.5 2.5l11 11M13.5 2.5l-11 11" stroke="#e53935" stroke-width="2.4" stroke-linecap="round"/>')
    i["Mouth"] = svg('<path d="M0.8 8C2.5 5.5 4.5 4 6 4c1 0 1.5 0.6 2 0.6S9 4 10 4c1.5 0 3.5 1.5 5.2 4C13.5 11 11 12.5 8 12.5S2.5 11 0.8 8z" '
                     'fill="#d81b40" stroke="#6d0b1e" stroke-width="0.8" stroke-linejoin="round"/>'
                     '<path d="M0.8 8c2.5 0.8 4.8 1 7.2 1s4.7-0.2 7.2-1" fill="none" stroke="#6d0b1e" stroke-width="0.8"/>'
                     '<path d="M5 10.5c1.5 0.5 2.5 0.5 4 0.3" stroke="#ff8aa0" stroke-width="0.8" fill="none" stroke-linecap="round"/>')
    i["Lightning Bolt"] = svg('<path d="M9.5 0.5L3 9h4.2L5.5 15.5 13 6.5H8.6z" fill="#ffd600" stroke="#9e7a00" stroke-width="0.9" stroke-linejoin="round"/>')
    i["Beach"] = svg('<rect x="0" y="0" width="16" height="9" fill="#81d4fa"/>'
                     '<circle cx="12.5" cy="3" r="1.8" fill="#ffd600"/>'
                     '<path d="M0 8.5h16v2.5H0z" fill="#1e88e5"/><path d="M0 10.5c3-1 6 0.5 9 0s5-1 7-0.5V16H0z" fill="#f4d58d"/>'
                     '<path d="M4.5 13.5L6 4.5" stroke="#6d4c41" stroke-width="0.9"/>'
                     '<path d="M1.8 5.5C2.5 2.5 8 1.8 10 4.3z" fill="#e53935" stroke="#7a1010" stroke-width="0.5"/>'
                     '<path d="M4.5 4.8l1-2.2 1.5 2.4" fill="#fff" opacity="0.8"/>')
    i["Snow Flake"] = svg('<g stroke="#1e88e5" stroke-width="1.3" stroke-linecap="round" fill="none">'
                          + "".join(f'<g transform="rotate({a} 8 8)"><path d="M8 1v14M6.2 2.5L8 4.2 9.8 2.5M6.2 13.5L8 11.8 9.8 13.5"/></g>'
                                    for a in (0, 60, 120)) + '</g>')
    pip = lambda x, y: f'<circle cx="{x}" cy="{y}" r="1.15" fill="#111"/>'
    i["Dice"] = svg('<rect x="1.5" y="1.5" width="13" height="13" rx="2.5" fill="#fff" stroke="#333" stroke-width="1"/>'
                    + pip(4.8, 4.8) + pip(11.2, 4.8) + pip(8, 8) + pip(4.8, 11.2) + pip(11.2, 11.2))
    i["Cocktail"] = svg('<path d="M1.5 2h13L8 9z" fill="#ef5fa7" stroke="#7a1f4f" stroke-width="0.8" stroke-linejoin="round"/>'
                        '<path d="M2.5 2.5h11" stroke="#fff" stroke-opacity="0.6"/>'
                        '<path d="M8 9v5M4.5 15h7" stroke="#607d8b" stroke-width="1.3" stroke-linecap="round"/>'
                        '<path d="M11 0.5L8.5 5" stroke="#6d4c41" stroke-width="0.7"/><circle cx="8.7" cy="4.7" r="1.2" fill="#7cb342" stroke="#33691e" stroke-width="0.5"/>')
    i["Yin Yang"] = yin_yang("#ffffff", "#111111", "#111111")
    i["Female"] = svg('<circle cx="8" cy="5.5" r="4" fill="none" stroke="#e91e63" stroke-width="2"/>'
                      '<path d="M8 9.5v6M5 12.5h6" stroke="#e91e63" stroke-width="2" stroke-linecap="round"/>')
    i["Male"] = svg('<circle cx="6.3" cy="9.7" r="4" fill="none" stroke="#1e63d6" stroke-width="2"/>'
                    '<path d="M9.2 6.8l5-5M9.8 1.8h4.4v4.4" fill="none" stroke="#1e63d6" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>')
    i["Candle"] = svg('<path d="M8 0.8c1.5 2 2 3 2 4a2 2 0 0 1-4 0c0-1 0.5-2 2-4z" fill="#ffb300" stroke="#e65100" stroke-width="0.6"/>'
                      '<path d="M8 3.5c0.6 1 0.8 1.5 0.8 2a0.8 0.8 0 0 1-1.6 0c0-0.5 0.2-1 0.8-2z" fill="#fff59d"/>'
                      '<path d="M8 6.5v1.5" stroke="#333" stroke-width="0.7"/>'
                      '<rect x="5.5" y="8" width="5" height="6.5" fill="#fafafa" stroke="#9e9e9e" stroke-width="0.8"/>'
                      '<path d="M9 8v2.5" stroke="#e0e0e0" stroke-width="1"/>'
                      '<path d="M3.5 14.5h9" stroke="#8d6e63" stroke-width="1.5" stroke-linecap="round"/>')
    i["Man In Box"] = svg('<rect x="1" y="1" width="14" height="14" fill="#fff3c4" stroke="#8a5a00" stroke-width="1.2"/>'
                          + figure("translate(8 8.3) scale(0.72) translate(-8 -8)", "#1d5fbf"))
    return i


ORDER = [
    "Navy Page", "Red Page", "Sky Blue Page", "Green Page", "Purple Book", "Yellow Book",
    "Help Book", "Open Folder", "Red Book", "Notepad", "Blue Post It", "Green Post It",
    "Red Post It", "Yellow Post It", "White Post It", "Pink Post It", "Microchip", "Keys",
    "Telephone", "Computer", "Video Camera", "Television", "Speaker", "Clock", "Calander",
    "Card Deck", "Robot", "Smiley Face", "Mine", "Silver Ball", "Globe", "Telephone World",
    "World", "Caution", "Question Mark", "Warning", "Information", "Two Heads",
    "Upside Down Man", "Falling Man", "People", "Hate Computer", "Ying Yang (Red/Yellow)",
    "Target", "Data CD", "Audio CD", "Floppy Disk", "Desk", "I-Grid", "Brain", "Nut and Bolt",
    "Rocket", "Orange Pepper", "Tomato", "Red Pepper", "Pumpkin", "Aqua Ball", "Blue Flower",
    "Lilac Flower", "Spikey Flower", "Yellow Flower", "Purple Flower", "White Flower",
    "Red Flower", "Green Flower", "Pink Flower", "Rose", "Red Cog", "Blue Star",
    "Yellow and Red Star", "Yellow Star", "Green Star", "Four Triangles", "Hammer", "Eye",
    "Red Butterfly", "Bee", "Pink Butterfly", "Yellow Butterfly", "Heart", "Hand",
    "Bowling Ball", "Music Note", "Flame", "Skull", "Aeroplane", "Paw Print", "Light Bulb",
    "Spade (Card)", "Diamond (Card)", "Club (Card)", "Heart (Card)", "Coin", "Mug", "Lamp",
    "Crystal Ball", "Lovers (Tarot)", "Chariot (Tarot)", "Death (Tarot)", "Devil (Tarot)",
    "Emperor (Tarot)", "Empress (Tarot)", "Hang (Tarot)", "Hermit (Tarot)", "Judge (Tarot)",
    "Justice (Tarot)", "Magician (Tarot)", "Moon (Tarot)", "Pope (Tarot)", "Prestess (Tarot)",
    "Star (Tarot)", "Strength (Tarot)", "Sun (Tarot)", "Temperance (Tarot)", "Tower (Tarot)",
    "Universe (Tarot)", "Key", "Running Man", "Purple Butterfly", "Blue Butterfly",
    "White Butterfly", "Light Blue Ball", "Blue Ball", "Orange Ball", "Green Ball", "Number 0",
    "Number 1", "Number 2", "Number 3", "Number 4", "Number 5", "Number 6", "Number 7",
    "Number 8", "Number 9", "Cat", "Picture Frame", "Green Tick", "Red Cross", "Mouth",
    "Lightning Bolt", "Beach", "Snow Flake", "Dice", "Cocktail", "Yin Yang", "Female", "Male",
    "Candle", "Man In Box",
]


def main():
    drawn = icons()
    missing = [name for name in ORDER if name not in drawn]
    extra = [name for name in drawn if name not in ORDER]
    if len(ORDER) != 150 or missing or extra:
        sys.exit(f"icon list out of step: {len(ORDER)} names, missing {missing}, extra {extra}")
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/nodeicons">']
    for index, name in enumerate(ORDER):
        file_name = f"{index:03d}.svg"
        with open(os.path.join(HERE, file_name), "w", encoding="utf-8") as out:
            out.write(f"<!-- {name} -->\n" + drawn[name])
        qrc.append(f'    <file alias="{file_name}">icons/{file_name}</file>')
    qrc += ['</qresource>', '</RCC>']
    with open(os.path.join(HERE, "..", "nodeicons.qrc"), "w", encoding="utf-8") as out:
        out.write("\n".join(qrc) + "\n")


if __name__ == "__main__":
    main()
