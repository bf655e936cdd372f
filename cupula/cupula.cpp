/*
 * Measures one side's cupulae from mesh files, derives the report's areas and thicknesses, and
 * writes that report per side. Cupula_Side_Pass opens the side's error log on its own temporary
 * log. It then measures each entry of kInputs as a volume or an area and stores every success in
 * the Cupula_Measures field that entry names. Cupula_Derived and Cupula_Report_Text then run, the
 * report is written and echoed, and the log is merged last. Tessafen_Paths lists every path a run
 * may touch, for Tessafen_Max_Name.
 */
#include "cupula.h"

#include "error_log.h"
#include "mesh_measures.h"
#include "mesh_outcome.h"
#include "number_format.h"
#include "output_file.h"
#include "paths.h"

namespace scds::tessafen {

namespace {

// The name is prefix, species, suffix and ".stl" in the ScanRef/Surfaces folder of the species:
// "rs_", "Sp" and "_a" give rs_Sp_a.stl.
std::string Surface_Mesh_Path(std::string_view prefix, std::string_view species, std::string_view suffix) {
  std::string file(prefix);
  file += species;
  file += suffix;
  file += ".stl";
  return Join_Path(Species_Folder(species, "/ScanRef/Surfaces"), file);
}

// The file name is the species followed by the ending, so "Sp" and "_R_Raw.cupula" give
// Sp_R_Raw.cupula in the species folder.
std::string Cupula_Results_Path(std::string_view species, std::string_view ending) {
  std::string file(species);
  file += ending;
  return Join_Path(Species_Folder(species), file);
}

}  // namespace

std::string Right_Surface_STL_File_Path(std::string_view species, std::string_view suffix) {
  return Surface_Mesh_Path("rs_", species, suffix);
}

std::string Left_Surface_STL_File_Path(std::string_view species, std::string_view suffix) {
  return Surface_Mesh_Path("ls_", species, suffix);
}

// Volume meshes take the path Right_STL_File_Path gives; only surface meshes carry an "rs_" or
// "ls_" prefix.
std::string Right_Volume_STL_File_Path(std::string_view species, std::string_view suffix) {
  return Right_STL_File_Path(species, suffix);
}

std::string Left_Volume_STL_File_Path(std::string_view species, std::string_view suffix) {
  return Left_STL_File_Path(species, suffix);
}

std::string Right_Cupula_Results_Path(std::string_view species) {
  return Cupula_Results_Path(species, "_R_Raw.cupula");
}

std::string Left_Cupula_Results_Path(std::string_view species) {
  return Cupula_Results_Path(species, "_L_Raw.cupula");
}

// Each average area is the mean of two means, each pairing one end section with the central one:
// Ut 2, Mid 4 and Duct 6 give ((2+4)/2 + (6+4)/2)/2 = 4.
void Cupula_Derived(Cupula_Measures& m) {
  m.aCa = ((m.surface_Ant_Cup_Ut + m.surface_Ant_Cup_Mid) / 2.0 +
           (m.surface_Ant_Cup_Duct + m.surface_Ant_Cup_Mid) / 2.0) /
          2.0;
  m.aCp = ((m.surface_Post_Cup_Ut + m.surface_Post_Cup_Mid) / 2.0 +
           (m.surface_Post_Cup_Duct + m.surface_Post_Cup_Mid) / 2.0) /
          2.0;
  m.aCl = ((m.surface_Lat_Cup_Ut + m.surface_Lat_Cup_Mid) / 2.0 +
           (m.surface_Lat_Cup_Duct + m.surface_Lat_Cup_Mid) / 2.0) /
          2.0;

  // Thickness is the volume spread over the average area: a volume of 8 over an area of 4 gives 2.
  m.tCa = m.volume_Ant_Cup / m.aCa;
  m.tCp = m.volume_Post_Cup / m.aCp;
  m.tCl = m.volume_Lat_Cup / m.aCl;

  // The three cilia thicknesses all shift the same base thickness, each by its own fixed offset.
  m.tCa_high = m.tCa + kOffset_high;
  m.tCp_high = m.tCp + kOffset_high;
  m.tCl_high = m.tCl + kOffset_high;

  m.tCa_med = m.tCa + kOffset_med;
  m.tCp_med = m.tCp + kOffset_med;
  m.tCl_med = m.tCl + kOffset_med;

  m.tCa_low = m.tCa + kOffset_low;
  m.tCp_low = m.tCp + kOffset_low;
  m.tCl_low = m.tCl + kOffset_low;

  // The radius of a circle with the average area, times 0.7: an area of PI gives 0.7.
  m.tCa_R = 0.7 * std::sqrt(m.aCa / PI);
  m.tCp_R = 0.7 * std::sqrt(m.aCp / PI);
  m.tCl_R = 0.7 * std::sqrt(m.aCl / PI);
}

std::string Cupula_Report_Text(const Cupula_Measures& m) {
  std::string text;
  text += "CUPULA MORPHOMETRY\n";
  text += "\n";
  text += "CUPULA CROSS-SECTIONAL AREAS\n";
  text += "\n";
  // Append_Row puts each value between its label and its unit, in the fixed order of the report.
  Append_Row(text, "Anterior cupula (average): ", m.aCa, " mm^2\n");
  Append_Row(text, "Posterior cupula (average): ", m.aCp, " mm^2\n");
  Append_Row(text, "Lateral cupula (average): ", m.aCl, " mm^2\n");
  text += "\n";
  Append_Row(text, "Anterior cupula (central section): ", m.surface_Ant_Cup_Mid, " mm^2\n");
  Append_Row(text, "Posterior cupula (central section): ", m.surface_Post_Cup_Mid, " mm^2\n");
  Append_Row(text, "Lateral cupula (central section): ", m.surface_Lat_Cup_Mid, " mm^2\n");
  text += "\n";
  text += "CUPULA THICKNESS\n";
  text += "\n";
  Append_Row(text, "Anterior cupula (long cilia): ", m.tCa_high, " mm\n");
  Append_Row(text, "Anterior cupula (medium cilia): ", m.tCa_med, " mm\n");
  Append_Row(text, "Anterior cupula (short cilia): ", m.tCa_low, " mm\n");
  text += "\n";
  Append_Row(text, "Posterior cupula (long cilia): ", m.tCp_high, " mm\n");
  Append_Row(text, "Posterior cupula (medium cilia): ", m.tCp_med, " mm\n");
  Append_Row(text, "Posterior cupula (short cilia): ", m.tCp_low, " mm\n");
  text += "\n";
  Append_Row(text, "Lateral cupula (long cilia): ", m.tCl_high, " mm\n");
  Append_Row(text, "Lateral cupula (medium cilia): ", m.tCl_med, " mm\n");
  Append_Row(text, "Lateral cupula (short cilia): ", m.tCl_low, " mm\n");
  text += "\n";
  Append_Row(text, "Anterior cupula (Rabbitt's empirical estimation): ", m.tCa_R, " mm\n");
  Append_Row(text, "Posterior cupula (Rabbitt's empirical estimation): ", m.tCp_R, " mm\n");
  Append_Row(text, "Lateral cupula (Rabbitt's empirical estimation): ", m.tCl_R, " mm\n");
  return text;
}

namespace {

// input.volume picks the volume mesh of the side; otherwise the side's surface mesh is used.
std::string Input_Path(std::string_view species, Side side, const Cupula_Input& input) {
  if (input.volume) {
    return side == Side::Right ? Right_Volume_STL_File_Path(species, input.suffix)
                               : Left_Volume_STL_File_Path(species, input.suffix);
  }
  return side == Side::Right ? Right_Surface_STL_File_Path(species, input.suffix)
                             : Left_Surface_STL_File_Path(species, input.suffix);
}

}  // namespace

// The order is the right inputs, then the left inputs, the two reports, the species error log and
// both temporary logs.
std::vector<std::string> Tessafen_Paths(std::string_view species) {
  std::vector<std::string> paths;
  for (Side side : {Side::Right, Side::Left}) {
    for (const Cupula_Input& input : kInputs) paths.push_back(Input_Path(species, side, input));
  }
  paths.push_back(Right_Cupula_Results_Path(species));
  paths.push_back(Left_Cupula_Results_Path(species));
  paths.push_back(Error_Log_File_Path(species));
  paths.push_back(Error_Log_Temp_File_Path_R(species));
  paths.push_back(Error_Log_Temp_File_Path_L(species));
  return paths;
}

// The same list is built for a one-letter and a two-letter species name, and both lists go to
// Max_Name_Of_Paths.
std::size_t Tessafen_Max_Name() { return Max_Name_Of_Paths(Tessafen_Paths("a"), Tessafen_Paths("aa")); }

// Returns the number of inputs that failed, plus one when the report is not written, plus one when
// Output_Remove_Earlier returns true.
int Cupula_Side_Pass(std::ostream& out, const std::filesystem::path& work_dir, std::string_view species,
                     double unit, Side side, Cupula_Measures& m) {
  Error_Log log;
  Error_Log_Open(log, out, work_dir, species,
                 side == Side::Right ? Error_Log_Temp_File_Path_R(species) : Error_Log_Temp_File_Path_L(species),
                 Program::Tessafen);
  int error_count = 0;

  for (const Cupula_Input& input : kInputs) {
    const std::string path = Input_Path(species, side, input);
    const Mesh_Sum_Result r = input.volume ? Mesh_Volume(work_dir / path, unit) : Mesh_Area(work_dir / path, unit);
    // A failed input is counted and skipped, so its field in m keeps the value it had on entry.
    if (!Say_Mesh_Outcome(r.outcome, path, kVerifyBothNames, log, out)) {
      ++error_count;
      continue;
    }
    m.*input.quantity = r.value;
  }

  // Derivation runs even when inputs failed, so the report always has every row.
  Cupula_Derived(m);

  // The report, then its echo on the console. A side whose twelve inputs all
  // failed keeps no report: its report of zeros never takes a place, so
  // that whatever ends the run meanwhile leaves the earlier report or none.
  // A report that cannot be written is reported and counted in the side's
  // counter.
  const bool all_failed = error_count == kInputCount;
  const std::string report_path =
      side == Side::Right ? Right_Cupula_Results_Path(species) : Left_Cupula_Results_Path(species);
  const std::string text = Cupula_Report_Text(m);
  Output_File report;
  // Output_Write and the console echo run whether or not Output_Begin succeeded; only the flag
  // records the failure.
  bool report_written = Output_Begin(report, work_dir, report_path, log, out);
  Output_Write(report, text);
  out << '\n' << text;
  // With every input failed, the file is abandoned instead of ended, and any earlier report is
  // handled by Output_Remove_Earlier.
  if (!(all_failed ? Output_Abandon(report, log, out) : Output_End(report, log, out))) report_written = false;
  if (!report_written) ++error_count;
  // (A folder at the report's place is no report and stays.)
  if (all_failed && Output_Remove_Earlier(work_dir, report_path, log, out)) ++error_count;

  // Merging comes last, so the block holds every message of the pass, including those about the
  // report.
  Error_Log_Merge(log, out);
  return error_count;
}

}  // namespace scds::tessafen
