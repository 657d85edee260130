// Linked to the solver only: no Qt header is in reach.
#include <QObject>
