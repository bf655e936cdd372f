// The shared reader against glibc's fscanf with the same four formats, on
// many generated and mutated meshes, in both ways of holding a facet and
// with windows small enough to put every token across an edge.
//
// Inputs where glibc's fscanf reads numbers differently from the suite's
// rule are left out: "0x" (hexadecimal), an exponent without digits, a lone
// sign or point, "nan(...)", partial words such as "infin", and numbers out
// of range. glibc cannot put back more than one character, so it consumes
// such text where the suite's rule leaves it.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "scds_testing.h"
#include "stl_text.h"

namespace {

using scds_testing::Temp_Dir;
using scds_testing::Write_File;

// One format per read of a facet, in order: the normal line, "outer loop" with the first vertex,
// the second vertex, and the third vertex with "endloop" and "endfacet". White space in a format
// matches any run of white space, including none. The trailing %n stores the count consumed only
// when everything before it matched, so an end left at -1 means the text did not match the whole
// format.
const char* const kFormats[4] = {
    "\tfacet normal\t%lf\t%lf\t%lf\n%n",
    "\touter loop\n\t\tvertex\t%lf\t%lf\t%lf\n%n",
    "\t\tvertex\t%lf\t%lf\t%lf\n%n",
    "\t\tvertex\t%lf\t%lf\t%lf\n\tendloop\nendfacet\n%n",
};

// The outcome of one reading: the facet count, whether the text broke the rule, and the twelve
// values held after each facet's four reads.
struct Read_Run {
  std::int64_t facets = 0;
  bool irregular = false;
  std::vector<std::array<std::uint64_t, 12>> values;  // bit patterns after each facet
};

// Comparing bit patterns instead of doubles makes -0 differ from 0 and lets NaN compare equal to
// itself.
std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Known starting values, so that a number that is never converted leaves a value both readers must
// agree on.
constexpr double kStart[12] = {0.5, -1, 2, -3, 4, -5, 6, -7, 8, -9, 10, -11};

// The reading rule with glibc: fgets counts the lines up to the last one
// that holds more than white space (with a buffer larger than any line of
// these meshes, so each line counts once), fscanf reads the facets.
Read_Run Reference(const std::string& file, bool triple) {
  Read_Run run;
  std::FILE* in = std::fopen(file.c_str(), "r");
  if (in == nullptr) return run;
  std::vector<char> line(1 << 16);
  std::int64_t lines = 0, last = 0;
  while (std::fgets(line.data(), static_cast<int>(line.size()), in) != nullptr) {
    ++lines;
    for (const char* c = line.data(); *c != '\0'; ++c) {
      if (!std::isspace(static_cast<unsigned char>(*c))) {
        last = lines;
        break;
      }
    }
  }
  // One head line, seven lines per facet and one end line; for example, a last non-blank line of
  // 16 gives (16 - 2) / 7 = 2 facets.
  run.facets = (last - 2) / 7;
  if (run.facets < 0) run.facets = 0;
  std::rewind(in);
  // The first line, the solid head, is skipped whole; on an empty file the buffer is cleared
  // instead.
  if (std::fgets(line.data(), static_cast<int>(line.size()), in) == nullptr) line[0] = '\0';
  double f[12];
  std::memcpy(f, kStart, sizeof f);
  // With one triple, the same x, y, z take every read of every facet, so a read that converts
  // nothing keeps the previous vector's values.
  double x = kStart[9], y = kStart[10], z = kStart[11];
  for (std::int64_t j = 0; j < run.facets; ++j) {
    std::array<std::uint64_t, 12> held;
    for (int read = 0; read < 4; ++read) {
      int end = -1;
      // With twelve held, each read has its own three slots, and f lives across facets, so
      // unconverted slots keep the previous facet's values.
      double* px = triple ? &x : &f[3 * read];
      double* py = triple ? &y : &f[3 * read + 1];
      double* pz = triple ? &z : &f[3 * read + 2];
      // A negative return is end of input before any conversion; end is forced to -1 so the read
      // still counts as broken.
      if (std::fscanf(in, kFormats[read], px, py, pz, &end) < 0) end = -1;
      if (end < 0) run.irregular = true;
      // Values are recorded after every read, converted or not, so what a failed read leaves
      // behind is compared too.
      held[3 * read] = Bits(*px);
      held[3 * read + 1] = Bits(*py);
      held[3 * read + 2] = Bits(*pz);
    }
    run.values.push_back(held);
  }
  // Skips any white space before the end line; the return value plays no part.
  if (std::fscanf(in, " ") < 0) {
    // end of file: nothing follows
  }
  char head[9] = {};
  // The next eight bytes must be "endsolid"; any other text, or fewer than eight bytes, marks the
  // run irregular.
  if (std::fread(head, 1, 8, in) != 8 || std::memcmp(head, "endsolid", 8) != 0) run.irregular = true;
  std::fclose(in);
  return run;
}

// The same reading through the shared reader with a window of block bytes: the count comes from
// Facet_Count, the facets are read one triple or twelve values at a time, and irregular is taken
// after STL_End_Read and before STL_Close. A file that does not open fails the test and returns an
// empty run.
Read_Run Shared_Reader(const std::string& file, bool triple, std::size_t block) {
  Read_Run run;
  scds::STL_Mesh mesh;
  if (scds::STL_Open(mesh, file, block) != scds::STL_Outcome::Opened) {
    ADD_FAILURE() << "not opened";
    return run;
  }
  run.facets = scds::Facet_Count(mesh);
  // Starts from kStart like the reference, so values carried over from failed reads match.
  scds::STL_Facet f{kStart[0], kStart[1], kStart[2], kStart[3], kStart[4], kStart[5],
                    kStart[6], kStart[7], kStart[8], kStart[9], kStart[10], kStart[11]};
  double x = kStart[9], y = kStart[10], z = kStart[11];
  for (std::int64_t j = 0; j < run.facets; ++j) {
    std::array<std::uint64_t, 12> held;
    if (triple) {
      for (int read = 0; read < 4; ++read) {
        // The read index runs 0 to 3 for each facet, in the same order as the reference's four
        // formats.
        scds::STL_Read_Vector(mesh, read, x, y, z);
        held[3 * read] = Bits(x);
        held[3 * read + 1] = Bits(y);
        held[3 * read + 2] = Bits(z);
      }
    } else {
      scds::STL_Read_Facet(mesh, f);
      const double v[12] = {f.Nx, f.Ny, f.Nz, f.V1x, f.V1y, f.V1z, f.V2x, f.V2y, f.V2z, f.V3x, f.V3y, f.V3z};
      for (int k = 0; k < 12; ++k) held[k] = Bits(v[k]);
    }
    run.values.push_back(held);
  }
  scds::STL_End_Read(mesh);
  run.irregular = mesh.irregular;
  scds::STL_Close(mesh);
  return run;
}

// Random mesh text in the many layouts the rule accepts.
struct Generator {
  // Seeded once, so every run of the test sees the same meshes and mutations.
  std::mt19937_64 random;
  explicit Generator(std::uint64_t seed) : random(seed) {}

  // n must be positive; the result lies in 0 to n - 1.
  int Pick(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }

  std::string Space() {
    // A single space appears three times, so it is picked three times in eight.
    static const char* const kSpaces[] = {" ", " ", " ", "\t", "  ", " \t ", "\t\t", "   "};
    return kSpaces[Pick(8)];
  }

  std::string Indent() {
    static const char* const kIndents[] = {"", "  ", "    ", "\t", "\t\t", "      ", " "};
    return kIndents[Pick(7)];
  }

  std::string Line_End() {
    // Eight of the twelve cases give a plain newline; "\n\n" adds an empty line, which the
    // reference counts as a line.
    switch (Pick(12)) {
      case 0:
        return "\r\n";
      case 1:
        return " \n";
      case 2:
        return "\n\n";
      case 3:
        return "\t\r\n";
      default:
        return "\n";
    }
  }

  std::string Number() {
    char buffer[128];
    // random() >> 11 keeps 53 bits, and ldexp by -53 maps them into [0, 1); that is scaled by 10
    // to the power -4 to 4, so Pick(9) = 0 gives a factor of 1e-4.
    const double magnitude = std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, Pick(9) - 4);
    const double v = Pick(2) ? -magnitude : magnitude;
    // Twenty cases; cases 12 to 19 all fall to the default %.8e form.
    switch (Pick(20)) {
      case 0:
        return std::to_string(Pick(2001) - 1000);
      case 1:
        std::snprintf(buffer, sizeof buffer, "+%d", Pick(100));
        return buffer;
      case 2:
        return Pick(2) ? ".5" : "-.25";
      case 3:
        return Pick(2) ? "5." : "+7.e1";
      case 4:
        return "-1.5e-03";
      case 5:
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return buffer;
      case 6:
        std::snprintf(buffer, sizeof buffer, "%.9E", v);
        return buffer;
      case 7: {
        std::string digits;
        // From 20 to 49 digits, given either as a bare integer or as a fraction with an exponent
        // down to -19.
        const int n = 20 + Pick(30);
        for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + Pick(10));
        if (Pick(2)) return digits;
        std::snprintf(buffer, sizeof buffer, "0.%se-%d", digits.c_str(), Pick(20));
        return buffer;
      }
      case 8: {
        // The words for infinity and NaN that Glibc_Departs lets through.
        static const char* const kWords[] = {"inf", "-Infinity", "nan", "+INF", "-nan", "NaN"};
        return kWords[Pick(6)];
      }
      case 9:
        return "0";
      case 10:
        return "-0.000000";
      case 11:
        std::snprintf(buffer, sizeof buffer, "%f", v);
        return buffer;
      default:
        std::snprintf(buffer, sizeof buffer, "%.8e", v);
        return buffer;
    }
  }

  std::string Vector_Line(const char* keyword) {
    std::string line = Indent() + keyword;
    for (int k = 0; k < 3; ++k) line += Space() + Number();
    return line + Line_End();
  }

  // Seven lines in the order the four formats expect, each with a random indent, random spacing
  // and a random line end.
  std::string Facet() {
    std::string text;
    text += Indent() + "facet" + Space() + "normal";
    for (int k = 0; k < 3; ++k) text += Space() + Number();
    text += Line_End();
    text += Indent() + "outer" + Space() + "loop" + Line_End();
    for (int k = 0; k < 3; ++k) text += Vector_Line("vertex");
    text += Indent() + "endloop" + Line_End();
    text += Indent() + "endfacet" + Line_End();
    return text;
  }

  std::string Mesh() {
    // The empty head gives an empty first line; the end word "end" fails the eight-byte "endsolid"
    // check.
    static const char* const kFirst[] = {"solid ear", "solid", "", "solid  scan_7 ", "solid Mesh\t01"};
    static const char* const kLast[] = {"endsolid ear", "endsolid", "  endsolid", "endsolid scan_7", "end"};
    std::string text = kFirst[Pick(5)] + Line_End();
    // From none to five facets.
    const int n = Pick(6);
    for (int k = 0; k < n; ++k) text += Facet();
    // One case in eight has no end line, one has no final line end, and one follows the end line
    // with blank lines, which do not move the last non-blank line.
    switch (Pick(8)) {
      case 0:
        break;  // no end line
      case 1:
        text += kLast[Pick(5)];  // no final line end
        break;
      case 2:
        text += std::string(kLast[Pick(5)]) + "\n\n\n\n\n\n\n\n";
        break;
      default:
        text += kLast[Pick(5)] + Line_End();
    }
    return text;
  }

  // One random edit at position at: erase a character, insert one from kInserted, delete or
  // duplicate a line, upper-case a letter, insert a run of white space, or erase a few characters.
  void Mutate(std::string& text) {
    if (text.empty()) return;
    const std::size_t at = random() % text.size();
    static const char kInserted[] = " \t\n\r1-+.eE0vFfx,;a";
    switch (Pick(7)) {
      case 0:
        text.erase(at, 1);
        break;
      case 1:
        text.insert(at, 1, kInserted[Pick(static_cast<int>(sizeof kInserted) - 1)]);
        break;
      case 2: {
        // delete a line
        const std::size_t begin = text.rfind('\n', at);
        const std::size_t finish = text.find('\n', at);
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        text.erase(from, finish == std::string::npos ? std::string::npos : finish + 1 - from);
        break;
      }
      case 3: {
        // duplicate a line
        const std::size_t begin = text.rfind('\n', at);
        const std::size_t finish = text.find('\n', at);
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        // Only a line that ends in a newline is duplicated; a final line without one stays as it
        // is.
        if (finish != std::string::npos) text.insert(from, text.substr(from, finish + 1 - from));
        break;
      }
      case 4:
        // upper-case a letter
        if (std::islower(static_cast<unsigned char>(text[at]))) {
          text[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
        }
        break;
      case 5:
        // From 1 to 300 spaces or newlines in one run.
        text.insert(at, std::string(static_cast<std::size_t>(1 + Pick(300)), Pick(2) ? ' ' : '\n'));
        break;
      default:
        // Erases 1 to 6 characters; erase stops at the end of the text.
        text.erase(at, static_cast<std::size_t>(1 + Pick(6)));
    }
  }
};

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The word of letters that starts at k, lower-cased.
std::string Word_At(const std::string& s, std::size_t k) {
  std::string word;
  while (k < s.size() && std::isalpha(static_cast<unsigned char>(s[k]))) {
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
    ++k;
  }
  return word;
}

// The word of letters that ends just before k (skipping white space first),
// lower-cased.
std::string Word_Before(const std::string& s, std::size_t k) {
  while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
  std::size_t begin = k;
  while (begin > 0 && std::isalpha(static_cast<unsigned char>(s[begin - 1]))) --begin;
  // Lowercases the word that ends at k (after white space is skipped) by reading from where it
  // begins.
  return Word_At(s, begin).substr(0, k - begin);
}

// True when glibc's fscanf may read the text differently from the rule.
bool Glibc_Departs(const std::string& s) {
  // Reads past the end as '\0', so the look-ahead below never leaves the string.
  auto at = [&s](std::size_t k) -> char { return k < s.size() ? s[k] : '\0'; };
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char c = s[k];
    const char prev = k > 0 ? s[k - 1] : ' ';
    // A "0x" or "0X" prefix of a hexadecimal number.
    if ((c == 'x' || c == 'X') && prev == '0') return true;
    // The opening of "nan(...)".
    if (c == '(') return true;
    // An exponent letter after a digit or a point must be followed by a digit, or by a sign and a
    // digit.
    if ((c == 'e' || c == 'E') && (Is_Digit(prev) || prev == '.')) {
      const char n1 = at(k + 1);
      if (!(Is_Digit(n1) || ((n1 == '+' || n1 == '-') && Is_Digit(at(k + 2))))) return true;
      // an exponent of more than three digits may leave the range
      std::size_t d = (n1 == '+' || n1 == '-') ? k + 2 : k + 1;
      int digits = 0;
      while (Is_Digit(at(d))) ++d, ++digits;
      if (digits > 3) return true;
    }
    // A sign must begin a number: a digit, a point followed by a digit, or inf, infinity or nan;
    // so "-nan" passes and "-x" is skipped.
    if (c == '+' || c == '-') {
      const char n1 = at(k + 1);
      const std::string word = Word_At(s, k + 1);
      const bool number_word = word == "inf" || word == "infinity" || word == "nan";
      if (!(Is_Digit(n1) || (n1 == '.' && Is_Digit(at(k + 2))) || number_word)) return true;
    }
    // A lone point, with no digit on either side.
    if (c == '.' && !Is_Digit(prev) && !Is_Digit(at(k + 1))) return true;
    // A word that starts with i or n must be inf, infinity or nan, or "normal" right after
    // "facet"; partial words such as "infin" are skipped.
    if (std::isalpha(static_cast<unsigned char>(c)) && !std::isalpha(static_cast<unsigned char>(prev))) {
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == 'i' || lower == 'n') {
        const std::string word = Word_At(s, k);
        const bool number_word = word == "inf" || word == "infinity" || word == "nan";
        const bool keyword = word == "normal" && Word_Before(s, k) == "facet";
        if (!number_word && !keyword) return true;
      }
    }
  }
  // Digit strings so long that, with an exponent, they may leave the range.
  std::size_t run = 0;
  // Counts the longest run of digits; more than 250 in a row is skipped.
  for (char c : s) {
    run = Is_Digit(c) ? run + 1 : 0;
    if (run > 250) return true;
  }
  return false;
}

// 4000 trials: every third mesh is left as generated and the others get up to three mutations.
// Each mesh that is kept is read in both modes, with every window size compared against the same
// reference run.
TEST(DifferentialReading, AgreesWithGlibcFscanf) {
  Temp_Dir dir;
  const std::string file = (dir.path / "m.stl").string();
  Generator generator(20240611);
  int compared = 0, irregular = 0, skipped = 0;
  // Stops at the first failure, so the message shows only one mesh.
  for (int trial = 0; trial < 4000 && !HasFailure(); ++trial) {
    std::string text = generator.Mesh();
    const int mutations = trial % 3 == 0 ? 0 : generator.Pick(4);
    for (int m = 0; m < mutations; ++m) generator.Mutate(text);
    if (Glibc_Departs(text)) {
      ++skipped;
      continue;
    }
    Write_File(file, text);
    for (bool triple : {false, true}) {
      const Read_Run expected = Reference(file, triple);
      if (expected.irregular) ++irregular;
      // Windows of 64, 97 and 1000 bytes and the default window shift where tokens fall across
      // window edges.
      for (std::size_t block : {std::size_t{64}, std::size_t{97}, std::size_t{1000}, scds::kSTLBlock}) {
        const Read_Run got = Shared_Reader(file, triple, block);
        // The counts must agree before values are compared, since the loop indexes both runs by
        // the reference's facets.
        ASSERT_EQ(got.facets, expected.facets) << text;
        ASSERT_EQ(got.irregular, expected.irregular) << "block " << block << "\n" << text;
        for (std::size_t j = 0; j < expected.values.size(); ++j) {
          for (int k = 0; k < 12; ++k) {
            // Decoded only for the failure message; the comparison itself is on bits.
            double g, e;
            std::memcpy(&g, &got.values[j][k], sizeof g);
            std::memcpy(&e, &expected.values[j][k], sizeof e);
            ASSERT_EQ(got.values[j][k], expected.values[j][k])
                << "facet " << j << " coordinate " << k << (triple ? " (one triple)" : " (twelve held)") << " block "
                << block << ": got " << g << ", fscanf " << e << "\n"
                << text;
          }
        }
      }
      // Counted once per mode, so each kept mesh adds two.
      ++compared;
    }
  }
  // The generator must reach both regular and irregular meshes in number.
  EXPECT_GT(compared, 4000);
  // More than 500 irregular readings, so the irregular path is reached often.
  EXPECT_GT(irregular, 500);
  // Fewer than half of the trials may be skipped as texts where glibc departs from the rule.
  EXPECT_LT(skipped, 2000);
}

}  // namespace
