#include "solver/row_tables.h"

namespace solver {

// In the program's read-only data: nothing to build when it runs.
constinit const RowTables kRowTables = buildRowTables();

}  // namespace solver
