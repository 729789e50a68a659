#include "compilation.h"

#include <filesystem>
#include <sstream>

#include "codegen.h"
#include "copybook.h"
#include "data_layout.h"
#include "lexer.h"
#include "parser.h"

namespace cobolc {

Compilation compile_source(const std::string& path, const std::string& bytes, const std::vector<std::string>& folders) {
  Compilation c;
  c.diagnostics.add_file(path);
  c.source = split_source(path, bytes);
  CopyContext copy;
  copy.folders = folders;
  std::error_code ec;
  copy.open.push_back(std::filesystem::weakly_canonical(path, ec).string());
  std::vector<Token> tokens = lex(c.source, 0, -1, copy.decimal_comma, c.diagnostics);
  tokens = expand_copies(std::move(tokens), copy, c.diagnostics);
  Program program = parse_program(tokens, c.diagnostics);
  DataLayout layout;
  layout.build(program, c.diagnostics);
  std::ostringstream table;
  layout.print(table);
  c.layout_table = table.str();
  // Code is generated even after errors, so that its own messages show
  // too; only an error-free program gets an object file.
  GeneratedProgram g = generate(program, layout, c.diagnostics);
  c.assembly = std::move(g.assembly);
  if (c.ok()) c.object = std::move(g.object);
  return c;
}

}  // namespace cobolc
