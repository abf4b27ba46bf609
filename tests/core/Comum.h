#pragma once
// Helpers shared by the core tests: those of the numbers (aritmetica/Numeros.h).
#include "aritmetica/Numeros.h"
