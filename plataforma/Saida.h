#pragma once
// The end of the program with a status: the start-up gives the window the function that ends it
// (the end of its event loop, so the clipboard is handed to the desktop's clipboard manager);
// tests give one that records the call without ending the test runner.
#include <functional>

using TTermina = std::function<void(int)>;
