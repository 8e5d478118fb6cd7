#!/usr/bin/env python3
"""Draws the wire sketches of the help book as SVG and, when rsvg-convert is at hand, as PNG.

Run from anywhere: python3 help/images/drawings.py. Each sketch marks the parameters with the
symbols of the page (the part of a hint after "|"), so the help text, the drawing and the automatic
model name speak of the same L, Phi or D.
"""
import math
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

WIRE = "#1c3f78"
GRID = "#6f8fb3"
DIM = "#7a7a7a"
LABEL = "#a02c2c"


class Sketch:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.parts = []

    def add(self, text):
        self.parts.append(text)

    def wire(self, *points, color=WIRE, width=2.4, dash=None):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<polyline points="{pts}" fill="none" stroke="{color}" stroke-width="{width}" '
                 f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')

    def guide(self, *points):
        self.wire(*points, color=DIM, width=1, dash="4,3")

    def grid(self, *points):
        self.wire(*points, color=GRID, width=1.4)

    def dot(self, x, y, r=2.2, color=WIRE):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{color}"/>')

    def text(self, x, y, text, anchor="middle", size=15, color=LABEL, italic=True, weight="normal"):
        style = "italic" if italic else "normal"
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="DejaVu Sans, Arial, sans-serif" '
                 f'font-size="{size}" font-style="{style}" font-weight="{weight}" fill="{color}" '
                 f'text-anchor="{anchor}">{text}</text>')

    def caption(self, x, y, text):
        self.text(x, y, text, size=13, color="#333333", italic=False, weight="bold")

    def arrow_head(self, x, y, angle, color=DIM, size=7):
        a1 = angle + math.radians(155)
        a2 = angle - math.radians(155)
        p1 = (x + size * math.cos(a1), y + size * math.sin(a1))
        p2 = (x + size * math.cos(a2), y + size * math.sin(a2))
        self.add(f'<polygon points="{x:.1f},{y:.1f} {p1[0]:.1f},{p1[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}" '
                 f'fill="{color}"/>')

    def dim(self, p1, p2, label, dx=0, dy=-6, anchor="middle"):
        """A dimension line with arrows at both ends and its symbol beside the middle."""
        (x1, y1), (x2, y2) = p1, p2
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{DIM}" '
                 f'stroke-width="1"/>')
        angle = math.atan2(y2 - y1, x2 - x1)
        self.arrow_head(x2, y2, angle)
        self.arrow_head(x1, y1, angle + math.pi)
        self.text((x1 + x2) / 2 + dx, (y1 + y2) / 2 + dy, label, anchor=anchor)

    def arrow(self, p1, p2, color=DIM, width=1.2):
        (x1, y1), (x2, y2) = p1, p2
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" '
                 f'stroke-width="{width}"/>')
        self.arrow_head(x2, y2, math.atan2(y2 - y1, x2 - x1), color=color)

    def angle(self, cx, cy, r, a1, a2, label, lr=None):
        """An arc from direction a1 to a2 (degrees, screen coordinates, 0 = right, 90 = down)."""
        x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
        x2, y2 = cx + r * math.cos(math.radians(a2)), cy + r * math.sin(math.radians(a2))
        sweep = 1 if (a2 - a1) % 360 < 180 else 0
        self.add(f'<path d="M{x1:.1f},{y1:.1f} A{r},{r} 0 0,{sweep} {x2:.1f},{y2:.1f}" fill="none" '
                 f'stroke="{LABEL}" stroke-width="1.2"/>')
        mid = math.radians((a1 + a2) / 2)
        lr = lr if lr is not None else r + 12
        self.text(cx + lr * math.cos(mid), cy + lr * math.sin(mid) + 5, label)

    def source(self, x, y, r=7):
        self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#ffffff" stroke="#c0392b" stroke-width="1.6"/>')
        self.add(f'<path d="M{x - r * 0.6:.1f},{y:.1f} q{r * 0.3:.1f},{-r * 0.6:.1f} {r * 0.6:.1f},0 '
                 f't{r * 0.6:.1f},0" fill="none" stroke="#c0392b" stroke-width="1.3"/>')

    def load(self, x, y, vertical=True, size=(7, 16)):
        w, h = size if vertical else (size[1], size[0])
        self.add(f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w}" height="{h}" fill="#ffffff" '
                 f'stroke="{WIRE}" stroke-width="1.6"/>')

    def axes(self, x, y, right="X", up="Y", length=34):
        self.arrow((x, y), (x + length, y), color="#444444")
        self.arrow((x, y), (x, y - length), color="#444444")
        self.text(x + length + 4, y + 5, right, anchor="start", size=13, color="#444444")
        self.text(x, y - length - 5, up, size=13, color="#444444")

    def svg(self):
        body = "\n  ".join(self.parts)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n'
                f'  <rect width="{self.width}" height="{self.height}" fill="#ffffff"/>\n  {body}\n</svg>\n')


def rhombus_top(s, x0, y0, half, cy, gap=5, labels=True):
    """A split rhombus seen from above: feed corner at (x0, y0), length 2*half along X."""
    x1, xm = x0 + 2 * half, x0 + half
    s.wire((x0, y0 - gap), (xm, y0 - cy), (x1, y0 - gap))
    s.wire((x0, y0 + gap), (xm, y0 + cy), (x1, y0 + gap))
    s.wire((x0, y0 - gap), (x0, y0 + gap), width=1.6)
    s.wire((x1, y0 - gap), (x1, y0 + gap), width=1.6)
    s.source(x0 - 13, y0)
    s.guide((x0 - 6, y0), (x0, y0))
    s.load(x1 + 9, y0)
    if labels:
        s.text(x1 + 24, y0 + 5, "R", anchor="start")
        s.text((x0 + xm) / 2 - 14, y0 - cy / 2 - 6, "L")
        s.guide((xm, y0 - cy), (xm, y0))
        side = math.degrees(math.atan2(cy - gap, -half))  # towards the feed corner
        s.angle(xm, y0 - cy, 34, 90, side, "Phi", lr=50)
        s.text(x0 + 4, y0 + 30, "Delta", anchor="middle", size=13)
        s.guide((x0 + 2, y0 + 6), (x0 + 4, y0 + 16))
    return x1


def space_rhombic():
    s = Sketch(720, 330)
    s.caption(180, 22, "Ромб (вид сверху)")
    rhombus_top(s, 40, 170, 140, 110)
    s.axes(30, 310)
    s.caption(540, 22, "Базовые элементы (вид сбоку)")
    x0, y0 = 420, 175
    beta = math.radians(35)
    length = 150
    xe, ze = x0 + length * math.cos(beta), length * math.sin(beta)
    for k, dash in ((0, None), (1, "6,4")):
        dx = k * 110
        color = WIRE if k == 0 else GRID
        s.wire((x0 + dx, y0), (xe + dx, y0 - ze), color=color, dash=dash)
        s.wire((x0 + dx, y0), (xe + dx, y0 + ze), color=color, dash=dash)
        s.dot(x0 + dx, y0, color=color)
    s.source(x0 - 12, y0)
    s.load(xe, y0 - ze)
    s.load(xe, y0 + ze)
    s.guide((x0, y0), (x0 + 190, y0))
    s.angle(x0, y0, 60, -35, 0, "Beta", lr=80)
    s.dim((x0, y0 + 120), (x0 + 110, y0 + 120), "D", dy=-6)
    s.guide((x0 + 110, y0), (x0 + 110, y0 + 125))
    s.guide((x0, y0), (x0, y0 + 125))
    s.text(xe + 12, y0 - ze + 5, "R", anchor="start")
    s.text(640, 300, "N элементов", size=13)
    s.axes(400, 310, right="X", up="Z")
    return s


def rhombic():
    s = Sketch(720, 345)
    s.caption(200, 22, "Ромб (вид сверху)")
    rhombus_top(s, 50, 170, 150, 115)
    s.axes(30, 315)
    s.caption(560, 22, "Этажи (вид с торца)")
    base_x, base_y = 450, 265
    for k in range(3):
        y = base_y - k * 80
        s.wire((base_x, y), (base_x + 150, y))
        s.wire((base_x + 45, y - 30), (base_x + 195, y - 30), color=GRID, dash="6,4")
    s.dim((base_x - 18, base_y), (base_x - 18, base_y - 80), "D", dx=-12, dy=5)
    s.dim((base_x + 150, base_y + 16), (base_x + 195, base_y + 16), "Dy", dy=17)
    s.dim((base_x + 212, base_y), (base_x + 212, base_y - 30), "Dz", dx=14, dy=5, anchor="start")
    s.guide((base_x + 150, base_y), (base_x + 214, base_y))
    s.guide((base_x + 195, base_y - 30), (base_x + 214, base_y - 30))
    s.text(560, 336, "N этажей; пунктир — дополнительные этажи", size=12, color="#333333", italic=False)
    s.axes(395, 300, right="Y", up="Z")
    return s


def cgd():
    s = Sketch(720, 320)
    s.caption(230, 22, "Полотно (вид спереди)")
    arm, gap, pitch_z = 45, 30, 110
    x0, y0 = 40, 230
    for stage in range(2):
        y = y0 - stage * pitch_z
        for i in range(3):
            x = x0 + i * (2 * arm + gap)
            s.wire((x, y), (x + 2 * arm, y))
            s.source(x + arm, y, r=5)
    s.dim((x0, y0 + 22), (x0 + arm, y0 + 22), "L", dy=16)
    s.dim((x0 + 2 * arm, y0 - 18), (x0 + 2 * arm + gap, y0 - 18), "Dn")
    s.dim((x0 + 3 * (2 * arm + gap) - gap + 14, y0), (x0 + 3 * (2 * arm + gap) - gap + 14, y0 - pitch_z), "Dm",
          dx=8, dy=5, anchor="start")
    s.text(200, 290, "N вибраторов на этаже, M этажей", size=12, color="#333333", italic=False)
    s.axes(16, 300, right="Y", up="Z")
    s.caption(580, 22, "Рефлектор (вид сбоку)")
    xa, xr = 640, 540
    for stage in range(2):
        s.wire((xa - 3, y0 - stage * pitch_z), (xa + 3, y0 - stage * pitch_z))
        s.dot(xa, y0 - stage * pitch_z, r=3)
    top = y0 - pitch_z - 40
    bottom = y0 + 40
    y = bottom
    while y >= top - 0.1:
        s.dot(xr, y, r=2.4, color=GRID)
        y -= 20
    s.grid((xr, bottom), (xr, top))
    s.dim((xr, bottom + 20), (xa, bottom + 20), "Dp", dy=16)
    s.guide((xa, y0), (xa, bottom + 24))
    s.dim((xr - 20, y0), (xr - 20, bottom), "dH", dx=-8, dy=5, anchor="end")
    s.guide((xr - 24, y0), (xa, y0))
    s.dim((xr + 14, top), (xr + 14, top + 20), "h", dx=8, dy=5, anchor="start")
    s.axes(440, 300, right="X", up="Z")
    return s


def linear_lattice():
    s = Sketch(720, 335)
    s.caption(230, 22, "Ряд вибраторов (вид сверху)")
    yc = 170
    xr, xa = 60, 150
    elements = [(xr, 120, GRID), (xa, 100, WIRE), (xa + 70, 80, WIRE), (xa + 170, 80, WIRE), (xa + 270, 80, WIRE)]
    for x, half, color in elements:
        s.wire((x, yc - half), (x, yc + half), color=color)
    s.source(xa, yc, r=6)
    s.guide((xr - 10, yc), (xa + 300, yc))
    s.dim((xr, yc + 140), (xa, yc + 140), "Dp", dy=16)
    s.dim((xa, yc + 140), (xa + 70, yc + 140), "D1", dy=16)
    s.dim((xa + 70, yc + 140), (xa + 170, yc + 140), "D", dy=16)
    s.dim((xa + 170, yc + 140), (xa + 270, yc + 140), "D", dy=16)
    for x, half, _ in elements:
        s.guide((x, yc + half), (x, yc + 145))
    s.dim((xr - 20, yc - 120), (xr - 20, yc + 120), "Lp", dx=-6, dy=5, anchor="end")
    s.dim((xa - 18, yc - 100), (xa - 18, yc + 100), "La", dx=-6, dy=-40, anchor="end")
    s.dim((xa + 290, yc - 80), (xa + 290, yc + 80), "Ld", dx=8, dy=5, anchor="start")
    s.text(xa + 145, 52, "директоры", size=12, color="#333333", italic=False)
    s.text(xr, 36, "рефлектор", size=12, color="#333333", italic=False)
    s.axes(478, 318, right="X", up="Y", length=28)
    s.caption(600, 22, "Петлевой вибратор")
    # A folded dipole seen from the front: two parallel wires joined by half circles.
    fx0, fx1, fy, rho = 520, 650, 95, 20
    s.wire((fx0, fy), (fx1, fy))
    s.wire((fx0, fy + 2 * rho), (fx1, fy + 2 * rho))
    n = 3
    for side, cx in ((-1, fx0), (1, fx1)):
        pts = [(cx + side * rho * math.sin(k * math.pi / (n + 1)), fy + 2 * rho - rho * (1 - math.cos(k * math.pi / (n + 1))))
               for k in range(n + 2)]
        s.wire(*pts)
        for p in pts[1:-1]:
            s.dot(*p, r=2.6, color=LABEL)
    s.source((fx0 + fx1) / 2, fy + 2 * rho, r=6)
    s.dim((fx1 + 34, fy), (fx1 + 34, fy + 2 * rho), "Dl", dx=8, dy=5, anchor="start")
    s.text(600, fy + 75, "Nl точек на каждой дуге", size=12, color="#333333", italic=False)
    s.caption(600, 210, "Рефлектор (вид спереди)")
    for k in range(3):
        s.grid((570, 235 + 25 * k), (670, 235 + 25 * k))
    s.dim((555, 235), (555, 285), "Hp", dx=-6, dy=5, anchor="end")
    s.dim((570, 300), (670, 300), "Lp", dy=16)
    s.text(680, 265, "Mp", anchor="start")
    return s


def elliptic():
    s = Sketch(640, 330)
    s.caption(320, 22, "Эллипс (вид сверху)")
    cx, cy, a, b, g = 320, 170, 230, 115, 5
    n = 7
    for sign in (-1, 1):
        pts = []
        for k in range(n + 2):
            t = math.pi * k / (n + 1)
            rho = a * b / math.sqrt((a * math.sin(t)) ** 2 + (b * math.cos(t)) ** 2)
            pts.append((cx + rho * math.cos(t), cy + sign * (g + rho * math.sin(t))))
        s.wire(*pts)
        for p in pts[1:-1]:
            s.dot(*p, r=2.6, color=LABEL)
    s.wire((cx - a, cy - g), (cx - a, cy + g), width=1.6)
    s.wire((cx + a, cy - g), (cx + a, cy + g), width=1.6)
    s.source(cx - a - 13, cy)
    s.load(cx + a + 9, cy)
    s.text(cx + a + 24, cy + 5, "R", anchor="start")
    s.guide((cx - a, cy), (cx + a, cy))
    s.guide((cx, cy - b - g), (cx, cy + b + g))
    s.guide((cx - a, cy), (cx, cy - b), (cx + a, cy), (cx, cy + b), (cx - a, cy))
    s.dim((cx, cy + 20), (cx + a, cy + 20), "Rx", dy=16)
    s.dim((cx + 20, cy), (cx + 20, cy - b), "Ry", dx=8, dy=40, anchor="start")
    s.text(cx - a / 2 - 10, cy - b / 2 + 4, "L")
    side = math.degrees(math.atan2(b, -a))
    s.angle(cx, cy - b, 30, 90, side, "Phi", lr=44)
    s.text(cx - a + 6, cy + 34, "Delta", size=13)
    s.text(320, 318, "N точек на каждой половине", size=12, color="#333333", italic=False)
    s.axes(30, 315)
    return s


def rhomb_on_screen():
    s = Sketch(720, 320)
    s.caption(190, 22, "Ромб над рефлектором (вид сбоку)")
    y_ant, y_grid = 120, 220
    x0, x1 = 90, 290
    s.wire((x0, y_ant), (x1, y_ant))
    s.source(x0 - 12, y_ant)
    s.load(x1 + 9, y_ant)
    gx0, gx1 = 40, 340
    x = gx0
    while x <= gx1 + 0.1:
        s.dot(x, y_grid, r=2.4, color=GRID)
        x += 20
    s.grid((gx0, y_grid), (gx1, y_grid))
    s.dim((x1 + 30, y_ant), (x1 + 30, y_grid), "H", dx=8, dy=5, anchor="start")
    s.dim((gx0, y_grid + 22), (x0, y_grid + 22), "dL", dy=17)
    s.guide((x0, y_ant), (x0, y_grid + 26))
    s.dim((gx0 + 100, y_grid - 14), (gx0 + 120, y_grid - 14), "h", dy=-5)
    s.arrow((x1 - 40, y_ant), (x1 - 40 + 90 * math.cos(math.radians(-45)), y_ant + 90 * math.sin(math.radians(-45))),
            color=LABEL)
    s.angle(x1 - 40, y_ant, 50, -45, 0, "Beta", lr=66)
    s.text(190, 300, "ромб над сеткой рефлектора", size=12, color="#333333", italic=False)
    s.axes(20, 300, right="X", up="Z")
    s.caption(540, 22, "Уголковый рефлектор (вид сбоку)")
    xa0, xa1, ya = 450, 660, 170
    s.wire((xa0, ya), (xa1, ya))
    s.source(xa0 - 12, ya)
    s.load(xa1 + 9, ya)
    alpha = math.radians(22.5)
    rx = 400
    length = 290
    for sign in (-1, 1):
        start = (rx, ya + sign * -12)
        end = (rx + length * math.cos(alpha), ya + sign * -(12 + length * math.sin(alpha)))
        s.grid(start, end)
        for k in range(0, 15):
            t = k / 14
            s.dot(start[0] + t * (end[0] - start[0]), start[1] + t * (end[1] - start[1]), r=2.2, color=GRID)
    s.dim((rx - 16, ya), (rx - 16, ya - 12), "", dy=0)
    s.text(rx - 22, ya - 2, "dH", anchor="end")
    s.guide((rx - 20, ya), (xa0, ya))
    s.text(560, 300, "ромб между двумя наклонными сетками", size=12, color="#333333", italic=False)
    return s


def zigzag():
    s = Sketch(720, 340)
    s.caption(170, 22, "Элемент, K = 2 (вид спереди)")
    cx, cy = 170, 180
    w, bx, az = 10, 60, 32
    k_turns = 2
    for side in (-1, 1):
        for up in (-1, 1):
            # From the feed point: half a piece out to the side, K - 1 whole pieces swinging across, and
            # half a piece back onto the centre line.
            y = cy - up * az
            pts = [(cx + side * w, cy), (cx + side * bx, y)]
            x_side = side
            for _ in range(k_turns - 1):
                x_side = -x_side
                y -= up * 2 * az
                pts.append((cx + x_side * bx, y))
            pts.append((cx, y - up * az))
            s.wire(*pts)
    s.wire((cx - w, cy), (cx + w, cy), width=1.6)
    s.source(cx, cy + 14, r=5)
    s.dim((cx - w, cy - 20), (cx + w, cy - 20), "W", dy=-4)
    p1 = (cx + w, cy)
    p2 = (cx + bx, cy - az)
    s.text(cx + 4, cy - 2 * az - 12, "2L", anchor="middle")
    s.guide((cx - bx, cy + 3 * az), (cx + 20, cy + 3 * az))
    s.angle(cx - bx, cy + 3 * az, 44, -math.degrees(math.atan2(2 * az, 2 * bx)), 0, "Phi", lr=66)
    s.dim((cx + bx + 70, cy - 2 * k_turns * az), (cx + bx + 70, cy + 2 * k_turns * az), "H", dx=8, dy=5,
          anchor="start")
    s.guide((cx, cy - 2 * k_turns * az), (cx + bx + 74, cy - 2 * k_turns * az))
    s.guide((cx, cy + 2 * k_turns * az), (cx + bx + 74, cy + 2 * k_turns * az))
    s.axes(40, 320, right="Y", up="Z")
    s.caption(520, 22, "Решетки")
    for stage in range(2):
        for i in range(3):
            x, y = 400 + i * 60, 60 + stage * 90
            s.add(f'<rect x="{x}" y="{y}" width="40" height="70" fill="none" stroke="{WIRE}" stroke-width="1.4"/>')
    s.dim((440, 228), (460, 228), "Dn", dy=16)
    s.dim((600, 130), (600, 150), "Dm", dx=8, dy=5, anchor="start")
    s.text(490, 264, "синфазная: N элементов на этаже, M этажей", size=12, color="#333333", italic=False)
    for i in range(3):
        x = 420 + i * 70
        s.wire((x, 280), (x + 10, 310), color=WIRE)
    s.dim((420, 325), (490, 325), "D", dy=-4)
    s.text(640, 300, "осевая", size=12, color="#333333", italic=False)
    return s


def helix():
    s = Sketch(720, 300)
    s.caption(360, 22, "Спираль с рефлектором (вид сбоку)")
    xr, x0, yc = 70, 160, 160
    R, S, turns = 60, 90, 4
    pts = []
    for k in range(turns * 24 + 1):
        t = 2 * math.pi * k / 24
        pts.append((x0 + S * k / 24, yc - R * math.cos(t)))
    s.wire(*pts)
    s.wire((xr, yc), (x0, yc), width=1.8)
    s.wire((x0, yc), (x0, yc - R), width=1.8)
    s.source((xr + x0) / 2, yc, r=6)
    s.grid((xr, yc - R - 50), (xr, yc + R + 50))
    for k in range(-5, 6):
        s.dot(xr, yc + k * 22, r=2.2, color=GRID)
    s.dim((xr, 270), (x0, 270), "Dp", dy=16)
    s.guide((x0, yc), (x0, 274))
    s.guide((xr, yc + R + 50), (xr, 274))
    s.dim((x0 + 4 * S + 24, yc), (x0 + 4 * S + 24, yc - R), "R", dx=8, dy=5, anchor="start")
    s.guide((x0, yc), (x0 + 4 * S + 30, yc))
    s.dim((x0, yc - R - 16), (x0 + S, yc - R - 16), "S", dy=-4)
    s.dim((xr - 16, yc - R), (xr - 16, yc - R - 50), "dL", dx=-6, dy=5, anchor="end")
    s.guide((xr - 20, yc - R), (x0, yc - R))
    s.dim((xr + 14, yc + 22), (xr + 14, yc + 44), "h", dx=6, dy=5, anchor="start")
    s.text(x0 + 2 * S, 285, "N витков по Na точек; L — длина одного витка", size=12, color="#333333", italic=False)
    s.axes(620, 280, right="X", up="Y")
    return s


def twa():
    s = Sketch(720, 340)
    s.caption(300, 22, "Антенна (вид сверху)")
    x0, yc, g, l1, arm = 60, 170, 6, 90, 95
    n = 4
    x1 = x0 + (n + 1) * l1
    s.wire((x0, yc - g), (x1, yc - g))
    s.wire((x0, yc + g), (x1, yc + g))
    s.wire((x0, yc - g), (x0, yc + g), width=1.6)
    s.wire((x1, yc - g), (x1, yc + g), width=1.6)
    s.source(x0 - 13, yc)
    s.load(x1 + 9, yc)
    s.text(x1 + 22, yc + 5, "Rн", anchor="start")
    for i in range(1, n + 1):
        x = x0 + i * l1
        s.wire((x, yc - g), (x, yc - g - arm))
        s.wire((x, yc + g), (x, yc + g + arm))
        s.load(x, yc - g - 14)
        s.load(x, yc + g + 14)
    s.text(x0 + l1 + 12, 52, "нагрузки Rсв, Cсв или Lсв", anchor="start", size=13)
    s.arrow((x0 + l1 + 30, 58), (x0 + l1 + 6, yc - g - 22), color=LABEL, width=1)
    s.dim((x0, yc + 130), (x0 + l1, yc + 130), "l1", dy=16)
    s.guide((x0, yc), (x0, yc + 134))
    s.guide((x0 + l1, yc + g + arm), (x0 + l1, yc + 134))
    s.dim((x0 + 2 * l1 + 20, yc + g), (x0 + 2 * l1 + 20, yc + g + arm), "l", dx=8, dy=5, anchor="start")
    s.text(x0 - 6, yc + 34, "Delta", size=13)
    s.text(300, 330, "N вибраторов вдоль линии", size=12, color="#333333", italic=False)
    s.axes(610, 320)
    s.caption(630, 22, "Решетка")
    for c in range(2):
        for p in range(2):
            x, y = 560 + c * 70, 60 + p * 60
            s.wire((x, y), (x + 50, y), width=2)
            s.wire((x, y + 6), (x + 50, y + 6), width=2)
    s.dim((560, 170), (630, 170), "Dc", dy=16)
    s.guide((630, 170), (630, 130))
    s.dim((710, 63), (710, 123), "Dp", dx=-4, dy=5, anchor="end")
    s.guide((560, 170), (560, 130))
    s.text(640, 215, "высота над землей H", size=12, color="#333333", italic=False)
    s.wire((560, 260), (700, 260), color="#5a7d3a", width=2)
    s.wire((580, 240), (680, 240))
    s.dim((570, 240), (570, 260), "H", dx=-6, dy=5, anchor="end")
    return s


SKETCHES = {
    "space-rhombic": space_rhombic,
    "rhombic": rhombic,
    "cgd": cgd,
    "linear-lattice": linear_lattice,
    "elliptic": elliptic,
    "rhomb-on-screen": rhomb_on_screen,
    "zigzag": zigzag,
    "helix": helix,
    "twa": twa,
}


def main():
    converter = shutil.which("rsvg-convert")
    for name, draw in SKETCHES.items():
        svg_path = os.path.join(HERE, name + ".svg")
        with open(svg_path, "w", encoding="utf-8") as out:
            out.write(draw().svg())
        if converter:
            subprocess.run([converter, svg_path, "-o", os.path.join(HERE, name + ".png")], check=True)


if __name__ == "__main__":
    main()
