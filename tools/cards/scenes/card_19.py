"""In the farmyard the big white goose chases a nisse round the water pump; the others laugh."""
from lib import *

NAME = "The elf and the goose"


def pump(cr, x, y):
    cr.rectangle(x - 14, y - 120, 28, 120); fs(cr, "#4a6a5a", 1.8)
    ellipse(cr, x, y - 122, 18, 6); fs(cr, "#3a5a4a", 1.6)
    line(cr, x - 10, y - 110, x - 50, y - 140, "#3a5a4a", 6)
    poly(cr, [(x + 14, y - 80), (x + 40, y - 80), (x + 40, y - 70), (x + 14, y - 68)]); fs(cr, "#3a5a4a", 1.6)
    for i in range(4):
        poly(cr, [(x + 34 + i * 2, y - 68), (x + 38 + i * 2, y - 48), (x + 30 + i * 2, y - 68)])
        setc(cr, "#d8eef8"); cr.fill()
    rrect(cr, x + 10, y - 30, 70, 30, 6); fs(cr, "wood", 1.6)
    ellipse(cr, x + 45, y - 30, 35, 5); fs(cr, "#a9cde6", 1.2)


def draw(cr, rng):
    sky(cr, "sunset")
    hills(cr, rng, 250, 40, "#f4e4e4", "#d8b8c8", bumps=3)
    far_firs(cr, rng, 270, 0, 960, (30, 60), "#7a6a8a", snow=True)
    barn(cr, 720, 380, 300, 150, lit=True, open_door=True)
    hay_pile(cr, rng, 690, 380, 90, 50)
    lantern(cr, 760, 290, 0.8, hanging=True)
    cow(cr, 760, 382, 0.55, facing="left", body="#8a5a3a")
    # hen house and a woodpile
    house(cr, 200, 370, 170, 80, "#d8a050", "#5a4a4a", roof_h=50, windows=1, lit=False, chimney=False, door=True,
          door_col="#8a5a38")
    for i in range(3):
        for j in range(5 - i):
            circle(cr, 330 + j * 22 + i * 11, 372 - i * 20, 10); fs(cr, "#a87a4a", 1.4)
            circle(cr, 330 + j * 22 + i * 11, 372 - i * 20, 5); setc(cr, "#d8b080"); cr.fill()
    ground(cr, 380, rng=rng, wave=3)
    fence(cr, 0, 420, 440, 40)
    pump(cr, 500, 520)
    # footprints chasing in a loop
    for i in range(18):
        x = 200 + i * 36
        y = 560 + (i % 2) * 14 + (i / 18) * 30
        ellipse(cr, x, y, 6, 3); setc(cr, "snow_sh2", 0.7); cr.fill()
    # the running nisse and the charging goose
    elf(cr, 700, 600, 1.5, facing="right", legs="run", arms="up", coat="#6d7f96", cap_flop=-1.0, mouth="open")
    goose(cr, 520, 612, 2.2, facing="right", head="down", walk=True, bow="red")
    for k in range(4):
        line(cr, 440 - k * 6, 560 + k * 12, 400 - k * 6, 560 + k * 12, "ink", 1.6, 0.5)
    # the others watching: one on the fence laughing, one with a basket of grain
    elf(cr, 150, 440, 1.1, facing="right", legs="sit", arms="up", coat="#5a8a5a", mouth="open", beard=True)
    e = elf(cr, 290, 620, 1.45, facing="right", arms="hold", coat="#8a4a5a", girl=True, mouth="open")
    basket(cr, e["rhand"][0] - 4, e["rhand"][1] + 26, 56, "#e8c25a")
    goose(cr, 860, 610, 1.5, facing="left", head="up")
    goose(cr, 920, 640, 1.3, facing="left", head="down")
    for i in range(5):
        x = 600 + i * 30
        circle(cr, x, 460 - (i % 2) * 6, 6); fs(cr, "#b0603a", 1.0)
        circle(cr, x + 5, 454 - (i % 2) * 6, 3.5); fs(cr, "#b0603a", 1.0)
        poly(cr, [(x + 8, 454), (x + 12, 455), (x + 8, 457)]); fs(cr, "gold", 0.6)
    cat(cr, 60, 630, 1.3, fur="#3a3a40")
    penguin(cr, 900, 470, 0.9, facing="left", wave=True)
    snowfall(cr, rng, 70)
