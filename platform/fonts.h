#pragma once

#include <QFont>

// The faces of both programs' windows. "Segoe UI" where it is installed; elsewhere Open
// Sans, a humanist face close to it, with its Light and SemiBold weights standing in for
// Semilight and Semibold.
enum class Face { Regular, Semilight, Semibold };

// Sizes are points of a 96 dots-per-inch desktop (9 points are 12 window pixels) whatever
// the desktop's font settings say, so that text keeps its room on the window.
QFont uiFont(double points, Face face = Face::Regular, bool bold = false);
