#pragma once
// The About dialog, "KOPLA": product names, author and contact. A new dialog at every opening;
// it frees itself when closed.
#include <QDialog>

class TFormSobre; // defined in FSobre.cpp's header section below

// The dialog of the latest opening (nullptr once it has been destroyed).
extern TFormSobre* FormSobre;

// What "Sobre..." does: builds a new dialog and shows it modally.
void MostraSobre();
