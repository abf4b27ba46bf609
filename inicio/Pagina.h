#pragma once
// The program in a browser page (the web build): what it tells the page around it. The page
// (web/pagina.js) offers the functions these call; each does nothing where the page lacks it.
//
// - the window's size, the projector's factor included, so the page gives it that room;
// - a line in the page when the program ends ("Sair"), in place of the window;
// - the plot's text alternative after each launch, and each box's text, in the page's polite live
//   region: Qt has no screen reader bridge in a browser, so that is all a screen reader hears;
// - the moment the window is first drawn (the start-time measurement reads it).

// Connects the program to its page; call once the QApplication exists, the boxes are installed
// and the screen reader's bridge is connected, before the main window is made.
void LigaPagina();
