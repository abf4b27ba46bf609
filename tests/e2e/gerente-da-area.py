#!/usr/bin/env python3
"""A small X11 clipboard manager, as a desktop runs one: it owns the CLIPBOARD_MANAGER selection
and answers a client's SAVE_TARGETS request (the freedesktop clipboard-manager hand-over a client
makes as it ends) by asking the clipboard's owner for its TARGETS, converting each of them and
keeping the data. Then it owns CLIPBOARD itself and serves what it kept, so the clipboard
outlives the program that copied.

Usage: gerente-da-area.py READY_FILE
The file is written once the manager owns CLIPBOARD_MANAGER. Each hand-over is logged on
standard output as one line "saved TARGET ..." (or "failed: REASON"). Ends on SIGTERM.
"""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

# Targets that describe or manage the selection rather than carry its data.
SEM_DADOS = {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
             "INSERT_PROPERTY"}


class Gerente:
    def __init__(self):
        self.d = display.Display()
        self.janela = self.d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                                         event_mask=X.PropertyChangeMask)
        self.atomo = self.d.intern_atom
        self.guardado = {}  # target atom -> (type atom, format, value)
        self.pendentes = []

    def nome(self, atomo):
        return self.d.get_atom_name(atomo)

    def notifica(self, pedido, propriedade):
        resposta = event.SelectionNotify(time=pedido.time, requestor=pedido.requestor,
                                         selection=pedido.selection, target=pedido.target,
                                         property=propriedade)
        pedido.requestor.send_event(resposta, event_mask=0)
        self.d.flush()

    # Converts the clipboard to a target into our window's property and reads it back.
    def converte(self, alvo):
        prop = self.atomo("KOPLA_GERENTE")
        self.janela.convert_selection(self.atomo("CLIPBOARD"), alvo, prop, X.CurrentTime)
        self.d.flush()
        while True:
            e = self.d.next_event()
            if e.type == X.SelectionNotify and e.requestor == self.janela:
                break
            # Requests that arrive meanwhile wait for their turn.
            if e.type in (X.SelectionRequest, X.SelectionClear):
                self.pendentes.append(e)
        if e.property == X.NONE:
            return None
        valor = self.janela.get_full_property(prop, X.AnyPropertyType, sizehint=1 << 24)
        self.janela.delete_property(prop)
        if valor is None:
            return None
        if valor.property_type == self.atomo("INCR"):
            raise RuntimeError(f"{self.nome(alvo)} came in INCR parts, which this manager lacks")
        return (valor.property_type, valor.format, valor.value)

    def guarda(self, pedido):
        try:
            alvos = self.converte(self.atomo("TARGETS"))
            if alvos is None:
                raise RuntimeError("the owner gave no TARGETS")
            guardado = {}
            for alvo in alvos[2]:
                if self.nome(alvo) in SEM_DADOS:
                    continue
                dados = self.converte(alvo)
                if dados is not None:
                    guardado[alvo] = dados
            self.guardado = guardado
            print("saved " + " ".join(sorted(self.nome(a) for a in guardado)), flush=True)
            self.notifica(pedido, pedido.property)
            self.janela.set_selection_owner(self.atomo("CLIPBOARD"), X.CurrentTime)
            self.d.flush()
        except RuntimeError as erro:
            print(f"failed: {erro}", flush=True)
            self.notifica(pedido, X.NONE)

    def serve(self, pedido):
        if pedido.target == self.atomo("TARGETS"):
            alvos = [self.atomo("TARGETS")] + list(self.guardado)
            pedido.requestor.change_property(pedido.property, Xatom.ATOM, 32, alvos)
        elif pedido.target in self.guardado:
            tipo, formato, valor = self.guardado[pedido.target]
            pedido.requestor.change_property(pedido.property, tipo, formato, valor)
        else:
            self.notifica(pedido, X.NONE)
            return
        self.notifica(pedido, pedido.property)

    def trata(self, e):
        if e.type == X.SelectionRequest:
            if e.selection == self.atomo("CLIPBOARD_MANAGER"):
                if e.target == self.atomo("SAVE_TARGETS"):
                    self.guarda(e)
                elif e.target == self.atomo("TARGETS"):
                    e.requestor.change_property(e.property, Xatom.ATOM, 32,
                                                [self.atomo("TARGETS"), self.atomo("SAVE_TARGETS")])
                    self.notifica(e, e.property)
                else:
                    self.notifica(e, X.NONE)
            elif e.selection == self.atomo("CLIPBOARD"):
                self.serve(e)
            else:
                self.notifica(e, X.NONE)
        elif e.type == X.SelectionClear and e.atom == self.atomo("CLIPBOARD"):
            # Another program copied: what we kept is no longer the clipboard.
            self.guardado = {}

    def roda(self, pronto):
        self.janela.set_selection_owner(self.atomo("CLIPBOARD_MANAGER"), X.CurrentTime)
        self.d.flush()
        if self.d.get_selection_owner(self.atomo("CLIPBOARD_MANAGER")) != self.janela:
            sys.exit("another clipboard manager runs")
        with open(pronto, "w") as arquivo:
            arquivo.write("ready\n")
        while True:
            e = self.pendentes.pop(0) if self.pendentes else self.d.next_event()
            self.trata(e)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    Gerente().roda(sys.argv[1])
