/*
 * Hands the command line, info and run to the shared run_program.
 */
#include "recontab.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, recontab::info, recontab::run); }
