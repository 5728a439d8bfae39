// The density of a homogeneous body, ρ = m / V (menu VÝPOČTY VZORCŮ › VÝPOČTY HUSTOTY).
#pragma once

namespace veldor {

void DensityCalc();

}  // namespace veldor
