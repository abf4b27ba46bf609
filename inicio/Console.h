#pragma once
// Where the command line's answers go. On Windows the program is a window program with no console
// of its own: started from a console, it writes to that one.

// Leaves standard output and error as they are when they lead somewhere (a console, a file, a
// pipe); otherwise ties them to the console of the process that started the program, if any.
void UsaConsoleDoChamador();
