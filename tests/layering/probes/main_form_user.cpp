// Linked to the main window: its header and what its header passes on, the
// store, the game and the solver, are in reach.
#include "game/board.h"
#include "solver/solver.h"
#include "store/twips.h"
#include "ui/main_form.h"
