/*
 * Hands volume3's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume3/volume.h"

int main() { return quorble::RunProgram(quorble::volume3::Profile, quorble::volume3::Bank); }
