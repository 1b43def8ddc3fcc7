// Refused: widgets and the widget layer in the texts.
#include "calc/run_error.h"
#include "toolkit/label.h"

#include <QString>
#include <QWidget>
