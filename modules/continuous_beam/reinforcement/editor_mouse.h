#pragma once
// Mouse and keyboard editing of the bar editor as an explicit state machine over the records:
//
//   Fermo ──press──▶ Premuto ──move (left down, a selection)──▶ Trascina ──release──▶ Fermo
//
// What a drag moves is fixed at the press: the whole bar, the part beyond a fixed vertex (vertex
// mode, entered by a double click near a vertex and left by the next click), a whole block, a
// block's ends (vertex mode), or one label. The picture and its picker stay outside: the window
// passes the picker, the tests a plain one.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

enum class FaseMouse { Fermo, Premuto, Trascina };
enum class CosaTrascinata { Niente, Barra, Vertici, Blocco, VerticiBlocco, Etichetta };

// Codes of the keys the editor answers.
inline constexpr int kTastoSinistra = 37, kTastoSu = 38, kTastoDestra = 39, kTastoGiu = 40, kTastoCanc = 46;

struct ImpostazioniPuntatore {
    bool snap = false;      // chkSnap ticked
    double passo = 1;       // PassoSnap
    bool ortho = false;     // the status bar reads "ORTHO ON"
    double toll = 6;        // TollSelezione [cm, not scaled]
};

class EditorMouse {
public:
    // `seleziona` runs the picker at e.XCursore, e.YCursore: it sets TipoSelezione, FerroSel,
    // StaffaSel. `modifica` runs "Long_Modifica" or "Staf_Modifica" after a double click away
    // from any vertex.
    EditorMouse(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::function<void()> seleziona,
                std::function<void(const std::string&)> comando = {});

    ImpostazioniPuntatore impostazioni;

    // The pointer over the picture at (x, y) in the picture's ordinates (−Y); left: the left
    // button is down.
    void mouse_move(double x, double y, bool left);
    // The first part of a move, alone: the pointer (snapped when asked) and the span under it, for
    // what the window draws before the move goes on. mouse_move does it too.
    void segui_puntatore(double x, double y);
    void mouse_down(bool left);
    void mouse_up(bool left);
    void click();
    void double_click_at();
    // A palette kind waiting for the first pointer move over the editor ("" none): the move builds
    // the bar at the pointer, or the span's stirrup blocks, and asks for its dialog through
    // `comando` ("Long_Modifica", or the arrangement's word for the new blocks); a full table is
    // told through `messaggio`. The move consumes it whatever happens.
    std::string Tag;
    std::function<void(const std::string&)> messaggio;

    // A key: arrows nudge the selection by the snap step, Delete removes it. The edges are the
    // picture's [x_min, x_max] × [y_min, y_max] in drawing units (Y upwards). True when something
    // moved or was deleted.
    bool press_key(int codice, double x_min = -1e9, double x_max = 1e9, double y_min = -1e9, double y_max = 1e9);

    FaseMouse stato() const { return stato_; }
    CosaTrascinata trascinata() const { return cosa_; }
    int VerticeFisso = 0;
    int VerticeAfferrato = 0;
    bool DopoDoppioClic = false;
    // Span and pointer at the last release over a span.
    int CampataPicArm6 = 0;
    double XCursoreRilascio = 0;
    // How many times the persistent picture would be redrawn (RidisegnaFerri).
    int ridisegni = 0;

private:
    void Premi();
    void CompletaPalette();
    void Trascina();
    std::vector<double> xv_, yv_;
    double xe_ = 0, ye_ = 0, xp_ = 0, yp_ = 0, x0_ = 0, y0_ = 0;
    double xraw_ = 0;
    StatoArmature& a_;
    EditorTrave& e_;
    const TraveArmature& t_;
    std::function<void()> seleziona_;
    std::function<void(const std::string&)> comando_;
    FaseMouse stato_ = FaseMouse::Fermo;
    CosaTrascinata cosa_ = CosaTrascinata::Niente;
};

}  // namespace dunor
