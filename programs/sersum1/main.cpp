/*
 * Hands the command line, info and run to the shared run_program.
 */
#include "sersum1.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, sersum1::info, sersum1::run); }
