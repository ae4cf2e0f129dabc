"""Santa's sleigh and reindeer fly across a big moon over the roofs of the sleeping town."""
from lib import *

NAME = "The sleigh over the town"


def draw(cr, rng):
    sky(cr, "deep")
    stars(cr, rng, 320, y1=360, big=12)
    moon(cr, 560, 150, 95)
    # the flying team crossing the moon, heading up to the left
    cr.save(); cr.translate(0, 0)
    sl = sleigh(cr, 720, 230, 0.75, facing="left")
    santa(cr, sl["seat"][0] + 6, sl["seat"][1] + 4, 0.55, facing="left", legs="sit", arms="push")
    cr.restore()
    for i, (rx, ry) in enumerate(((600, 196), (505, 170), (410, 144))):
        reindeer(cr, rx, ry, 0.58, facing="left", legs="fly", harness="red", red_nose=i == 2)
    cr.move_to(665, 196); cr.curve_to(620, 175, 560, 150, 400, 120)
    setc(cr, "gold", 0.9); cr.set_line_width(1.6); cr.stroke()
    for i in range(26):
        twinkle(cr, 780 + i * 9 + rng.uniform(-6, 6), 222 + i * 3 + rng.uniform(-10, 10), rng.uniform(2, 4), "#fff2b0")
    # the town: back row small, front row big
    hills(cr, rng, 380, 30, "#d8e0ee", "#aab8d0", bumps=3)
    church(cr, 220, 410, 150, 80)
    town(cr, rng, 330, 980, 412, 0.6)
    town(cr, rng, -40, 200, 412, 0.6)
    ground(cr, 412, rng=rng, wave=2)
    rng2 = rng_for(44)
    houses = [(-10, 150, "#e8c25a"), (160, 120, "#c25a48"), (300, 170, "#b9c7cf"),
              (470, 140, "#f0e6d6"), (620, 160, "#9bb08a"), (790, 130, "#d98f6a"), (930, 150, "#e9d7b0")]
    for hx, hh, col in houses:
        house(cr, hx + 75, 600, 150, hh, col, rng2.choice(["#7a3328", "#4a4650", "#5a3a2e"]), roof_h=90,
              windows=2, gable=True, lit=True, curtains=rng2.choice([None, "red", "green"]), wreath=True,
              smoke=rng2.random() < 0.4, candles=rng2.random() < 0.5)
    cr.rectangle(0, 596, 960, 44); setc(cr, "snow"); cr.fill()
    path_track(cr, [(0, 622), (480, 616), (960, 624)], 24)
    lamp_post(cr, 150, 630, 120, wreath=True)
    lamp_post(cr, 780, 630, 120, wreath=True)
    person(cr, 420, 636, 0.8, child=True, facing="right", coat="#3a6a9a", hat="bobble", arms="wave")
    person(cr, 470, 636, 0.72, child=True, facing="left", coat="red", hat="#e8c25a", arms=((-15, -30), (20, -70)),
           skirt=True)
    elf(cr, 560, 636, 0.7, facing="left", arms="up", coat="#6d7f96")
    penguin(cr, 640, 636, 0.62)
    snowfall(cr, rng, 120, size=(1, 2.8))
