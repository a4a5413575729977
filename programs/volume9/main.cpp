/*
 * Hands volume9's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume9/volume.h"

int main() { return quorble::RunProgram(quorble::volume9::Profile, quorble::volume9::Bank); }
