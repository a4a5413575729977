/*
 * Hands volume5's Profile and Bank to RunProgram and returns its result.
 */
#include "engine/host/terminal/run_program.h"
#include "volumes/volume5/volume.h"

int main() { return quorble::RunProgram(quorble::volume5::Profile, quorble::volume5::Bank); }
