// The code of CALL and CANCEL: a static CALL names its program for the
// linker; BY CONTENT passes a copy; an exception phrase or CANCEL goes
// through the host's dynamic CALL with its flags.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

const char kItems[] =
    "       01  A5   PIC X(5).\n"         // 0x1000
    "       01  NAME PIC X(8) VALUE \"SUB\".\n";  // 0x1005

struct CallCase {
  std::string statement;
  std::string code;
};

class Calls : public ::testing::TestWithParam<CallCase> {};

TEST_P(Calls, Shape) { EXPECT_EQ(code_of(kItems, GetParam().statement), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(
    Statements, Calls,
    ::testing::Values(
        CallCase{"CALL \"SUB\" USING A5.", " call_program \"SUB\", 0x1000\n"},
        // BY CONTENT: the argument is a copy in a temporary.
        CallCase{"CALL \"SUB\" USING BY CONTENT A5 BY REFERENCE A5.",
                 " .word 0xB005, 0x1000, 0x100D\n call_program \"SUB\", 0x100D, 0x1000\n"},
        CallCase{"CALL NAME USING A5.", " call_dynamic 0x1005, 8, 0x1000\n"},
        // ON EXCEPTION: dynamic CALL, flag 0x10, the name as a constant
        // (3 bytes), and the address where a missing program goes on (the
        // exception statements there); NOT ON EXCEPTION statements follow
        // the CALL.
        CallCase{"CALL \"SUB\" USING A5 ON EXCEPTION STOP RUN.",
                 " .word 0x3C11, 0x100D, 0x0018, 0x1000\n .addr L2\n goto L3\n"},
        CallCase{"CALL NAME NOT ON EXCEPTION STOP RUN END-CALL.",
                 " .word 0x3C10, 0x1005, 0x0040\n .addr L2\n stop\n goto L3\n"},
        // CANCEL: flag 0x20, no arguments.
        CallCase{"CANCEL \"SUB\" NAME.", " .word 0x3C20, 0x100D, 0x0018\n .word 0x3C20, 0x1005, 0x0040\n"}));

}  // namespace
}  // namespace cobolc::testing
