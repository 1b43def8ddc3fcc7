// Tests may include anything.
#include "ui/window/vortan.h"

#include <QWidget>
