/*
 * Hands volume6's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume6/volume.h"

int main() { return quorble::RunProgram(quorble::volume6::Profile, quorble::volume6::Bank); }
