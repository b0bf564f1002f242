/*
 * Passes the arguments, program description and run function to the console runner.
 */
#include "radixcos_a.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixcos_a::info, radixcos_a::run); }
