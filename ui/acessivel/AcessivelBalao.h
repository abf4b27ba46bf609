#pragma once
// A refused key's balloon, heard. Qt exposes the balloon as a notification, which Orca reads out
// as soon as it is told that it shows; Qt tells only that it hides. Once the balloon is up, the
// reader is told that it shows.
//
// A reader stops speaking at every key: at a student's pace the next key cuts the balloon's words
// off. A refusal that a key followed within the balloon's time is said once more, with the
// field's name, when the student leaves that field or launches (before the results or the box the
// launch brings); one that no key cut off was heard, and is not said again.
class TFormPrincipal;

void FalaOsBaloes(TFormPrincipal& janela);
