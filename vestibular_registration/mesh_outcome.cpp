/*
 * Turns a mesh's read outcome into one logged and printed message, or into nothing for a mesh that
 * opened and read whole.
 */
#include "mesh_outcome.h"

namespace scds {

bool Say_Mesh_Outcome(STL_Outcome outcome, std::string_view path, std::string_view advice, Error_Log& log,
                      std::ostream& out) {
  std::string tail;
  switch (outcome) {
    case STL_Outcome::Opened:
      return true;
    case STL_Outcome::Binary:
      tail = "\nThe file is a binary STL; save it as ASCII STL.\n";
      break;
    case STL_Outcome::Irregular:
      tail = "\nThe file is not a regular ASCII STL mesh (one solid, seven lines a facet); save it again as ASCII "
             "STL.\n";
      break;
    case STL_Outcome::Non_Finite:
      tail = "\nThe file holds a vertex coordinate that is not a finite number (nan or inf).\n";
      break;
    // Missing has no fixed reason: the caller's advice line, set between line feeds, says what to
    // check.
    case STL_Outcome::Missing:
      tail = '\n';
      tail += advice;
      tail += '\n';
      break;
  }
  // Each outcome but Opened reaches here and counts as a mesh that cannot be read.
  Error_Log_Report(log, out, Path_Message("\nImpossible to read ", path, tail));
  return false;
}

}  // namespace scds
