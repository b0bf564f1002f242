/*
 * Passes the command line, the program's description and its run function to the shared
 * console::run_program, whose result becomes the exit status.
 */
#include "dirtime_a.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, dirtime_a::info, dirtime_a::run); }
