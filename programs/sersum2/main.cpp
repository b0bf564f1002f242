/*
 * Hands the command line, info and run to the shared run_program.
 */
#include "sersum2.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, sersum2::info, sersum2::run); }
