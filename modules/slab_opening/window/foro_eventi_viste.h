#pragma once
// The mouse and keys of the slab-opening window's four bar views (PicArm5 upper, PicArm6 left,
// PicArm7 lower, PicArm8 right): the press picks a bar, a label, a stirrup block or the steel
// profile and keeps the drag's start; the release redraws and offers the popup of the pick; the
// click marks it again; the double click arms a vertex or asks for the item's properties; a move
// writes the cursor to the status bar, snaps it, draws the section at the cursor and drags the
// pick as an overlay over the views' kept image; the arrows move the pick, Delete removes a bar.
// The numbers are the plain functions of reinforcement/; this file moves events into them.
#include <string>
#include <vector>

#include "modules/slab_opening/reinforcement/foro_selezione.h"

namespace platform {
class PictureBox;
}

namespace dunor {

class Foro;

// The vertex a double click armed as the pivot of the next drag, with its item ("Long" and the
// bar row, "Staf" and the block): a drag reshapes that item only.
struct PernoForo {
    std::string tipo;
    int riga = 0;
    int vertice = 0;
};

class EventiVisteForo {
public:
    explicit EventiVisteForo(Foro& f) : f_(f) {}

    // The four views' press, move, release, click, double click and key events.
    void Collega();

    // The events of view n (5 … 8), as the views fire them.
    void MouseDown(int n, int Button);
    void MouseMove(int n, int Button, float X, float Y);
    void MouseUp(int n, int Button);
    void Click(int n);
    void DblClick(int n);
    void KeyDown(int n, int& KeyCode);

    // The drag's start state of the last press, the vertex it grabbed (till the release), the
    // armed pivot (till the next click on a concrete view or double click) and whether a double
    // click is waiting for its release.
    TrascinamentoForo Inizio;
    int VerticePreso = 0;
    PernoForo Perno;
    bool DoppioClick = false;
    // The captions of the items the last popup showed, in order (what the user saw).
    std::vector<std::string> VociUltimoPopup;

private:
    platform::PictureBox& vista(int n) const;
    bool con_run() const;
    bool acciaio() const;
    double scala(int n) const;
    // The selection names a row in use (a delete or a load may have left it stale).
    bool selezione_valida() const;
    // The steel profile's rectangle of view n, and whether the cursor is on it.
    ProfiloVistaForo profilo(int n) const;
    bool sul_profilo(int n, const ProfiloVistaForo& p) const;
    void segna_profilo(int n, const ProfiloVistaForo& p);
    void seleziona(int n);
    void popup();
    bool mostra_popup(const char* menu, const std::vector<std::pair<const char*, bool>>& voci,
                      const std::vector<std::pair<const char*, const char*>>& didascalie);
    void quadrato(int n, double x, double y, bool pieno);

    Foro& f_;
};

}  // namespace dunor
