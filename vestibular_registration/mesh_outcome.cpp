#include "mesh_outcome.h"

namespace scds {

std::string Cannot_Read_Mesh_Message(std::string_view path, std::string_view advice) {
  std::string tail = "\n";
  tail += advice;
  tail += '\n';
  return Path_Message("\nImpossible to read ", path, tail);
}

bool Say_Mesh_Outcome(STL_Outcome outcome, std::string_view path, std::string_view advice, Error_Log& log,
                      std::ostream& out) {
  switch (outcome) {
    case STL_Outcome::Opened:
      return true;
    case STL_Outcome::Binary:
      Error_Log_Report(log, out, Binary_STL_Message(path));
      break;
    case STL_Outcome::Irregular:
      Error_Log_Report(log, out, Irregular_STL_Message(path));
      break;
    case STL_Outcome::Non_Finite:
      Error_Log_Report(log, out, Non_Finite_STL_Message(path));
      break;
    case STL_Outcome::Missing:
      Error_Log_Report(log, out, Cannot_Read_Mesh_Message(path, advice));
      break;
  }
  return false;
}

}  // namespace scds
