/*
 * Hands the command line to Abacor::run, whose result becomes the exit status.
 */
#include "desktop/Abacor.h"

int main(int argc, char** argv) {
  return abacor::desktop::Abacor::run(argc, argv);
}
