// The loads of one span or cantilever, picked out of the load table once so
// that the many point evaluations of a search need not scan all 50 rows.
#pragma once

#include <array>

#include "model/design_model.h"

namespace model {

class FieldLoads {
 public:
  FieldLoads(const DesignModel& m, int span_code) {
    const int lc = m.ActiveLoadCase;
    for (int i = 1; i <= m.LoadCount[lc]; ++i) {
      const Load& load = m.LoadTable[i][lc];
      if (load.LoadSpan == span_code) items_[count_++] = &load;
    }
  }
  const Load* const* begin() const { return items_.data(); }
  const Load* const* end() const { return items_.data() + count_; }

 private:
  std::array<const Load*, kMaxLoads> items_{};
  int count_ = 0;
};

// Point functions over a given set of loads (see analysis.h).
double SpanShearAt(const DesignModel& m, const FieldLoads& loads, int span, double x);
double SpanMomentAt(const DesignModel& m, const FieldLoads& loads, int span, double x);
double CantileverShearAt(const DesignModel& m, const FieldLoads& loads, int side, double x);
double CantileverMomentAt(const DesignModel& m, const FieldLoads& loads, int side, double x);

}  // namespace model
