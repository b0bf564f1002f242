/*
 * Passes this program's description and run function to the shared console entry.
 */
#include "opclock_a.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, opclock_a::info, opclock_a::run); }
