#include "events/einvasionwarning.h"

void eInvasionWarning::fire() {
    // The plan of the invasion and messages 33 to 37 naming the attacker.
    // not yet available: wire in here
}
