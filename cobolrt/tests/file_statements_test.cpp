// The file statements through the real host and its file handlers, on
// files in a scratch folder: OPEN and CLOSE rules, READ at end, status
// storing, relative record numbers, the failure path with USE procedures,
// the open-file table at STOP RUN, printer files with LINAGE.
#include "file_program.h"

namespace cobolrt_test {
namespace {

using Lines = std::vector<int>;

class FileStatements : public FileProgramTest {};

TEST_F(FileStatements, SequentialRecordsWrittenAndReadBack) {
  FileSpec f{.k = 0, .name = "D:DATA.DAT", .length = 6, .status = true, .record = "\"ABCD\", 0, 1"};
  const std::string body = open_file(0, 2) + write_file(0) + add_to(0x3004, 1) + write_file(0) + add_to(0x3004, 1) +
                           write_file(0) + close_file(0) + open_file(0, 1) + read_file(0, 2, "end") + " line 1\n" +
                           read_file(0, 2, "end") + " line 2\n" + read_file(0, 2, "end") + " line 3\n" +
                           read_file(0, 2, "end") + " line 4\n stop\nend: line 9\n" + close_file(0) + " stop\n";
  Outcome r = run(program(body, ".byte 0, 0", files({f})));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.lines, (Lines{1, 2, 3, 9}));
  EXPECT_EQ(status_of(0), "00");
}

}  // namespace
}  // namespace cobolrt_test
