/*
 * Hands volume1's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume1/volume.h"

int main() { return quorble::RunProgram(quorble::volume1::Profile, quorble::volume1::Bank); }
