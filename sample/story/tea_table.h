#pragma once

#include "packer/records.h"

namespace avg::sample {

// Of a tea with each of the three ingredients in it.
inline constexpr int kPerfectWarmth = 6;

// The custom screen on which the reader makes Pip's tea. It leaves the outcome in `kWarmth`.
packer::CustomScreen tea_table();

}  // namespace avg::sample
