/*
 * Hands volume4's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume4/volume.h"

int main() { return quorble::RunProgram(quorble::volume4::Profile, quorble::volume4::Bank); }
