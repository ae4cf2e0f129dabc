// What can catch Pibbo: the sparks on the edge, the fuse on his line and the snowstorms.
#include <cmath>
#include <cstring>
#include "audio/sound.h"
#include "game/game_local.h"

// The hit is shown at (x, y) while Dying freezes everything; the caller ends the step.
void catchPlayer(int x, int y) {
    game.hitX = x;
    game.hitY = y;
    game.phase = Dying;
    game.phaseSteps = 0;
    playSound(PlayerHit);
}

// --- Sparks -----------------------------------------------------------------

// Called by placeSparks and the timed spawn. Sparks enter at the middle of the top
// border, or of the bottom one when the player stands in the upper middle, so a
// new spark never appears right next to him.
void spawnSpark() {
    if (getenv("VINTERKORT_UDEN_GNISTER")) return;
    for (int k = 0; k < MaxSparks; k++) {
        Spark& s = game.sparks[k];
        if (s.active) continue;
        s.active = 1;
        s.turnSide = k % 2 == 0 ? -1 : 1;
        s.moveCredit = 0;
        s.age = 0;
        bool upperMiddle = game.playerY <= 79 && abs(game.playerX - 120) < 50;
        TrailPoint p = nearestEdge(120, upperMiddle ? 159 : 0);
        s.x = p.x;
        s.y = p.y;
        s.dirX = s.turnSide;
        s.dirY = 0;
        playSound(SparkSpawn);
        return;
    }
}

// Called at level set-up and after a lost life: the level's starting sparks, spread
// along the edge by walking slot k 30 * k cells ahead before play begins.
void placeSparks() {
    memset(game.sparks, 0, sizeof game.sparks);
    game.sparkSpawnTimer = 0;
    int count = levelSparkCount(game.level);
    for (int i = 0; i < count; i++) spawnSpark();
    for (int k = 1; k < MaxSparks; k++) {
        if (!game.sparks[k].active) continue;
        for (int n = 0; n < 30 * k; n++) moveSpark(game.sparks[k]);
    }
}

// Tries to step to (x, y) with heading (dx, dy); only Edge cells carry sparks.
static bool trySparkStep(Spark& s, int x, int y, int dx, int dy) {
    if (!cellInside(x, y) || cellAt(x, y) != Edge) return false;
    s.x = x;
    s.y = y;
    s.dirX = dx;
    s.dirY = dy;
    return true;
}

// One cell along the edge network, keeping one hand on the wall: turn to the
// preferred side, else straight on, else the other side, else back.
void moveSpark(Spark& s) {
    int x = s.x, y = s.y, dx = s.dirX, dy = s.dirY, t = s.turnSide;
    if (trySparkStep(s, x + t * dy, y - t * dx, t * dy, -t * dx)) return;
    if (trySparkStep(s, x + dx, y + dy, dx, dy)) return;
    if (trySparkStep(s, x - t * dy, y + t * dx, -t * dy, t * dx)) return;
    trySparkStep(s, x - dx, y - dy, -dx, -dy);
}

// Every few dozen seconds a new spark joins, up to two more than the level starts with.
void spawnTimedSpark() {
    game.sparkSpawnTimer += 1;
    if (game.sparkSpawnTimer < levelSpawnInterval(game.level)) return;
    game.sparkSpawnTimer = 0;
    int active = 0;
    for (const Spark& s : game.sparks) active += s.active ? 1 : 0;
    if (active < levelSparkLimit(game.level)) spawnSpark();
}

// The sparks in slot order; one that comes next to the player catches him.
void moveSparks() {
    bool shielded = game.shieldSteps != 0;
    float speed = levelSparkSpeed(game.level);
    for (Spark& s : game.sparks) {
        if (!s.active) continue;
        s.age += 1;
        s.moveCredit += speed;
        while (s.moveCredit >= 1.0f) {
            s.moveCredit -= 1.0f;
            moveSpark(s);
            if (!shielded && abs(s.x - game.playerX) <= 1 && abs(s.y - game.playerY) <= 1) {
                catchPlayer(s.x, s.y);
                return;
            }
        }
    }
}

// --- Fuse -------------------------------------------------------------------

// Standing still in the frost lights a fuse after 40 steps; it burns along the
// line from its start and catches the player when it reaches his cell.
void burnFuse(bool playerMoved) {
    if (playerMoved) {
        game.idleSteps = 0;
        game.fuse = -1;
        return;
    }
    if (!game.drawing) return;
    int before = game.idleSteps;
    game.idleSteps += 1;
    if (before < 40) return;
    game.fuse = (game.fuse > 0.0f ? game.fuse : 0.0f) + 0.45f;
    if ((int)(3.0f * game.fuse) % 8 == 0) playSound(FuseHiss);
    if (game.fuse >= (float)(game.trailLength - 1)) catchPlayer(game.playerX, game.playerY);
}

// --- Snowstorms -------------------------------------------------------------

// (vx, vy) turned by w radians.
static void rotate(float* vx, float* vy, float w) {
    float c = cosf(w), s = sinf(w);
    float x = *vx * c - *vy * s;
    float y = *vx * s + *vy * c;
    *vx = x;
    *vy = y;
}

static float clampTurn(float t) { return t < -0.035f ? -0.035f : t > 0.035f ? 0.035f : t; }

// A velocity set to the given length; one too short to have a direction points right.
static void setLength(float* vx, float* vy, float speed) {
    float len = sqrtf(*vx * *vx + *vy * *vy);
    if (len < 0.001f) {
        *vx = speed;
        *vy = 0;
        return;
    }
    *vx = *vx / len * speed;
    *vy = *vy / len * speed;
}

// A random offset in -1..1 on each axis, x drawn first.
static void randomOffset(float* x, float* y) {
    *x = randomUnit() * 2.0f - 1.0f;
    *y = randomUnit() * 2.0f - 1.0f;
}

// Steers both ends: a slow random turn, then a pull together when the line is
// too long or a push apart when it is shorter than its slowly swinging length,
// then both set to the storm's speed of this step (a swell with sudden gusts).
// Leaves the end-to-end vector of this step in (dx, dy).
static void steerStorm(Snowstorm& s, int t, float* dx, float* dy) {
    float base = levelStormSpeed(game.level);
    float wobble = 0.75f + 0.45f * sinf(0.013f * t) * sinf(0.0071f * t + 1.0f);
    float gust = sinf(0.031f * t);
    s.turnA = clampTurn(s.turnA + (randomUnit() * 0.012f - 0.006f));
    s.turnB = clampTurn(s.turnB + (randomUnit() * 0.012f - 0.006f));
    rotate(&s.avx, &s.avy, s.turnA);
    rotate(&s.bvx, &s.bvy, s.turnB);
    *dx = s.bx - s.ax;
    *dy = s.by - s.ay;
    float dist = sqrtf(*dx * *dx + *dy * *dy);
    float maxLen = levelStormMaxLength(game.level);
    float prefLen = (sinf(0.009f * t) * 0.5f + 0.5f) * (maxLen - 18.0f) + 18.0f;
    if (dist < 0.5f) {
        randomOffset(dx, dy);
        dist = sqrtf(*dx * *dx + *dy * *dy) + 0.01f;
    }
    if (dist > maxLen) {
        float ux = *dx / dist * 0.4f, uy = *dy / dist * 0.4f;
        s.avx += ux; s.avy += uy;
        s.bvx -= ux; s.bvy -= uy;
    } else if (dist < prefLen) {
        float ux = *dx / dist * 0.25f, uy = *dy / dist * 0.25f;
        s.bvx += ux; s.bvy += uy;
        s.avx -= ux; s.avy -= uy;
    }
    float speed = base * (wobble + (gust > 0.93f ? 0.8f : 0.0f));
    setLength(&s.avx, &s.avy, speed);
    setLength(&s.bvx, &s.bvy, speed);
}

// A blocked storm bounces axis by axis, draws its ends together when only the
// line between them is blocked, and after 40 stuck steps in a row starts afresh.
static void bounceStorm(Snowstorm& s, float nax, float nay, float nbx, float nby, float dx, float dy) {
    if (!pointOpen(nax, s.ay)) s.avx = -s.avx;
    if (!pointOpen(s.ax, nay)) s.avy = -s.avy;
    if (!pointOpen(nbx, s.by)) s.bvx = -s.bvx;
    if (!pointOpen(s.bx, nby)) s.bvy = -s.bvy;
    if (pointOpen(nax, nay) && pointOpen(nbx, nby)) {
        s.avx = 0.1f * dx; s.avy = 0.1f * dy;
        s.bvx = -0.1f * dx; s.bvy = -0.1f * dy;
    }
    int before = s.stuckSteps;
    s.stuckSteps += 1;
    if (before < 40) return;
    float ox, oy;
    randomOffset(&ox, &oy);
    s.bx = s.ax + ox;
    s.by = s.ay + oy;
    if (!pointOpen(s.bx, s.by)) { s.bx = s.ax; s.by = s.ay; }
    randomOffset(&s.avx, &s.avy);
    s.stuckSteps = 0;
}

// Moves both ends when the whole new line lies in the open, else bounces.
static void advanceStorm(Snowstorm& s, float dx, float dy) {
    float nax = s.ax + s.avx, nay = s.ay + s.avy;
    float nbx = s.bx + s.bvx, nby = s.by + s.bvy;
    if (pointOpen(nax, nay) && pointOpen(nbx, nby) && segmentOpen(nax, nay, nbx, nby)) {
        s.ax = nax; s.ay = nay;
        s.bx = nbx; s.by = nby;
        s.stuckSteps = 0;
        return;
    }
    bounceStorm(s, nax, nay, nbx, nby, dx, dy);
}

// A claim can wall the anchor in: the storm then jumps to the first Frost cell on
// a spiral of 16 directions and growing radius, both ends together.
static void rehomeStorm(Snowstorm& s) {
    if (pointOpen(s.ax, s.ay)) return;
    int ix = (int)s.ax, iy = (int)s.ay;
    for (int r = 1; r <= 39; r++) {
        for (int k = 0; k < 16; k++) {
            float a = 0.39f * k;
            int x = ix + (int)(cosf(a) * r), y = iy + (int)(sinf(a) * r);
            if (!cellInside(x, y) || cellAt(x, y) != Frost) continue;
            s.ax = s.bx = x + 0.5f;
            s.ay = s.by = y + 0.5f;
            return;
        }
    }
    s.bx = s.ax;
    s.by = s.ay;
}

// Every fourth step the line is remembered for the trailing drawing, newest first.
static void recordHistory(Snowstorm& s, int t) {
    if (t % 4 != 0) return;
    memmove(&s.history[1], &s.history[0], sizeof s.history[0] * (StormHistory - 1));
    s.history[0] = {s.ax, s.ay, s.bx, s.by};
    if (s.historyCount < StormHistory) s.historyCount += 1;
}

// The storm's line catches the player where it touches his trail, or anywhere
// next to him while he draws. Returns whether it caught him.
static bool stormCatches(const Snowstorm& s) {
    float dx = s.bx - s.ax, dy = s.by - s.ay;
    int n = segmentSteps(dx, dy);
    for (int k = 0; k <= n + 1; k++) {
        int x = (int)(s.ax + dx * k / (n + 1)), y = (int)(s.ay + dy * k / (n + 1));
        if (!cellInside(x, y)) continue;
        bool near = game.drawing && abs(x - game.playerX) <= 1 && abs(y - game.playerY) <= 1;
        if (cellAt(x, y) == Trail || near) {
            catchPlayer(x, y);
            return true;
        }
    }
    return false;
}

// The storms in order, each on its own clock; a catch ends the step at once.
void moveStorms() {
    for (int i = 0; i < game.stormCount; i++) {
        Snowstorm& s = game.storms[i];
        s.clock += 1;
        int t = s.clock;
        float dx, dy;
        steerStorm(s, t, &dx, &dy);
        advanceStorm(s, dx, dy);
        rehomeStorm(s);
        recordHistory(s, t);
        if (game.shieldSteps == 0 && stormCatches(s)) return;
    }
}
