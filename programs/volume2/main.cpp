/*
 * Hands volume2's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume2/volume.h"

int main() { return quorble::RunProgram(quorble::volume2::Profile, quorble::volume2::Bank); }
