#include "cupula_frame.h"

#include <cmath>

namespace scds::flanmere {

void Compute_Cupula_Frame(Cupula_Frame& f) {
  Frame_Axes& a = f.axes;

  // Z: (P2 - P1) x (P3 - P1), every difference taken anew.
  a.Zx = (f.y2 - f.y1) * (f.z3 - f.z1) - (f.z2 - f.z1) * (f.y3 - f.y1);
  a.Zy = (f.z2 - f.z1) * (f.x3 - f.x1) - (f.x2 - f.x1) * (f.z3 - f.z1);
  a.Zz = (f.x2 - f.x1) * (f.y3 - f.y1) - (f.y2 - f.y1) * (f.x3 - f.x1);
  a.Z = std::sqrt((a.Zx * a.Zx + a.Zy * a.Zy) + a.Zz * a.Zz);
  a.Zx = a.Zx / a.Z;
  a.Zy = a.Zy / a.Z;
  a.Zz = a.Zz / a.Z;

  // Y: Z x (c, c, c), each product formed before the difference.
  const double c = kReferenceComponent;
  a.Yx = a.Zy * c - a.Zz * c;
  a.Yy = a.Zz * c - a.Zx * c;
  a.Yz = a.Zx * c - a.Zy * c;
  a.Y = std::sqrt((a.Yx * a.Yx + a.Yy * a.Yy) + a.Yz * a.Yz);
  a.Yx = a.Yx / a.Y;
  a.Yy = a.Yy / a.Y;
  a.Yz = a.Yz / a.Y;

  // X = Y x Z, detA, and the inverse of A = [X Y Z] by its adjugate.
  Complete_Frame_Axes(a);
  f.matrix = Frame_Axes_Inverse(a);
}

Frame_Fault Cupula_Frame_Fault(const Cupula_Frame& f) {
  const Frame_Axes& a = f.axes;
  if (a.Y == 0.0 && a.Z != 0.0 && std::isfinite(a.Z)) return Frame_Fault::Normal_Along_Reference;
  if (a.Z == 0.0 || a.Y == 0.0 || a.X == 0.0 || !Transform_Matrix_Finite(f.matrix)) return Frame_Fault::Degenerate;
  return Frame_Fault::None;
}

void Clear_Cupula_Frame(Cupula_Frame& f) {
  Frame_Axes& a = f.axes;
  a.Zx = a.Zy = a.Zz = 0.0;
  a.Yx = a.Yy = a.Yz = 0.0;
  a.Xx = a.Xy = a.Xz = 0.0;
  f.matrix = Transform_Matrix{};
}

Frame_Fault Build_Cupula_Frame(STL_Mesh& mesh, std::int64_t facets, Cupula_Frame& f, double& x, double& y,
                               double& z) {
  Frame_Fault fault = Frame_Fault::No_Facet;
  if (facets > 0) {
    STL_Read_Vector(mesh, 0, x, y, z);  // the normal the file carries is not used
    STL_Read_Vector(mesh, 1, f.x1, f.y1, f.z1);
    STL_Read_Vector(mesh, 2, f.x2, f.y2, f.z2);
    STL_Read_Vector(mesh, 3, f.x3, f.y3, f.z3);
    STL_Restart(mesh);
    Compute_Cupula_Frame(f);
    fault = Cupula_Frame_Fault(f);
    if (fault == Frame_Fault::None && STL_Read_Outcome(mesh) == STL_Outcome::Opened) return fault;
  }
  // No frame: the mesh is still read to its end, as every mesh is, so that
  // what its reads find anywhere in it is told before the frame is.
  for (std::int64_t j = 0; j < facets; ++j) {
    for (int read = 0; read <= 3; ++read) STL_Read_Vector(mesh, read, x, y, z);
  }
  STL_End_Read(mesh);
  return fault;
}

}  // namespace scds::flanmere
