// Refused: the main window reaching into the chart.
#include "ui/chart/chart_window.h"
#include "ui/texts/language.h"
