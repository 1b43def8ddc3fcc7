// Tests may include anything.
#include "ui/vortan.h"

#include <QWidget>
