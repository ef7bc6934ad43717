// The benchmark's report: every figure beside its target and whether it is met.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Spread {
  double median = -1;
  double low = -1;
  double high = -1;
};

Spread SpreadOf(std::vector<double> values);
// "4.1 ms (3.9-5.0)"; one value alone without its range.
std::string Show(const Spread& s, const char* unit, int decimals = 1);
std::string Show(double value, const char* unit, int decimals = 1);
std::string ShowKiB(long kib);  // in MiB
std::string ShowMiB(const Spread& kib);
std::string Ratio(double ratio);  // "0.93x"

struct Figure {
  std::string name;
  std::string cardlan;
  std::string reference;    // what it is held against, named
  std::string target;       // with the measured ratio where the target is one
  std::optional<bool> met;  // none: a figure shown for information
};

void PrintTable(const std::vector<Figure>& figures);

}  // namespace bench
