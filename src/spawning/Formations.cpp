#include "spawning/Formations.h"

Formations::Formations() { age = 0; }

void Formations::setManual(double x, double y) {
    manual = true;
    manualX = x;
    manualY = y;
}
