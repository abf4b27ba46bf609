#pragma once
// Ends the program with this status: by default the process at once; the program replaces it with
// the end of its event loop. Replaceable, so tests can see the call without ending the test runner.
#include <functional>

void TerminaProcesso(int status);

using TTermina = std::function<void(int)>;
TTermina DefineTerminaProcesso(TTermina termina);
