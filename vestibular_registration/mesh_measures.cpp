/*
 * Measures a mesh by opening it, reading each counted facet in order and summing one term of each.
 * Volume and area then rescale that sum from mesh units to millimetres, and they rescale only a
 * result whose outcome is Opened.
 */
#include "mesh_measures.h"

#include <cmath>

namespace scds {

Mesh_Sum_Result Mesh_Facet_Sum(const std::filesystem::path& file, Facet_Term term) {
  Mesh_Sum_Result result;
  STL_Mesh mesh;
  result.outcome = STL_Open(mesh, file);
  if (result.outcome != STL_Outcome::Opened) return result;
  const std::int64_t i = Facet_Count(mesh);
  STL_Facet facet;
  double sum = 0.0;
  for (std::int64_t j = 0; j < i; ++j) {
    STL_Read_Facet(mesh, facet);
    sum = sum + (term == Facet_Term::Volume ? Facet_Volume(facet) : Facet_Area(facet));
  }
  STL_End_Read(mesh);
  // The outcome is taken after the endsolid check and before closing, so a failed read, irregular
  // text or a non-finite vertex leaves value at 0 and the sum unused.
  result.outcome = STL_Read_Outcome(mesh);
  STL_Close(mesh);
  if (result.outcome == STL_Outcome::Opened) result.value = sum;
  return result;
}

Mesh_Sum_Result Mesh_Volume(const std::filesystem::path& file, double unit) {
  Mesh_Sum_Result result = Mesh_Facet_Sum(file, Facet_Term::Volume);
  if (result.outcome == STL_Outcome::Opened) result.value = result.value / std::pow(unit, 3.0);
  return result;
}

Mesh_Sum_Result Mesh_Area(const std::filesystem::path& file, double unit) {
  Mesh_Sum_Result result = Mesh_Facet_Sum(file, Facet_Term::Area);
  if (result.outcome == STL_Outcome::Opened) result.value = result.value / (unit * unit);
  return result;
}

}  // namespace scds
