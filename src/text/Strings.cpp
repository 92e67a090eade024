#include "text/Strings.h"

void Strings::initCostumesDescs() { ++costumeDescsBuilt; }
