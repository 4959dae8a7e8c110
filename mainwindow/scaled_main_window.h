#pragma once

#include "widgets/scaled_host.h"

#include <memory>

class FrmMain;

// The main window in a host that scales it to the screen; the host owns the window. The
// floor plan's drawing layer is drawn again whenever the pictures are sharpened.
std::unique_ptr<ScaledHost> hostMainWindow(FrmMain *window);
