// What became of a mesh a program tried to read, said the one way every
// mesh program says it.
#pragma once

#include <ostream>
#include <string_view>

#include "error_log.h"
#include "stl_text.h"

namespace scds {

// The line under a mesh's cannot-read message: the volume and cupula
// programs name the species too, the registration programs the file only.
constexpr std::string_view kVerifyBothNames = "Verify both species name and STL file name.";
constexpr std::string_view kVerifyFileName = "Verify STL file name.";

// Says what became of a mesh, on the console and in the log, as
// "\nImpossible to read %s\n" and the reason: one that did not open
// (missing, not a regular file) or whose reading failed gives the program's
// advice line and "\n"; a binary STL "The file is a binary STL; save it as
// ASCII STL.\n"; a mesh read from irregular text "The file is not a regular
// ASCII STL mesh (one solid, seven lines a facet); save it again as ASCII
// STL.\n"; one with a vertex coordinate that is not finite "The file holds a
// vertex coordinate that is not a finite number (nan or inf).\n". One read
// whole from regular text, its vertices finite, says nothing. Returns true
// only for that one, whose values are used; every other counts as a mesh
// that cannot be read.
bool Say_Mesh_Outcome(STL_Outcome outcome, std::string_view path, std::string_view advice, Error_Log& log,
                      std::ostream& out);

}  // namespace scds
