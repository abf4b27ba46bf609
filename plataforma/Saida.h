#pragma once
// Ends the process. Replaceable, so tests can see the call without ending the test runner.
#include <functional>

void TerminaProcesso(int status);

using TTermina = std::function<void(int)>;
TTermina DefineTerminaProcesso(TTermina termina);
