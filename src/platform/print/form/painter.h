#pragma once

#include "platform/print/page.h"

class QPainter;

namespace ostrel {

constexpr double millimetres_per_inch = 25.4;

/// Draws alike on screen, paper and PDF, with the paper's corner at the painter's origin.
void paint(QPainter& painter, const Page& page, double dots_per_inch);

}  // namespace ostrel
