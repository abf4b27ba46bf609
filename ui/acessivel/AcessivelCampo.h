#pragma once
// The angle and speed fields as a screen reader finds them: editable text whose value is read
// whole (see AcessivelTexto.h).
class QAccessibleInterface;
class QLineEdit;

// The field's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelCampo(QLineEdit* campo);
