#include "cupula_frame.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "expected_flat_meshes.h"
#include "number_format.h"
#include "scds_testing.h"
#include "stl_text.h"

namespace {

using scds::flanmere::Cupula_Frame;
using scds::flanmere::Frame_Fault;

Cupula_Frame Frame_Of(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                      double z3) {
  Cupula_Frame f;
  f.x1 = x1, f.y1 = y1, f.z1 = z1;
  f.x2 = x2, f.y2 = y2, f.z2 = z2;
  f.x3 = x3, f.y3 = y3, f.z3 = z3;
  scds::flanmere::Compute_Cupula_Frame(f);
  return f;
}

std::string Flat_Text(const Cupula_Frame& f, double x, double y, double z) {
  double x0 = 0.0, y0 = 0.0;
  scds::flanmere::Flatten_Vertex(f.matrix, x, y, z, x0, y0);
  return scds::F(x0) + " " + scds::F(y0);
}

const double r = std::sqrt(0.5);  // 1/sqrt(2)

struct Axis_Case {
  const char* name;
  double P[9];
  double X[3], Y[3], Z[3];
  double point[3];
  const char* flat;  // the point's flat image, as written
};

// Axes worked out by hand: Z the facet's normal, Y = Z x (1,1,1)/sqrt(3)
// normalised, X = Y x Z.
TEST(CupulaFrame, AxesOfSimpleFacets) {
  const Axis_Case cases[] = {
      {"xy plane", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}, {1, 0, 0}, "0.707107 -0.707107"},
      {"xy plane, second vertex", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}, {0, 1, 0},
       "0.707107 0.707107"},
      {"xy plane, origin", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}, {0, 0, 0},
       "0.000000 0.000000"},
      {"vertices swapped: mirror image", {0, 0, 0, 0, 1, 0, 1, 0, 0}, {r, r, 0}, {r, -r, 0}, {0, 0, -1}, {1, 0, 0},
       "0.707107 0.707107"},
      // No point is subtracted: the first vertex does not land on the origin.
      {"translated", {1, 2, 3, 2, 2, 3, 1, 3, 3}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}, {1, 2, 3}, "2.121320 0.707107"},
      {"xz plane", {0, 0, 0, 1, 0, 0, 0, 0, 1}, {r, 0, r}, {-r, 0, r}, {0, -1, 0}, {0, 0, 1}, "0.707107 0.707107"},
  };
  for (const Axis_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Cupula_Frame f = Frame_Of(c.P[0], c.P[1], c.P[2], c.P[3], c.P[4], c.P[5], c.P[6], c.P[7], c.P[8]);
    const double got[9] = {f.axes.Xx, f.axes.Xy, f.axes.Xz, f.axes.Yx, f.axes.Yy, f.axes.Yz, f.axes.Zx, f.axes.Zy, f.axes.Zz};
    const double want[9] = {c.X[0], c.X[1], c.X[2], c.Y[0], c.Y[1], c.Y[2], c.Z[0], c.Z[1], c.Z[2]};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], want[k], 1e-15) << "axis element " << k;
    EXPECT_NEAR(f.axes.detA, 1.0, 1e-15);
    EXPECT_EQ(Flat_Text(f, c.point[0], c.point[1], c.point[2]), c.flat);
    EXPECT_EQ(scds::flanmere::Cupula_Frame_Fault(f), Frame_Fault::None);
  }
}

// Every stored quantity of one frame, bit for bit, against the values the
// independent script works out in the same order of operations.
TEST(CupulaFrame, ExactDoublesOfAFrame) {
  const Cupula_Frame f = Frame_Of(1.2336, -0.4887, 0.8481, 1.4694, -0.2623, 0.9364, 1.3141, -0.0760, 0.7064);
  using namespace flanmere_expected;
  EXPECT_EQ(f.axes.Z, kFrameRAntLengths[0]);
  EXPECT_EQ(f.axes.Y, kFrameRAntLengths[1]);
  EXPECT_EQ(f.axes.X, kFrameRAntLengths[2]);
  EXPECT_EQ(f.axes.detA, kFrameRAntLengths[3]);
  const double axes[9] = {f.axes.Xx, f.axes.Xy, f.axes.Xz, f.axes.Yx, f.axes.Yy, f.axes.Yz, f.axes.Zx, f.axes.Zy, f.axes.Zz};
  const scds::Transform_Matrix& m = f.matrix;
  const double matrix[9] = {m.TMA, m.TMB, m.TMC, m.TMD, m.TME, m.TMF, m.TMG, m.TMH, m.TMI};
  bool differs_from_sqrt3 = false, differs_from_transpose = false;
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(axes[k], kFrameRAntAxes[k]) << "axis element " << k;
    EXPECT_EQ(matrix[k], kFrameRAntMatrix[k]) << "matrix element " << k;
    differs_from_sqrt3 |= matrix[k] != kFrameRAntMatrix_sqrt3[k];
    differs_from_transpose |= matrix[k] != kFrameRAntMatrix_transpose[k];
  }
  // The fixture tells the literal constant from 1/sqrt(3), and the adjugate
  // over detA from the transpose.
  EXPECT_TRUE(differs_from_sqrt3);
  EXPECT_TRUE(differs_from_transpose);
}

TEST(CupulaFrame, ReferenceConstantIsTheLiteral) {
  EXPECT_EQ(scds::flanmere::kReferenceComponent, 0x1.279a74590331cp-1);
  EXPECT_NE(scds::flanmere::kReferenceComponent, 1.0 / std::sqrt(3.0));
}

// A facet perpendicular to (1, 1, 1) has Y of length exactly 0 whenever its
// normal's components come out equal: a corner facet of a 0.01 voxel, either
// way round. A 0.0125 voxel's corner facet has Y tiny but not 0, and gives a
// rotation.
TEST(CupulaFrame, FaultsOfFirstFacets) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double P[9];
    Frame_Fault fault;
  };
  const Case cases[] = {
      {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}, Frame_Fault::Degenerate},
      {"coincident vertices", {1, 2, 3, 1, 2, 3, 4, 5, 6}, Frame_Fault::Degenerate},
      {"collinear vertices", {0, 0, 0, 1, 1, 0, 2, 2, 0}, Frame_Fault::Degenerate},
      {"collinear along (1, 1, 1)", {0, 0, 0, 1, 1, 1, 2, 2, 2}, Frame_Fault::Degenerate},
      {"normal along (1, 1, 1)", {1, 0, 0, 0, 1, 0, 0, 0, 1}, Frame_Fault::Normal_Along_Reference},
      {"normal along (-1, -1, -1)", {1, 0, 0, 0, 0, 1, 0, 1, 0}, Frame_Fault::Normal_Along_Reference},
      {"0.01 voxel corner, normal along (1, 1, 1)",
       {0.07, 0.155, 0.16, 0.07, 0.16, 0.155, 0.065, 0.16, 0.16},
       Frame_Fault::Normal_Along_Reference},
      {"0.01 voxel corner, normal along (-1, -1, -1)",
       {0.07, 0.155, 0.16, 0.065, 0.16, 0.16, 0.07, 0.16, 0.155},
       Frame_Fault::Normal_Along_Reference},
      {"0.0125 voxel corner, Y tiny", {0.04375, 0.0625, 0.0875, 0.0375, 0.06875, 0.0875, 0.0375, 0.0625, 0.09375},
       Frame_Fault::None},
      {"0.0125 voxel corner the other way, Y tiny",
       {0.04375, 0.0625, 0.0875, 0.0375, 0.0625, 0.09375, 0.0375, 0.06875, 0.0875},
       Frame_Fault::None},
      {"a nan coordinate", {0, 0, 0, 1, 0, 0, 0, nan, 0}, Frame_Fault::Degenerate},
      {"an infinite coordinate", {0, 0, 0, inf, 0, 0, 0, 1, 0}, Frame_Fault::Degenerate},
      // Z = (0, 0, 2e154) is finite but its length is not: Z normalised is
      // 0, and so is Y, though the normal is not along (1, 1, 1).
      {"a normal along z too long for a double", {0, 0, 0, 1e77, 0, 0, 0, 2e77, 0}, Frame_Fault::Degenerate},
      {"a proper facet", {0, 0, 0, 1, 0, 0, 0, 1, 0}, Frame_Fault::None},
      {"a tiny proper facet", {0, 0, 0, 1e-9, 0, 0, 0, 1e-9, 0}, Frame_Fault::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Cupula_Frame f = Frame_Of(c.P[0], c.P[1], c.P[2], c.P[3], c.P[4], c.P[5], c.P[6], c.P[7], c.P[8]);
    EXPECT_EQ(scds::flanmere::Cupula_Frame_Fault(f), c.fault);
  }
}

struct Built {
  bool usable = false;
  Frame_Fault fault = Frame_Fault::None;  // what the build returned
  scds::STL_Outcome outcome = scds::STL_Outcome::Missing;  // STL_Read_Outcome after the build
  double after[3] = {0, 0, 0};  // the first vertex read again after the build
};

// Opens a mesh, counts it and builds the frame from its first facet. With
// `io_error`, the file under the open mesh is swapped for a folder once it
// is counted, so that every later read of it fails.
Built Build_From(const std::string& text, Cupula_Frame& frame, bool io_error = false) {
  scds_testing::Temp_Dir dir;
  scds_testing::Write_File(dir.path / "cup.stl", text);
  scds::STL_Mesh mesh;
  EXPECT_EQ(scds::STL_Open(mesh, dir.path / "cup.stl"), scds::STL_Outcome::Opened);
  const std::int64_t facets = scds::Facet_Count(mesh);
  if (io_error) {
    const int folder = open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_GE(folder, 0);
    EXPECT_GE(dup2(folder, fileno(mesh.source.stream)), 0);
    close(folder);
  }
  double x = 0, y = 0, z = 0;
  Built built;
  built.fault = scds::flanmere::Build_Cupula_Frame(mesh, facets, frame, x, y, z);
  built.outcome = scds::STL_Read_Outcome(mesh);
  built.usable = built.fault == Frame_Fault::None && built.outcome == scds::STL_Outcome::Opened;
  scds::STL_Read_Vector(mesh, 0, x, y, z);
  scds::STL_Read_Vector(mesh, 1, built.after[0], built.after[1], built.after[2]);
  scds::STL_Close(mesh);
  return built;
}

TEST(BuildCupulaFrame, ReadsTheFirstFacetAndGoesBackToIt) {
  Cupula_Frame frame;
  const Built built = Build_From(std::string(flanmere_expected::kCupRAnt), frame);
  EXPECT_TRUE(built.usable);
  EXPECT_EQ(built.outcome, scds::STL_Outcome::Opened);
  EXPECT_EQ(frame.x1, 1.2336);
  EXPECT_EQ(frame.z3, 0.7064);
  EXPECT_EQ(frame.matrix.TMA, flanmere_expected::kFrameRAntMatrix[0]);
  // The facet pass starts again at the first facet.
  EXPECT_EQ(built.after[0], 1.2336);
  EXPECT_EQ(built.after[1], -0.4887);
  EXPECT_EQ(built.after[2], 0.8481);
}

// A cupula that gives no frame is read to its end, and what the reads found
// anywhere in it tells why, in the order every mesh is refused in: text
// that is not regular (a read that stops before the end of its format,
// however many coordinates it set, or an end line that is not "endsolid")
// is Irregular, even where the coordinates read would give a frame, and
// where a vertex coordinate is not finite as well; a mesh of regular text
// with a vertex coordinate that is not finite is Non_Finite; a mesh read
// whole is Opened, and the fault of its first facet says why it gives no
// frame: it has none, it is degenerate, or it lies in a plane perpendicular
// to (1, 1, 1).
TEST(BuildCupulaFrame, ACupulaThatGivesNoFrame) {
  const std::string head = "solid a\nfacet normal 0 0 1\nouter loop\n";
  const std::string proper = head + "vertex 1 0 0\nvertex 0 1 0\nvertex 0 0 2\n";
  const std::string facet_end = "endloop\nendfacet\n";
  const std::string tail = facet_end + "endsolid a\n";
  const std::string degenerate = head + "vertex 1 0 0\nvertex 2 0 0\nvertex 3 0 0\n" + facet_end;
  // A second facet: proper, in capitals, with a nan.
  const std::string second_head = "facet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 0 1 0\n";
  const std::string second = second_head + "vertex 0 0 2\n" + facet_end;
  const std::string second_upper =
      "FACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 1 0 0\nVERTEX 0 1 0\nVERTEX 0 0 2\nENDLOOP\nENDFACET\n";
  const std::string second_nan = second_head + "vertex 0 0 nan\n" + facet_end;
  // A corner facet of a 0.01 voxel, its normal along (1, 1, 1) or (-1, -1, -1).
  const std::string corner_a = "vertex 0.07 0.155 0.16\n", corner_b = "vertex 0.07 0.16 0.155\n",
                    corner_c = "vertex 0.065 0.16 0.16\n";
  const std::string corner = head + corner_a + corner_b + corner_c + facet_end;
  const std::string corner_reversed = head + corner_a + corner_c + corner_b + facet_end;
  struct Case {
    const char* what;
    std::string text;
    scds::STL_Outcome outcome;
    Frame_Fault fault = Frame_Fault::None;  // why a mesh read whole gives no frame
  };
  const Case cases[] = {
      {"empty file", "", scds::STL_Outcome::Irregular},
      {"no facet", "solid a\nendsolid a\n", scds::STL_Outcome::Opened, Frame_Fault::No_Facet},
      {"upper case", "solid a\n  FACET NORMAL 0 0 1\nendsolid a\n", scds::STL_Outcome::Irregular},
      {"degenerate", degenerate + "endsolid a\n", scds::STL_Outcome::Opened, Frame_Fault::Degenerate},
      {"voxel corner", corner + second + "endsolid a\n", scds::STL_Outcome::Opened,
       Frame_Fault::Normal_Along_Reference},
      {"voxel corner reversed", corner_reversed + "endsolid a\n", scds::STL_Outcome::Opened,
       Frame_Fault::Normal_Along_Reference},
      {"voxel corner, a vertex coordinate nan in the last facet", corner + second_nan + "endsolid a\n",
       scds::STL_Outcome::Non_Finite},
      {"voxel corner, the end line missing", corner + second, scds::STL_Outcome::Irregular},
      {"third vertex without z", head + "vertex 1 0 0\nvertex 0 1 0\nvertex 0 0\n" + tail,
       scds::STL_Outcome::Irregular},
      {"third vertex not a number", head + "vertex 1 0 0\nvertex 0 1 0\nvertex 0 0 x\n" + tail,
       scds::STL_Outcome::Irregular},
      {"third vertex without numbers", head + "vertex 1 0 0\nvertex 0 1 0\nvertex\n" + tail,
       scds::STL_Outcome::Irregular},
      {"second vertex cut short", head + "vertex 1 0 0\nvertex 0 1\n", scds::STL_Outcome::Irregular},
      {"third keyword misspelt", head + "vertex 1 0 0\nvertex 0 1 0\nvertx 0 0 1\n" + tail,
       scds::STL_Outcome::Irregular},
      {"first vertex without z", head + "vertex 1 0\nvertex 0 1 0\nvertex 0 0 1\n" + tail,
       scds::STL_Outcome::Irregular},
      {"the facet without its end", proper, scds::STL_Outcome::Irregular},
      {"the facet without endfacet", proper + "endloop\n", scds::STL_Outcome::Irregular},
      {"the facet without the end line", proper + "endloop\nendfacet\n", scds::STL_Outcome::Irregular},
      {"the facet cut inside endloop", proper + "end\n", scds::STL_Outcome::Irregular},
      {"a vertex coordinate nan", head + "vertex 1 nan 0\nvertex 0 1 0\nvertex 0 0 2\n" + tail,
       scds::STL_Outcome::Non_Finite},
      {"a vertex coordinate that overflows", head + "vertex 1 0 0\nvertex 0 1 0\nvertex 0 0 -1e400\n" + tail,
       scds::STL_Outcome::Non_Finite},
      // A first facet read whole that gives no frame, a fault after it.
      {"a vertex coordinate inf, the end line missing",
       head + "vertex inf 0 0\nvertex 0 1 0\nvertex 0 0 2\n" + facet_end + second, scds::STL_Outcome::Irregular},
      {"a vertex coordinate nan, the last facet in capitals",
       head + "vertex 1 nan 0\nvertex 0 1 0\nvertex 0 0 2\n" + facet_end + second_upper + "endsolid a\n",
       scds::STL_Outcome::Irregular},
      {"degenerate, the end line missing", degenerate + second, scds::STL_Outcome::Irregular},
      {"degenerate, a vertex coordinate nan in the last facet", degenerate + second_nan + "endsolid a\n",
       scds::STL_Outcome::Non_Finite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cupula_Frame frame;
    const Built built = Build_From(c.text, frame);
    EXPECT_FALSE(built.usable);
    EXPECT_EQ(built.outcome, c.outcome);
    if (c.outcome == scds::STL_Outcome::Opened) {
      EXPECT_EQ(built.fault, c.fault);
    }
  }
}

// A nan normal is read as it stands: the frame comes from the vertices.
TEST(BuildCupulaFrame, ANanNormalIsNotUsed) {
  Cupula_Frame frame;
  const Built built =
      Build_From("solid a\nfacet normal nan nan nan\nouter loop\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 2\n"
                 "endloop\nendfacet\nendsolid a\n",
                 frame);
  EXPECT_TRUE(built.usable);
  EXPECT_EQ(built.outcome, scds::STL_Outcome::Opened);
}

// A cupula that opened but cannot be read in the first-facet pass is not a
// degenerate one.
TEST(BuildCupulaFrame, AnInputOutputErrorMakesTheCupulaUnreadable) {
  Cupula_Frame frame;
  const Built built = Build_From(std::string(flanmere_expected::kCupRAnt), frame, true);
  EXPECT_FALSE(built.usable);
  EXPECT_EQ(built.outcome, scds::STL_Outcome::Missing);
}

}  // namespace
