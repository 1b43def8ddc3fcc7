// Refused: Qt and the widget layer in the calculation.
#include "calc/gear_calc.h"
#include "toolkit/label.h"

#include <QString>
#include <vector>
