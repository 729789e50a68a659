// Relative and indexed files: the file blocks and instruction words of
// the keyed statements as the assembler text shows them, and the mistakes
// in keys, access modes and keyed statements, each reported at its line.
// Their runs are in the corpus (RELFILES, IDXFILES, DECLS).
#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

// Line 6-7: the SELECT; 8 DATA DIVISION; 10-14 the FD; 16-18 the items;
// 20 MAIN; the statements from line 21.
std::string keyed_program(const std::string& select, const std::string& procedure) {
  const std::string fd = select.find("REL-FILE") != std::string::npos
                             ? "       FD  REL-FILE.\n       01  REL-REC.\n           05  REL-NAME PIC X(4).\n"
                               "           05  REL-NUM PIC 9(3).\n           05  REL-MARK PIC X.\n"
                             : "       FD  IDX-FILE.\n       01  IDX-REC.\n           05  IDX-NAME PIC X(4).\n"
                               "           05  IDX-KEY PIC 9(3).\n           05  IDX-HEAD REDEFINES IDX-KEY PIC XX.\n";
  return file_program(select, fd,
                      "       01  ST PIC XX.\n       01  REL-KEY PIC 9(4).\n       01  SIGNED-KEY PIC S9(4).\n",
                      procedure);
}

std::string indexed(const std::string& access, const std::string& more = " FILE STATUS ST") {
  return "           SELECT IDX-FILE ASSIGN TO \"I.DAT\" ORGANIZATION INDEXED\n               ACCESS " + access +
         " RECORD KEY IS IDX-KEY" + more + ".\n";
}

std::string relative(const std::string& access, const std::string& key = " RELATIVE KEY REL-KEY") {
  return "           SELECT REL-FILE ASSIGN TO \"R.DAT\" ORGANIZATION RELATIVE\n               ACCESS " + access + key +
         " FILE STATUS ST.\n";
}

struct CodeCase {
  const char* what;
  std::string select, statement;
  std::string code;  // lines that the assembly holds, in this order
};

class KeyedCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeyedCode, HasTheInstructionWords) {
  const CodeCase& k = GetParam();
  Compilation c = compile(keyed_program(k.select, "           " + k.statement + "\n           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << k.what << "\n" << messages(c);
  EXPECT_NE(c.assembly.find(k.code), std::string::npos) << k.what << "\n" << c.assembly;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedCode,
    ::testing::Values(
        // The block: flags, organisation 0x10, 0, the access mode (2 dynamic);
        // the key at offset 4 of the record, 3 bytes long, from offset 0x26.
        CodeCase{"indexed block", indexed("DYNAMIC"), "CONTINUE.", "FB0: .byte 0, 16, 0, 2\n"},
        CodeCase{"indexed key", indexed("DYNAMIC"), "CONTINUE.", " .addr 7, 4\n .byte 3, 0\n"},
        // SELECT OPTIONAL: the handler's flag byte 0x2B after the key length.
        CodeCase{"OPTIONAL", "           SELECT OPTIONAL IDX-FILE ASSIGN TO \"I.DAT\" INDEXED\n"
                             "               RECORD KEY IS IDX-KEY.\n",
                 "CONTINUE.", " .addr 7, 4\n .byte 3, 1\n"},
        // Relative: organisation 0x20, random access, the key's digit count
        // (4) at 0x14 and its address (items + 10: behind the record and ST) at 0x24.
        CodeCase{"relative block", relative("RANDOM"), "CONTINUE.", "FB0: .byte 0, 32, 0, 1\n"},
        CodeCase{"relative key digits", relative("RANDOM"), "CONTINUE.", " .byte 4, 0\n .addr 0\n"},
        CodeCase{"relative key address", relative("RANDOM"), "CONTINUE.", " .space 2\n .addr items + 10\n"},
        // READ by key with INVALID KEY (modifier 0x40), READ NEXT with AT END (0xA0).
        CodeCase{"READ INVALID KEY", indexed("RANDOM"), "READ IDX-FILE KEY IS IDX-KEY INVALID KEY STOP RUN.",
                 " .word 0x2040\n .addr FB0\n .addr L"},
        CodeCase{"READ NEXT AT END", indexed("DYNAMIC"), "READ IDX-FILE NEXT AT END STOP RUN.",
                 " .word 0x20A0\n .addr FB0\n .addr L"},
        CodeCase{"READ without a clause", relative("DYNAMIC"), "READ REL-FILE.", " .word 0x2000\n .addr FB0\nL1:\n"},
        // WRITE and REWRITE with INVALID KEY: modifier bit 0, the target past the statements.
        CodeCase{"WRITE INVALID KEY", indexed("RANDOM"), "WRITE IDX-REC INVALID KEY STOP RUN.",
                 " .word 0x1801\n .addr FB0\n .word 0x0000\n .addr L"},
        CodeCase{"REWRITE INVALID KEY", relative("RANDOM"), "REWRITE REL-REC INVALID KEY STOP RUN.",
                 " .word 0x1A01\n .addr FB0\n .word 0x0000\n .addr L"},
        // A sequential WRITE's INVALID KEY: no clause; the status's first character chooses.
        CodeCase{"sequential WRITE INVALID KEY", indexed("SEQUENTIAL"), "WRITE IDX-REC INVALID KEY STOP RUN.",
                 " .word 0x1800\n .addr FB0\n .word 0x0000\n .word 0x4000, 0x"},
        // DELETE: 0x2801 with INVALID KEY, 0x2800 without.
        CodeCase{"DELETE INVALID KEY", relative("RANDOM"), "DELETE REL-FILE RECORD INVALID KEY STOP RUN.",
                 " .word 0x2801\n .addr FB0\n .addr L"},
        CodeCase{"DELETE", indexed("SEQUENTIAL"), "DELETE IDX-FILE.", " .word 0x2800\n .addr FB0\nL1:\n"},
        // START: relation 1 =, 2 >, 3 NOT < and >=; modifier bit 3 for INVALID KEY.
        CodeCase{"START", indexed("DYNAMIC"), "START IDX-FILE.", " .word 0xD001\n .addr FB0\nL1:\n"},
        CodeCase{"START >", indexed("DYNAMIC"), "START IDX-FILE KEY > IDX-KEY INVALID KEY STOP RUN.",
                 " .word 0xD00A\n .addr FB0\n .addr L"},
        CodeCase{"START NOT <", relative("DYNAMIC"), "START REL-FILE KEY IS NOT LESS THAN REL-KEY.",
                 " .word 0xD003\n"},
        CodeCase{"START >=", indexed("SEQUENTIAL"), "START IDX-FILE KEY IS GREATER THAN OR EQUAL TO IDX-KEY.",
                 " .word 0xD003\n"},
        // An indexed file's START first tells the handler how many key
        // bytes to compare (0 the whole key, else a leading part's length):
        // a byte moved to the block's 0x2C (the block at items + 0x1A).
        CodeCase{"START on the whole key", indexed("DYNAMIC"), "START IDX-FILE KEY = IDX-KEY.",
                 ", 0x1058\n .word 0xD001\n"},
        CodeCase{"START on a leading part", indexed("DYNAMIC"), "START IDX-FILE KEY > IDX-HEAD.",
                 ", 0x1058\n .word 0xD002\n"},
        // WRITE FROM a literal moves it into the record first.
        CodeCase{"WRITE FROM a literal", indexed("RANDOM"), "WRITE IDX-REC FROM \"ABCD123\".",
                 " .word 0xB007, 0x"}));

struct MistakeCase {
  const char* what;
  std::string select, procedure;
  std::string message;  // "LINE: TEXT" as messages() shows it
};

class KeyedMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(KeyedMistakes, AreReportedAtTheirLines) {
  const MistakeCase& m = GetParam();
  Compilation c = compile(keyed_program(m.select, m.procedure));
  EXPECT_FALSE(c.ok()) << m.what;
  EXPECT_NE(messages(c).find(m.message), std::string::npos) << m.what << "\n" << messages(c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedMistakes,
    ::testing::Values(
        MistakeCase{"ALTERNATE RECORD KEY", indexed("DYNAMIC", "\n               ALTERNATE KEY IDX-NAME WITH DUPLICATES"),
                    "           STOP RUN.\n", "8: ALTERNATE RECORD KEY not supported"},
        MistakeCase{"a RECORD KEY outside the record",
                    "           SELECT IDX-FILE ASSIGN TO \"I.DAT\" INDEXED\n               RECORD KEY ST.\n",
                    "           STOP RUN.\n", "7: RECORD KEY ST is not an item of the records of IDX-FILE"},
        MistakeCase{"a RELATIVE KEY on an indexed file", indexed("RANDOM", " RELATIVE KEY REL-KEY"),
                    "           STOP RUN.\n", "7: RELATIVE KEY belongs to a relative file"},
        MistakeCase{"random access without a RELATIVE KEY", relative("RANDOM", ""), "           STOP RUN.\n",
                    "6: relative file REL-FILE needs a RELATIVE KEY for ACCESS MODE RANDOM"},
        MistakeCase{"a signed RELATIVE KEY", relative("RANDOM", " RELATIVE KEY SIGNED-KEY"), "           STOP RUN.\n",
                    "7: RELATIVE KEY SIGNED-KEY must be an unsigned integer item"},
        MistakeCase{"random access to a sequential file",
                    "           SELECT IDX-FILE ASSIGN TO \"S.DAT\"\n               ACCESS MODE IS RANDOM.\n",
                    "           STOP RUN.\n", "6: ACCESS MODE RANDOM needs a relative or indexed file"},
        MistakeCase{"READ NEXT in random access", indexed("RANDOM"), "           READ IDX-FILE NEXT.\n",
                    "21: READ NEXT needs ACCESS MODE SEQUENTIAL or DYNAMIC"},
        MistakeCase{"a random READ with AT END", indexed("RANDOM"), "           READ IDX-FILE AT END STOP RUN.\n",
                    "21: a random READ takes INVALID KEY, not AT END"},
        MistakeCase{"a sequential READ with INVALID KEY", indexed("DYNAMIC"),
                    "           READ IDX-FILE NEXT INVALID KEY STOP RUN.\n",
                    "21: a sequential READ takes AT END, not INVALID KEY"},
        MistakeCase{"READ KEY of a relative file", relative("RANDOM"), "           READ REL-FILE KEY REL-KEY.\n",
                    "21: READ ... KEY needs an indexed file in random or dynamic access"},
        MistakeCase{"READ KEY of a leading part of the key", indexed("RANDOM"),
                    "           READ IDX-FILE KEY IS IDX-HEAD.\n",
                    "21: READ with a leading part of the RECORD KEY not supported"},
        MistakeCase{"READ KEY of an item that is not the key", indexed("RANDOM"),
                    "           READ IDX-FILE KEY IS IDX-NAME.\n",
                    "21: READ ... KEY names IDX-NAME, which is not the RECORD KEY of IDX-FILE"},
        MistakeCase{"START in random access", indexed("RANDOM"), "           START IDX-FILE.\n",
                    "21: START needs ACCESS MODE SEQUENTIAL or DYNAMIC"},
        MistakeCase{"START KEY <", indexed("DYNAMIC"), "           START IDX-FILE KEY < IDX-KEY.\n",
                    "21: START with KEY <, <= or NOT > not supported"},
        MistakeCase{"START KEY of another item", relative("DYNAMIC"), "           START REL-FILE KEY = REL-NUM.\n",
                    "21: START ... KEY names REL-NUM, which is not the RELATIVE KEY of REL-FILE"},
        MistakeCase{"START of a relative file without its key", relative("SEQUENTIAL", ""),
                    "           START REL-FILE.\n", "21: START of REL-FILE needs its RELATIVE KEY"},
        MistakeCase{"DELETE of a sequential file", "           SELECT IDX-FILE ASSIGN TO \"S.DAT\"\n"
                                                   "               FILE STATUS ST.\n",
                    "           DELETE IDX-FILE.\n", "21: DELETE needs a relative or indexed file"},
        MistakeCase{"DELETE INVALID KEY in sequential access", indexed("SEQUENTIAL"),
                    "           DELETE IDX-FILE INVALID KEY STOP RUN.\n",
                    "21: DELETE in sequential access takes no INVALID KEY phrase"},
        MistakeCase{"a sequential WRITE INVALID KEY without FILE STATUS", indexed("SEQUENTIAL", ""),
                    "           WRITE IDX-REC INVALID KEY STOP RUN.\n",
                    "21: WRITE ... INVALID KEY in sequential access without a FILE STATUS item not supported"},
        MistakeCase{"a START relation missing", indexed("DYNAMIC"), "           START IDX-FILE KEY IDX-KEY.\n",
                    "21: a relation expected after KEY"}));

}  // namespace
}  // namespace cobolc::testing
