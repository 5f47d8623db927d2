#include "level/paint_point.h"
