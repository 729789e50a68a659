// The FCB, printer and file-size services as an extension module calls
// them through the service vector.
#include "file_program.h"

namespace cobolrt_test {
namespace {
}  // namespace
}  // namespace cobolrt_test
