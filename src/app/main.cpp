/*
 * Hands control to runProgram and returns its result as exit code.
 */
#include "app/estartup.h"

int main(int, char**) { return runProgram(); }
