// Runs the calculator core without storage on disk: types 2+3*4 and checks the result.
#include <iostream>
#include <memory>

#include "calculator/session/CalculatorSession.h"
#include "io/MemoryStorageService.h"

int main() {
  abacor::CalculatorSession session(std::make_shared<abacor::MemoryStorageService>());
  if (!session.start()) {
    std::cerr << "the calculator did not start\n";
    return 1;
  }
  session.typeLine("2+3*4");
  const abacor::DisplaySnapshot shown = session.snapshot();
  std::cout << shown.formula << " = " << shown.display.digits << "\n";
  return shown.value == "14" ? 0 : 1;
}
