# The program's folders, bottom up, and what each may include: its own
# headers and those of the folders listed for it, all of them below it.
# The build adds the folders in this order and tests/layering checks every
# include against these lists.
#
#   game/ solver/  ->  store/ art/  ->  dialogs/ ui/  ->  app/ tools/
#
# game/ and solver/ are plain C++ and include no Qt header; dialogs/ never
# includes ui/ (the main window opens the dialogs, not the other way round).
# bench/ and tests/ stand beside the program and may include any of it.
set(TAVI_FOLDERS game solver store art dialogs ui app tools)
set(TAVI_QT_FREE_FOLDERS game solver)

set(TAVI_BELOW_game "")
set(TAVI_BELOW_solver game)
set(TAVI_BELOW_store game solver)
set(TAVI_BELOW_art game solver)
set(TAVI_BELOW_dialogs game solver store art)
set(TAVI_BELOW_ui game solver store art dialogs)
set(TAVI_BELOW_app game solver store art dialogs ui)
set(TAVI_BELOW_tools game solver store art dialogs ui)
