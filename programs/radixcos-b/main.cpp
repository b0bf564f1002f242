/*
 * Hands description and run function to the console runner, returning its status.
 */
#include "radixcos_b.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixcos_b::info, radixcos_b::run); }
