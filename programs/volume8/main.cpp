/*
 * Hands volume8's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume8/volume.h"

int main() { return quorble::RunProgram(quorble::volume8::Profile, quorble::volume8::Bank); }
