/*
 * Starts the trial through console::run_program, which gets the command line, the description and
 * the run function, and returns the exit status.
 */
#include "dirtime_b.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, dirtime_b::info, dirtime_b::run); }
