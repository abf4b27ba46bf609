#pragma once
// The gravity field as a screen reader finds it: an editable spin field with a value and a text.
class QAccessibleInterface;
class TCSpinEdit;

// The field's accessible interface (for the program's accessibility factory).
QAccessibleInterface* CriaAcessivelSpin(TCSpinEdit* campo);
