// The design of a slab ("MemberKind": "P") in the batch calculator: the
// one-row slab strip of BLX and of the slab "Manuell", and the multi-layer
// panel LAY with its build-up, computed as the design results window and
// the panel window compute them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calc/panel.h"
#include "cli/batch.h"
#include "model/design_model.h"

namespace cli {

enum class SlabProduct { BLX, Manual, LAY };

// The "Design" object of a slab.
struct SlabDesignRequest {
  SlabProduct product = SlabProduct::BLX;
  double duration_factor = 1;           // Cd
  double moisture_factor = 1;           // Cw
  double creep_factor = 1.2;            // "Kriechen"
  double deflection_limit = 500;        // W of l / W, 500 for slabs
  std::array<double, 3> base_values{};  // sigma, E, tau of "Manuell"
  // LAY: the build-up, when given ("Layers"), and the values along the span.
  std::optional<calc::PanelBuildUp> layers;
  std::optional<double> panel_modulus;  // E along, N/mm2
  std::optional<double> panel_bending;  // sigma along, N/mm2
};

// The design values the design results window refuses when they are
// typed ("Dauer", "Feuchte", "Kriechen", "W zul"), refused as it refuses
// them, each with the window's message after its key:
// "Design.DurationFactor: Die Beiwerte Dauer und Feuchte müssen mindestens
// 0.5 betragen!".  false with that message in `error`.
bool CheckDesignValues(double durationFactor, double moistureFactor, double creepFactor, double deflectionLimit,
                       InputError& error);

// The slab products "BLX" and "LAY": for slabs only.
bool IsSlabProduct(std::string_view product);

// Reads the "Design" object of a slab; false with a one-line message on bad
// input.
bool ReadSlabDesign(const nlohmann::json& design, SlabDesignRequest& d, InputError& error);

// After the analysis: the slab row ("WidthTable" with one row,
// "RequiredInertia") and for LAY the "Panel", into `out`.  Reads the base
// values file (every slab product takes the height step of BLX or LAY from
// it).  false with a one-line message when the design is refused.
bool SlabDesignResults(const SlabDesignRequest& d, const BatchOptions& options, model::DesignModel& m,
                       nlohmann::json& out, InputError& error);

// The slab keys of `dimtra-calc --help`.
std::string_view SlabHelpText();

}  // namespace cli
