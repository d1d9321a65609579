// A panel build-up for the tests of the slab and panel sizing, written as
// its layers from the top.
#pragma once

#include <initializer_list>
#include <utility>

#include "calc/panel.h"

namespace testkit {

inline calc::PanelBuildUp Layers(std::initializer_list<std::pair<double, calc::LayerDirection>> layers) {
  calc::PanelBuildUp b;
  for (const auto& [thickness, direction] : layers) {
    b.Thickness[b.LayerCount] = thickness;
    b.Direction[b.LayerCount] = direction;
    ++b.LayerCount;
  }
  return b;
}

}  // namespace testkit
