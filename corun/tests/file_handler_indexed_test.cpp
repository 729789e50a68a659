#include "file_program.h"
