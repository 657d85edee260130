// Linked to the main window only: the main window uses the dialogs but does
// not pass them on.
#include "dialogs/about_form.h"
