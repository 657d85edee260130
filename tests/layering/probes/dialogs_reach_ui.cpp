// Linked to the dialogs only: the main window's header is out of reach.
#include "ui/main_form.h"
