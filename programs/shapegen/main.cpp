/*
 * Hands the command line, info and run to the shared run_program.
 */
#include "shapegen.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, shapegen::info, shapegen::run); }
