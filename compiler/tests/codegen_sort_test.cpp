// SORT, MERGE, RELEASE and RETURN: the instructions a SORT with files
// becomes and the key table it hands the host, a RELEASE the program
// runs outside its sort (the host's run-time check), and the mistakes
// reported at their lines. What the statements do is the corpus's SORTS
// and MERGES.
#include <regex>

#include "compiler_fixture.h"
#include "object_file.h"

namespace cobolc::testing {
namespace {

const std::string kSelects =
    "           SELECT IN-FILE ASSIGN TO \"IN.TXT\"\n               ORGANIZATION LINE SEQUENTIAL.\n"
    "           SELECT OUT-FILE ASSIGN TO \"OUT.DAT\".\n"
    "           SELECT SORT-FILE ASSIGN TO \"WORK\".\n"
    "           SELECT PRT ASSIGN TO PRINTER.\n";
// The sort record: a 3-byte name (offset 0), S9(3) (3), S9(4) COMP (6),
// S9(5) COMP-3 (8), S9(2) SIGN LEADING SEPARATE (11), a table (14).
const std::string kFds =
    "       FD  IN-FILE.\n       01  IN-REC PIC X(12).\n"
    "       FD  OUT-FILE.\n       01  OUT-REC PIC X(16).\n"
    "       SD  SORT-FILE.\n       01  SORT-REC.\n           05 S-NAME PIC X(3).\n"
    "           05 S-NUM PIC S9(3).\n           05 S-BIN PIC S9(4) COMP.\n"
    "           05 S-PACK PIC S9(5) COMP-3.\n           05 S-LEAD PIC S9(2) SIGN LEADING SEPARATE.\n"
    "           05 S-TAB PIC X OCCURS 2.\n"
    "       FD  PRT.\n       01  PRT-LINE PIC X(10).\n";
// MAIN's statements start on line 32.
const std::string kWorking = "       01  WS-ITEM PIC X(8).\n       01  WS-REC PIC X(16).\n";

// Reduces assembly to its sequence of operations: the first word of each .word line, or "branch"
// with its condition number, each followed by a space. Operands are dropped, so " .word 0x1800,
// ..." gives "0x1800 " and " branch 7, L12" gives "branch 7 ". Lines of other forms, such as
// labels, leave no trace, so a comparison does not depend on addresses or label numbers.
std::string instruction_words(const std::string& assembly) {
  std::string out;
  // The multiline flag lets ^ match at the start of every line, not just at the start of the whole
  // text.
  std::regex word("^ \\.word (0x[0-9A-F]{4})|^ (branch \\d+)", std::regex::multiline);
  // Exactly one of the two groups takes part in each match, so testing the first is enough to know
  // which to append.
  for (std::sregex_iterator it(assembly.begin(), assembly.end(), word), end; it != end; ++it)
    out += ((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()) + " ";
  return out;
}

// Checks two things about one SORT: the order of the instructions, and the key table in the
// object's data, found through the operand of the first sort instruction. The keys are named in
// another order than they have in the record (S-BIN before S-NUM), so the table is seen to follow
// the statement.
TEST(SortCode, FilesAroundTheHostsSortInstructions) {
  Compilation c = compile(file_program(kSelects, kFds, kWorking,
                                       "           SORT SORT-FILE\n"
                                       "               ON DESCENDING KEY S-NAME S-BIN\n"
                                       "               ON ASCENDING KEY S-NUM S-PACK S-LEAD\n"
                                       "               USING IN-FILE GIVING OUT-FILE.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  const std::string a = c.assembly;
  // Code ahead of the sort is cut off, which also puts the 0xD800 line at the very start, where
  // the ^ of the later regex search needs it. If there is no such line, substr throws and the test
  // fails.
  const std::string sort = a.substr(a.find(" .word 0xD800"));
  // The comparison stops after "0xD804 ", whose 7 characters are the 7 added to the position, so
  // code after the end of the sort does not matter.
  const std::string words = instruction_words(sort);
  // begin; OPEN INPUT, READ NEXT AT END, the move, release, CLOSE; sort;
  // OPEN OUTPUT; return, the branch at end, the move, WRITE; CLOSE; end.
  EXPECT_EQ(words.substr(0, words.find("0xD804 ") + 7),
            "0xD800 0x0810 0x20A0 0xB000 0xD801 0x0A00 0xD802 0x0820 0xD803 branch 7 0xB010 0x1800 0x0A00 0xD804 ");
  // The key table: five keys of flags (1 descending, 2 numeric), numeric
  // descriptor (kind, digits), offset and length.
  std::smatch m;
  // The 16 is the length of SORT-REC: the table starts at offset 14 and has 2 bytes. The second
  // group holds the low three hex digits of the key table's operand; the 1 before them selects
  // base slot 1. The match refers into the string sort, which must outlive it.
  ASSERT_TRUE(std::regex_search(sort, m, std::regex("^ \\.word 0xD800, 0x1(...), 16, 0x1(...)")));
  const unsigned pcb = 0;  // the program control block starts the data space
  const auto& data = c.object.data;
  // A base slot is a two-byte address with its low byte first, so slot 1 is at bytes 2 and 3.
  const unsigned items = data[pcb + 2] | data[pcb + 3] << 8;  // base slot 1
  // Slot address plus operand offset gives the table's address at run time; taking off kDataOrigin
  // turns it into an index into data. Digits "01C", for instance, add 28 to the slot's address.
  const unsigned table = items + unsigned(std::stoul(m[2].str(), nullptr, 16)) - toolchain::kDataOrigin;
  // The table is 21 words, a count and five keys of four words each, so 42 bytes are read below.
  // ASSERT stops the test before an index outside data is used.
  ASSERT_LT(table + 42, data.size());
  // In the descriptor the kind starts at bit 12 and the digits at bit 7: S-NUM is 10 << 12 | 3 <<
  // 7 = 0xA180 and S-PACK 0x1280. S-BIN carries no digit count. Its flags are 3 because it is both
  // descending (1) and numeric (2).
  const std::vector<unsigned> expected = {5,
                                          1, 0, 0, 3,                       // S-NAME
                                          3, 14u << 12, 6, 2,               // S-BIN
                                          2, 10u << 12 | 3u << 7, 3, 3,     // S-NUM, overpunched
                                          2, 1u << 12 | 5u << 7, 8, 3,      // S-PACK
                                          2, 4u << 12 | 2u << 7, 11, 3};    // S-LEAD
  std::vector<unsigned> got;
  // Table words have their high byte first, the opposite of the base slot read above: bytes 0xA1,
  // 0x80 make 0xA180.
  for (size_t k = 0; k < expected.size(); ++k) got.push_back(unsigned(data[table + 2 * k] << 8 | data[table + 2 * k + 1]));
  EXPECT_EQ(got, expected);
}

// A paragraph of the INPUT PROCEDURE PERFORMed before the SORT: its
// RELEASE finds no sort and the run stops with ILLEGAL RELEASE at its line.
class SortRun : public Folder {};

TEST_F(SortRun, ReleaseOutsideTheSortStopsTheRun) {
  write(dir / "REL.cob", file_program(kSelects, kFds, kWorking,
                                      "           PERFORM MAKE.\n"
                                      "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                                      "               INPUT PROCEDURE MAKE\n"
                                      "               GIVING OUT-FILE.\n"
                                      "           STOP RUN.\n"
                                      "       MAKE.\n"
                                      "           MOVE \"ABC\" TO S-NAME.\n"
                                      "           RELEASE SORT-REC.\n"));
  // Compiling, linking and running each need the file the step before wrote, so a failed status
  // ends the test there and shows that tool's output.
  Result c = sh(dir, tool("cobolc") + " REL.cob");
  ASSERT_EQ(c.status, 0) << c.output;
  Result l = sh(dir, tool("coblink") + " -o REL.exe REL.obj");
  ASSERT_EQ(l.status, 0) << l.output;
  // With /dev/null as input, a read from standard input meets its end at once instead of waiting
  // for a key.
  Result r = sh(dir, "./REL.exe </dev/null");
  EXPECT_EQ(r.status, 23);
  EXPECT_EQ(without_cr(r.output), "** RUN-TIME ERR:\nILLEGAL RELEASE \nFILEPR\n00039\n");
}

// A USING file that cannot be opened, with a FILE STATUS item: its
// records are left out (GnuCOBOL takes it as empty too) and the item shows
// why; the other USING file's records are sorted.
TEST_F(SortRun, AUsingFileThatCannotBeOpenedIsLeftOut) {
  // The program writes IN-FILE itself, BBB before AAA, so the output shows that a sort took place.
  // The third READ finds the end after two records, which proves that NO-FILE added none. ST
  // belongs to NO-FILE alone, so the later file operations leave its 35 (file not found) in place
  // until it is displayed.
  write(dir / "MISS.cob",
        file_program("           SELECT NO-FILE ASSIGN TO \"NOSUCH.TXT\"\n"
                     "               ORGANIZATION LINE SEQUENTIAL FILE STATUS IS ST.\n" + kSelects,
                     "       FD  NO-FILE.\n       01  NO-REC PIC X(4).\n" + kFds, kWorking +
                     "       01  ST PIC XX.\n",
                     "           OPEN OUTPUT IN-FILE.\n"
                     "           MOVE \"BBB\" TO IN-REC. WRITE IN-REC.\n"
                     "           MOVE \"AAA\" TO IN-REC. WRITE IN-REC.\n"
                     "           CLOSE IN-FILE.\n"
                     "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                     "               USING NO-FILE IN-FILE GIVING OUT-FILE.\n"
                     "           OPEN INPUT OUT-FILE.\n"
                     "           READ OUT-FILE. DISPLAY OUT-REC (1:3).\n"
                     "           READ OUT-FILE. DISPLAY OUT-REC (1:3).\n"
                     "           READ OUT-FILE AT END DISPLAY \"END \" ST.\n"
                     "           STOP RUN.\n"));
  Result c = sh(dir, tool("cobolc") + " MISS.cob");
  ASSERT_EQ(c.status, 0) << c.output;
  Result l = sh(dir, tool("coblink") + " -o MISS.exe MISS.obj");
  ASSERT_EQ(l.status, 0) << l.output;
  Result r = sh(dir, "./MISS.exe </dev/null");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(without_cr(r.output), "AAA\nBBB\nEND 35\n");
}

struct MistakeCase {
  const char* what;
  std::string procedure;
  std::string message;  // "LINE: TEXT" as messages() shows it
};

class SortMistakes : public ::testing::TestWithParam<MistakeCase> {};

// The message is looked for as a part of all messages, so a case may give just its beginning, and
// further messages do not fail it. The check of ok() makes sure that the mistake also fails the
// compilation.
TEST_P(SortMistakes, AreReportedAtTheirLines) {
  const MistakeCase& m = GetParam();
  Compilation c = compile(file_program(kSelects, kFds, kWorking, m.procedure));
  EXPECT_NE(messages(c).find(m.message), std::string::npos) << m.what << "\n" << messages(c);
  EXPECT_FALSE(c.ok()) << m.what;
}

// Each SORT takes two lines (32 and 33); what follows starts on line 34.
const std::string kSortUsing = "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                               "               USING IN-FILE GIVING OUT-FILE.\n";
const std::string kSortInput = "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                               "               INPUT PROCEDURE P2 GIVING OUT-FILE.\n";
// Like kSortInput, this leaves P2 to the case, with the same line numbers.
const std::string kSortOutput = "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                                "               USING IN-FILE OUTPUT PROCEDURE P2.\n";
const std::string kFiles = "               USING IN-FILE GIVING OUT-FILE.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SortMistakes,
    ::testing::Values(
        MistakeCase{"RELEASE outside an input procedure", kSortUsing + "           RELEASE SORT-REC.\n",
                    "34: RELEASE outside an INPUT PROCEDURE of a SORT of SORT-FILE"},
        MistakeCase{"RELEASE in the output procedure", kSortOutput + "       P2.\n           RELEASE SORT-REC.\n",
                    "35: RELEASE outside an INPUT PROCEDURE"},
        MistakeCase{"RETURN outside an output procedure", kSortUsing + "           RETURN SORT-FILE AT END CONTINUE.\n",
                    "34: RETURN outside an OUTPUT PROCEDURE of a SORT or MERGE of SORT-FILE"},
        MistakeCase{"RELEASE of a record of another file", kSortInput + "       P2.\n           RELEASE IN-REC.\n",
                    "35: IN-FILE is not a sort file (SD)"},
        MistakeCase{"RELEASE of an item that is no record", kSortInput + "       P2.\n           RELEASE S-NAME.\n",
                    "35: S-NAME is not a record of a sort file"},
        MistakeCase{"a key not in the sort record",
                    "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                    "               ON DESCENDING KEY WS-ITEM\n" + kFiles,
                    "33: key WS-ITEM is not an item of a record of sort file SORT-FILE"},
        MistakeCase{"a key in a table", "           SORT SORT-FILE ON ASCENDING KEY S-TAB\n" + kFiles,
                    "32: key S-TAB must not be in a table"},
        MistakeCase{"SORT of a file that is no SD", "           SORT OUT-FILE ON ASCENDING KEY S-NAME\n" + kFiles,
                    "32: OUT-FILE is not a sort file (SD)"},
        MistakeCase{"OPEN of a sort file", "           OPEN INPUT SORT-FILE.\n",
                    "32: SORT-FILE is a sort file: only SORT, MERGE, RELEASE and RETURN name it"},
        MistakeCase{"GIVING a printer file",
                    "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n               USING IN-FILE GIVING PRT.\n",
                    "33: SORT GIVING PRT, a file that is not a sequential file on disk, not supported"},
        MistakeCase{"USING a printer file",
                    "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n               USING PRT GIVING OUT-FILE.\n",
                    "33: SORT USING PRT, a printer file or a file in random access, not supported"},
        MistakeCase{"COLLATING SEQUENCE",
                    "           SORT SORT-FILE ON ASCENDING KEY S-NAME\n"
                    "               COLLATING SEQUENCE IS MINE\n" + kFiles,
                    "33: SORT ... COLLATING SEQUENCE not supported"},
        MistakeCase{"SORT of a table", "           SORT WS-ITEM ON ASCENDING KEY WS-ITEM.\n",
                    "32: SORT of a table not supported"},
        MistakeCase{"MERGE of one file", "           MERGE SORT-FILE ON ASCENDING KEY S-NAME\n" + kFiles,
                    "32: MERGE needs at least two USING files"},
        MistakeCase{"MERGE with an input procedure",
                    "           MERGE SORT-FILE ON ASCENDING KEY S-NAME\n"
                    "               INPUT PROCEDURE MAIN GIVING OUT-FILE.\n",
                    "33: USING expected, found 'INPUT'"},
        MistakeCase{"SORT without keys", "           SORT SORT-FILE\n" + kFiles,
                    "33: ASCENDING or DESCENDING KEY expected after the file of SORT"},
        MistakeCase{"RETURN with INVALID KEY",
                    kSortOutput + "       P2.\n           RETURN SORT-FILE INVALID KEY CONTINUE.\n",
                    "35: RETURN takes AT END, not INVALID KEY"}));

TEST(SortMistakes, AnSdWithoutSelect) {
  Compilation c = compile(file_program(kSelects, kFds + "       SD  LOST-FILE.\n       01  LOST-REC PIC X.\n",
                                       kWorking, "           STOP RUN.\n"));
  EXPECT_NE(messages(c).find("27: SD LOST-FILE has no SELECT"), std::string::npos) << messages(c);
}

}  // namespace
}  // namespace cobolc::testing
