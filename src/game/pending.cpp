// TEMPORARY link stand-ins until the simulation lands; delete when implemented.
#include "game/game.h"
GameState game;
void startGame(int) {}
void setupLevel(int) {}
void stepGame(const ControlInput&) {}
void printPlayerDebug() {}
TrailPoint nearestEdge(int x, int y) { return {x, y}; }
void claimArea() {}
void placeSparks() {}
void spawnSpark() {}
void moveSpark(Spark&) {}
void buildFrostOverlay(int) {}
void refreshFrostAlpha() {}
