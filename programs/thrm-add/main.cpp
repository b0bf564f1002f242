/*
 * Runs thrm_add::run through console::run_program, whose result becomes the exit status.
 */
#include "thrm_add.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, thrm_add::info, thrm_add::run); }
