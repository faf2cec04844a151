// Built only by the CounterHasNoQt test, which expects this to fail.
#include <QObject>
#include "compteur.h"
