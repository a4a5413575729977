/*
 * Hands volume7's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume7/volume.h"

int main() { return quorble::RunProgram(quorble::volume7::Profile, quorble::volume7::Bank); }
