#pragma once
// A refused key's balloon, heard. Qt exposes the balloon as a notification, which Orca reads out
// as soon as it is told that it shows; Qt tells only that it hides. Once the balloon is up, the
// reader is told that it shows.
class TFormPrincipal;

void FalaOsBaloes(TFormPrincipal& janela);
