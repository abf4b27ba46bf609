#pragma once
// The number separators of the user's regional settings. Read at start and again when the
// settings change (SeparadoresQt.h); tests set them directly.
#include "aritmetica/Formato.h" // TSeparadores

// The separators in force for the whole program.
TSeparadores& Separadores();
