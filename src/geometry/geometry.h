// The calculators of plane figures and solids and the Pythagorean theorem. Each is one
// dialog without arguments, called from its menu entry.
#pragma once

#include "dialog/real.h"

namespace veldor {

// Plane figures (PLOŠNÉ ÚTVARY).
void SquareCalc();
void RectangleCalc();
void RhombusCalc();
void ParallelogramCalc();
void TrapezoidCalc();
void TriangleCalc();
void CircleCalc();
void RegularPolygonCalc();

// Solids (PROSTOROVÉ ÚTVARY - TĚLESA).
void CubeCalc();
void CuboidCalc();
void PrismCalc();
void PyramidCalc();
void CylinderCalc();
void ConeCalc();
void SphereCalc();

// GEOMETRIE › OSTATNÍ.
void PythagorasCalc();

// The multiple of 0.001 whose cube lies nearest to x; of two equally near the smaller.
// 0 for x = 0 and for a positive x of at most 0.0000000005 (nearer to 0 than to 0.001³);
// a negative x is fault 207.
Real CubeRootBySteps(Real x);

}  // namespace veldor
