// Reading the files of numbers the program keeps beside itself: the base
// values "grundw.cfg" (24 numbers, four per product group) and the load unit
// of "dimtra.cfg".  Items are separated by commas or line breaks; blanks
// around an item are ignored; "." is the decimal point whatever the regional
// settings; an item may be enclosed in double quotes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"

namespace model {

// The numeric items of a text in order.  Returns nothing when an item is not
// a number (an unreadable file); empty lines are skipped.
std::optional<std::vector<double>> ReadNumberItems(std::string_view text);

// The base values of the six groups GLT, RAV, BLC, GRD II, BLX, LAY (index
// 1..6), from the first 24 items; nothing when the text holds fewer than 24
// numbers or an item that is not a number.
std::optional<std::array<ProductBaseValues, kProductGroups + 1>> ParseBaseValues(std::string_view text);

// The same, read from a file; nothing when it is missing or unreadable.
std::optional<std::array<ProductBaseValues, kProductGroups + 1>> ReadBaseValuesFile(const std::string& path);

}  // namespace model
