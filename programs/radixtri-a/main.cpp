/*
 * Hands the command line, info and run to console::run_program and returns its status.
 */
#include "radixtri_a.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixtri_a::info, radixtri_a::run); }
