/*
 * Passes this program's description and run function to the shared console entry.
 */
#include "opclock_b.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, opclock_b::info, opclock_b::run); }
