// Independent segments: the code each transfer across segments becomes,
// the overlays and their fix-up lists in the object file, and the
// transfers the run-time cannot make, each refused at its line.
#include <gtest/gtest.h>

#include <cstring>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

const char kItems[] = "       01  K PIC 9 VALUE 1.\n";

// A fixed section that performs, goes to and alters into independent
// segments 50 and 60 (paragraphs P0-P11: each section's own, then its
// named ones), on source lines 7-34.
const char kProcedure[] =
    "       MAIN SECTION.\n"                                  // 7
    "       M1.\n"                                            // 8
    "           PERFORM FIFTY.\n"                             // 9
    "           PERFORM F1 THRU F2.\n"                        // 10
    "           GO TO F2.\n"                                  // 11
    "       M2.\n"                                            // 12
    "           GO TO M1 F1 X1 DEPENDING ON K.\n"             // 13
    "           STOP RUN.\n"                                  // 14
    "       FIFTY SECTION 50.\n"                              // 15
    "       F1.\n"                                            // 16
    "           GO TO F2.\n"                                  // 17
    "       F2.\n"                                            // 18
    "           GO TO F3.\n"                                  // 19
    "       F3.\n"                                            // 20
    "           ALTER F2 TO PROCEED TO X1.\n"                 // 21
    "           ALTER G1 TO PROCEED TO F1.\n"                 // 22
    "           GO TO M2 X1 DEPENDING ON K.\n"                // 23
    "           PERFORM G2.\n"                                // 24
    "       SIXTY SECTION 60.\n"                              // 25
    "       X1.\n"                                            // 26
    "           GO TO M2.\n"                                  // 27
    "       FIXED SECTION 20.\n"                              // 28
    "       G1.\n"                                            // 29
    "           GO TO M1.\n"                                  // 30
    "       G2.\n"                                            // 31
    "           EXIT.\n"                                      // 32
    "       G3.\n"                                            // 33
    "           PERFORM FIFTY K TIMES.\n";                    // 34

// The transfer instructions of a statement: from its line instruction up to
// the next label, only the lines of segment, GO TO, PERFORM and ALTER.
std::string code_at(const std::string& assembly, int line) {
  size_t from = assembly.find(" line " + std::to_string(line) + "\n");
  if (from == std::string::npos) return "no line " + std::to_string(line);
  std::istringstream lines(assembly.substr(assembly.find('\n', from) + 1));
  std::string code;
  for (std::string l; std::getline(lines, l) && (l.empty() || l.back() != ':');)
    for (const char* m : {" segment ", " goto", " perform ", " alter "})
      if (l.compare(0, std::strlen(m), m) == 0) code += l + "\n";
  return code;
}

struct TransferCase {
  int line;
  std::string code;
};

class Transfers : public ::testing::TestWithParam<TransferCase> {};

TEST_P(Transfers, CrossSegmentsThroughSegmentEntries) {
  Compilation c = compile(program(kItems, kProcedure));
  ASSERT_TRUE(c.ok()) << messages(c);
  EXPECT_EQ(code_at(c.assembly, GetParam().line), GetParam().code) << c.assembly;
}

INSTANTIATE_TEST_SUITE_P(
    Segments, Transfers,
    ::testing::Values(
        // From the root into segment 50 (overlay 1): the segment entry comes first.
        TransferCase{9, " segment 1\n perform S1, SE1\n"},
        TransferCase{10, " segment 1\n perform P4, PE5\n"},
        TransferCase{11, " segment 1\n goto P5\n"},
        // A GO TO DEPENDING ON that lands in another segment carries a segment list.
        TransferCase{13, " goto_depending_in 1, P1, 0, P4, 1, P8, 11\n"},
        // Inside segment 50: to its own paragraphs without a segment entry.
        TransferCase{17, " goto P5\n"},
        // An altered GO TO goes through its label-table entry.
        TransferCase{19, " goto_altered 0\n"},
        // ALTER looks the paragraph up in the segment the entry names; the
        // third operand is the new target's segment.
        TransferCase{21, " segment 1\n alter P5, P8, 11\n"},
        TransferCase{22, " segment 0\n alter P10, P4, 1\n"},
        // Inside an overlay every GO TO DEPENDING ON has a segment list.
        TransferCase{23, " goto_depending_in 2, P2, 0, P8, 11\n"},
        TransferCase{24, " segment 0\n perform P11, PE11\n"},
        TransferCase{27, " segment 0\n goto P2\n"},
        // A count below 1 performs nothing: the segment entry after it sets
        // the range segment back for the next PERFORM.
        TransferCase{34, " segment 1\n perform S1, SE1, 3\n segment 0\n"}));

TEST(Segments, AFirstSectionInAnOverlayIsReachedFromTheRoot) {
  Compilation c = compile(program(kItems, "       A SECTION 50.\n       A1.\n           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  EXPECT_NE(c.assembly.find(".program pcb, params\n segment 1\n goto P0\nparams:"), std::string::npos) << c.assembly;
}

TEST(Segments, FallingThroughIntoAnotherSegmentIsATransfer) {
  Compilation c = compile(program(kItems, kProcedure));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string& a = c.assembly;
  // MAIN's end falls into FIFTY, FIFTY's into SIXTY, SIXTY's into FIXED.
  EXPECT_NE(a.find("SE0:\n end_range\n segment 1\n goto P3\n"), std::string::npos) << a;
  EXPECT_NE(a.find("SE1:\n end_range\n segment 11\n goto P7\n"), std::string::npos) << a;
  EXPECT_NE(a.find("SE2:\n end_range\n segment 0\n goto P9\n"), std::string::npos) << a;
}

TEST(Segments, EachOverlayStartsWithItsFixupListAfterTheRootCode) {
  Compilation c = compile(program(kItems, kProcedure));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string& a = c.assembly;
  EXPECT_NE(a.find(".overlay 1\n .addr fixups_1\n .org root_end\nS1:\n"), std::string::npos) << a;
  EXPECT_NE(a.find(".overlay 11\n .addr fixups_11\n .org root_end\nS2:\n"), std::string::npos) << a;
  // F2 (label 0, in segment 50) goes back to F3; G1 is in the fixed part.
  EXPECT_NE(a.find("fixups_1:\n .word 0\n .addr P6\n .word 1\n .word 0xFFFF\n"), std::string::npos) << a;
  EXPECT_NE(a.find("fixups_11:\n .word 0xFFFF\n"), std::string::npos) << a;
  // The label table starts with the same targets.
  EXPECT_NE(a.find("labels: .word 0\n .addr P6\n .word 1\n .addr P1\n .word 0\n"), std::string::npos) << a;

  const toolchain::ObjectFile& o = c.object;
  ASSERT_EQ(o.overlays.size(), 2u);
  ASSERT_TRUE(o.overlays.count(1) && o.overlays.count(11));
  for (const auto& [n, code] : o.overlays) {
    // Offset 0: the root address of the fix-up list; the code after the root's.
    const unsigned list = code[0] | code[1] << 8;
    ASSERT_LT(list + 1, o.code.size());
    EXPECT_GE(code.size(), o.code.size() + 4) << n;
    unsigned first = o.code[list] << 8 | o.code[list + 1];
    EXPECT_EQ(first, n == 1 ? 0u : 0xFFFFu) << n;
    // The paragraph entry of the overlay's first section, at the root code's end.
    EXPECT_EQ(code[o.code.size()] >> 3, 15) << n;
  }
}

TEST(Segments, ProgramsWithoutIndependentSegmentsHaveNoOverlays) {
  Compilation c = compile(program(kItems, "       A SECTION 49.\n       A1.\n           PERFORM B.\n"
                                          "           STOP RUN.\n       B SECTION.\n       B1.\n           EXIT.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  EXPECT_TRUE(c.object.overlays.empty());
  EXPECT_EQ(c.assembly.find("segment"), std::string::npos) << c.assembly;
  EXPECT_EQ(c.assembly.find("root_end"), std::string::npos) << c.assembly;
}

struct RefusedCase {
  std::string procedure;
  std::string message;  // "LINE: TEXT"
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, AtTheirLines) {
  Compilation c = compile(program(kItems, GetParam().procedure));
  EXPECT_NE(messages(c).find(GetParam().message), std::string::npos) << messages(c);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, Refused,
    ::testing::Values(
        RefusedCase{"       A SECTION 50.\n       A1.\n           PERFORM B.\n       B SECTION 60.\n       B1.\n"
                    "           EXIT.\n",
                    "9: a PERFORM in independent segment 50 of procedures in independent segment 60 not supported"},
        RefusedCase{"       A SECTION.\n       A1.\n           PERFORM B1 THRU C1.\n       B SECTION.\n       B1.\n"
                    "           EXIT.\n       C SECTION 70.\n       C1.\n           EXIT.\n",
                    "9: a PERFORM range over the fixed part and independent segment 70 not supported"},
        RefusedCase{"       A SECTION.\n       A1.\n           ALTER B1 TO PROCEED TO A1.\n       B SECTION 50.\n"
                    "       B1.\n           GO TO B2.\n       B2.\n           EXIT.\n",
                    "9: ALTER of paragraph B1 in independent segment 50 from the fixed part not supported"},
        // The range end would return into segment 50 while segment 60 is in the overlay.
        RefusedCase{"       A SECTION 50.\n       A1.\n           PERFORM R1.\n       R SECTION.\n       R1.\n"
                    "           PERFORM R2.\n       R2.\n           GO TO C1.\n       C SECTION 60.\n       C1.\n"
                    "           EXIT.\n",
                    "9: a PERFORM in independent segment 50 of R1, whose range can reach independent segment 60 "
                    "before it returns, not supported"}));

TEST(Segments, PerformOfFixedCodeThatStaysInTheRootOrItsOwnSegmentIsKept) {
  // R1 performs R2, which goes back into segment 50; the range ends in
  // the root. Segment 60 lies before them, where no fall-through reaches.
  Compilation c = compile(program(kItems,
                                  "       MAIN SECTION.\n       M1.\n           PERFORM A.\n           STOP RUN.\n"
                                  "       C SECTION 60.\n       C1.\n           EXIT.\n"
                                  "       A SECTION 50.\n       A1.\n           PERFORM R1 THRU R3.\n"
                                  "       A2.\n           GO TO R3.\n       R SECTION.\n       R1.\n"
                                  "           PERFORM R2.\n           GO TO R3.\n       R2.\n           GO TO A2.\n"
                                  "       R3.\n           EXIT.\n"));
  EXPECT_TRUE(c.ok()) << messages(c);
}

// Two sections of N paragraphs of DISPLAY statements each, headed
// `first` and `second` (the first section's line is 12); `main` goes
// before MAIN's STOP RUN, and each section starts with a paragraph GA (GB)
// that goes to its first paragraph B0A (B0B), or to `away`.
std::string displays(const std::string& first, const std::string& second, int paragraphs,
                     const std::string& main = "", const std::string& away = "") {
  std::string text = "       MAIN SECTION.\n       M.\n           PERFORM BIG.\n           PERFORM BIG2.\n"
                     "           " + main + "STOP RUN.\n";
  for (const std::string* header : {&first, &second}) {
    const std::string x = header == &first ? "A" : "B";
    text += "       " + std::string(header == &first ? "BIG " : "BIG2 ") + *header + ".\n";
    text += "       G" + x + ".\n           GO TO " + (away.empty() ? "B0" + x : away) + ".\n";
    for (int p = 0; p < paragraphs; ++p) {
      text += "       B" + std::to_string(p) + x + ".\n";
      for (int k = 0; k < 40; ++k) text += "           DISPLAY \"ABCDEFGH\" K.\n";
    }
  }
  return text;
}

TEST(Segments, TheSameCodeInTwoIndependentSegmentsFits) {
  Compilation c = compile(program(kItems, displays("SECTION 50", "SECTION 51", 70)));
  EXPECT_TRUE(c.ok()) << messages(c);
  EXPECT_EQ(c.object.overlays.size(), 2u);
}

TEST(Segments, WithoutNumbersTheLargestMovableSectionsGoIntoOverlays) {
  Compilation c = compile(program(kItems, displays("SECTION", "SECTION", 70)));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string m = messages(c);
  EXPECT_NE(m.find("1: the program's code passes the 64 KB of its root code segment: sections "), std::string::npos)
      << m;
  EXPECT_TRUE(m.find(" BIG, BIG2 go into") != std::string::npos || m.find(" BIG2, BIG go into") != std::string::npos)
      << m;
  EXPECT_EQ(c.object.overlays.size(), 2u);
  // MAIN performs them through segment entries of overlays 1 and 2.
  const std::string& a = c.assembly;
  for (const char* perform : {" perform S1, SE1\n", " perform S2, SE2\n"})
    EXPECT_TRUE(a.find(std::string(" segment 1\n") + perform) != std::string::npos ||
                a.find(std::string(" segment 2\n") + perform) != std::string::npos)
        << perform;
}

// Sections that cannot move: the root limit says where they can go.
struct UnmovableCase {
  const char* why;
  int paragraphs;
  std::string main, away;
};

class Unmovable : public ::testing::TestWithParam<UnmovableCase> {};

TEST_P(Unmovable, CodePastTheRootSegmentSaysWhereTheSectionsCanGo) {
  std::string m = messages(compile(program(kItems, displays("SECTION", "SECTION", GetParam().paragraphs,
                                                            GetParam().main, GetParam().away))));
  EXPECT_NE(m.find("1: the program's code (65536 bytes or more) passes the 64 KB of its root code segment; "
                   "sections given segment numbers 50-99 go into independent segments outside it"),
            std::string::npos)
      << GetParam().why << ": " << m.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, Unmovable,
    ::testing::Values(UnmovableCase{"each section larger than an overlay's room", 140, "", ""},
                      UnmovableCase{"a PERFORM range over both sections", 70, "PERFORM B0A THRU B0B.\n           ", ""},
                      // An overlay would reset them on every entry.
                      UnmovableCase{"an ALTERed paragraph in each", 70,
                                    "ALTER GA TO PROCEED TO B1A.\n           ALTER GB TO PROCEED TO B1B.\n"
                                    "           ",
                                    ""},
                      // A PERFORM of the section would stay active when it leaves.
                      UnmovableCase{"a GO TO out of each", 70, "", "M"}));

TEST(Segments, AnOverlayPastItsSegmentIsReportedAtItsSection) {
  std::string m = messages(compile(program(kItems, displays("SECTION 50", "SECTION 55", 140))));
  EXPECT_NE(m.find("12: the code of independent segment 50 passes the 64 KB of its overlay"), std::string::npos)
      << m;
}

}  // namespace
}  // namespace cobolc
