// The small sketch of a load type in the general loads editor: a simply
// supported span with the load drawn in red.
#pragma once

#include <QImage>

namespace loads {

inline constexpr int kSketchWidth = 100;  // pixels
inline constexpr int kSketchHeight = 50;

// Load type 1 point load (arrow F, dimension L to it), 2 uniform load (band q
// over the span), 3 partial uniform load (band q, dimension L to its start and
// x along it), 4 trapezoidal load (band falling from li to re).  Any other
// type gives the span alone.
QImage DrawLoadSketch(int loadType);

}  // namespace loads
