#include "inicio/Console.h"

// Standard output and error are always the caller's.
void UsaConsoleDoChamador() {}
