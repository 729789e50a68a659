/*
 * Checks the rules that turn command-line arguments into file names. Tables of arguments run
 * through parse_compile_args and parse_program_name, where an empty return string means accepted
 * and other text is the message of a refusal. name_problem and base_name, which both parsers build
 * on, are also tested directly. The recurring point is that shell characters and inner blanks are
 * ordinary parts of a name, while separators and a leading dash are not.
 */
#include "tool_names.h"

#include <gtest/gtest.h>

namespace gnucobol {
namespace {

struct CompileArgsCase {
  std::vector<std::string> args;
  std::string source, object, listing;  // expected; source "" = refused
};

TEST(ParseCompileArgs, AcceptsTheEditorsFormsAndFillsDefaults) {
  // In "my.prog.cob,," the second and third places are empty, so both defaults are built from
  // "my", the part before the first dot, and not from "my.prog".
  const CompileArgsCase cases[] = {
      {{"HELLO.cob,HELLO.obj,HELLO.lst"}, "HELLO.cob", "HELLO.obj", "HELLO.lst"},
      // The command tail as DOS hands it over: a leading blank.
      {{" HELLO.cob,HELLO.obj,HELLO.lst\r"}, "HELLO.cob", "HELLO.obj", "HELLO.lst"},
      {{"A.cob , B.obj , C.lst"}, "A.cob", "B.obj", "C.lst"},
      {{"A.cob", "A.obj", "A.lst"}, "A.cob", "A.obj", "A.lst"},
      {{"A.cob,", "A.obj,", "A.lst"}, "A.cob", "A.obj", "A.lst"},
      {{"A.cob A.obj A.lst"}, "A.cob", "A.obj", "A.lst"},
      {{"A.cob"}, "A.cob", "A.obj", "A.lst"},
      {{"A"}, "A.cob", "A.obj", "A.lst"},
      {{"my.prog.cob,,"}, "my.prog.cob", "my.obj", "my.lst"},
      // A blank inside one name of the comma form stays part of the name.
      {{"a b.cob,a b.obj,a b.lst"}, "a b.cob", "a b.obj", "a b.lst"},
      {{"x;y.cob,x;y.obj,x;y.lst"}, "x;y.cob", "x;y.obj", "x;y.lst"},
  };
  for (const CompileArgsCase& c : cases) {
    CompileNames names;
    std::string problem = parse_compile_args(c.args, names);
    // The first argument labels a failure, which works because every row here has at least one.
    EXPECT_EQ(problem, "") << c.args[0];
    EXPECT_EQ(names.source, c.source) << c.args[0];
    EXPECT_EQ(names.object, c.object) << c.args[0];
    EXPECT_EQ(names.listing, c.listing) << c.args[0];
  }
}

TEST(ParseCompileArgs, RefusesPathsOptionsAndNothing) {
  // No argument, an empty one and a blank one all count as a missing source. The path and dash
  // rows put the bad name in different places, since the object and listing names are checked as
  // well as the source. The last row has one name too many.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {""},
      {"  "},
      {"../HELLO.cob,HELLO.obj,HELLO.lst"},
      {"HELLO.cob,/tmp/HELLO.obj,HELLO.lst"},
      {"HELLO.cob,HELLO.obj,SUB\\HELLO.lst"},
      {"-o,HELLO.obj,HELLO.lst"},
      {"HELLO.cob,-x,HELLO.lst"},
      {"A.cob,A.obj,A.lst,A.map"},
  };
  for (const auto& args : refused) {
    // Only the message matters for a refused command line; what names holds by then is not
    // checked.
    CompileNames names;
    EXPECT_NE(parse_compile_args(args, names), "") << (args.empty() ? "(none)" : args[0]);
  }
}

TEST(NameProblem, SaysWhyANameIsRefused) {
  EXPECT_EQ(name_problem("HELLO.cob"), "");
  // Blanks, "$" and parentheses pass, because only an empty name, a path separator or a leading
  // dash is refused.
  EXPECT_EQ(name_problem("$(touch x)"), "");
  EXPECT_NE(name_problem("a/b").find("path separator"), std::string::npos);
  EXPECT_NE(name_problem("a\\b").find("path separator"), std::string::npos);
  EXPECT_NE(name_problem("-rf").find("starts with \"-\""), std::string::npos);
  EXPECT_NE(name_problem(""), "");
}

TEST(ParseProgramName, TakesOneBaseName) {
  struct Case {
    std::vector<std::string> args;
    std::string name;  // "" = refused
  } cases[] = {
      {{"HELLO"}, "HELLO"},
      {{" HELLO "}, "HELLO"},
      {{"HELLO.obj"}, "HELLO"},
      {{"a b"}, "a b"},
      {{"x|y"}, "x|y"},
      {{}, ""},
      {{""}, ""},
      {{".obj"}, ""},
      {{"a", "b"}, ""},
      {{"../HELLO"}, ""},
      {{"-HELLO"}, ""},
  };
  // The name is compared only for accepted rows; an empty expected name asks for a message
  // instead.
  for (const Case& c : cases) {
    std::string name;
    std::string problem = parse_program_name(c.args, name);
    std::string shown = c.args.empty() ? "(none)" : c.args[0];
    if (c.name.empty()) {
      EXPECT_NE(problem, "") << shown;
    } else {
      EXPECT_EQ(problem, "") << shown;
      EXPECT_EQ(name, c.name) << shown;
    }
  }
}

TEST(BaseName, EndsAtTheFirstDot) {
  EXPECT_EQ(base_name("my.prog.cob"), "my");
  EXPECT_EQ(base_name("HELLO"), "HELLO");
  // A name that starts with its dot has an empty base. parse_program_name depends on this to
  // refuse ".obj".
  EXPECT_EQ(base_name(".cob"), "");
}

} // namespace
} // namespace gnucobol
