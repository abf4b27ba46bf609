/*
 * Probes standard output's handle alone to decide for both C streams, attaching to the parent's
 * console before reopening them on CONOUT$.
 */
#include "inicio/Console.h"

#include <cstdio>
#include <windows.h>

void UsaConsoleDoChamador() {
    const HANDLE saida = GetStdHandle(STD_OUTPUT_HANDLE);
    if (saida != nullptr && saida != INVALID_HANDLE_VALUE &&
        GetFileType(saida) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!std::freopen("CONOUT$", "w", stdout)) return;
    std::freopen("CONOUT$", "w", stderr);
}
