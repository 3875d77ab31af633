#pragma once
// What the window's stored description says, for the code that must return a
// component to it.

#include <QRect>

// The stored place and size of a component, by name.
QRect storedBounds(const char *name);
