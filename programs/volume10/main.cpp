/*
 * Hands volume10's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume10/volume.h"

int main() { return quorble::RunProgram(quorble::volume10::Profile, quorble::volume10::Bank); }
