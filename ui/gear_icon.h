#pragma once

#include <QIcon>

// The window's icon: a spur gear, drawn by the program.
QIcon GearIcon();
