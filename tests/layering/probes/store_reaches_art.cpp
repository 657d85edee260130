// Linked to the store only: the artwork is out of reach.
#include "art/pictures.h"
